/*
 * Checks that the resource trees keep up with a site whose groups, cameras, doors and inputs
 * change by command. Some tests build a tree over the fixture's groups and attach Qt's model
 * tester, others take the trees that the controller owns. Changes can reach a tree through posted
 * events, so these are delivered before rows are compared. Lookups by kind and ID are checked
 * along with the rows, since both must agree after each insertion, move and removal.
 */
#include "Strativa/AreaModel.h"
#include "Strativa/LogicModel.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"
#include "support/ModelRows.h"
#include "support/SiteFixture.h"

#include <QtTest>

using namespace Strativa;
using namespace Test;
using ovraclient::ElementKind;

class CResourceTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void FollowsTheSite_data()
    {
        QTest::addColumn<QString>("strWhere");
        // The suffix is appended to each command, so the same changes are made once from the GUI
        // thread and once from another.
        QTest::newRow("GUI thread") << "";
        QTest::newRow("another thread") << " thread=true";
    }

    void FollowsTheSite()
    {
        QFETCH(QString, strWhere);
        CSiteFixture site;
        {
            // Inputs are not among the kinds given here, so the "Unlisted" input added below must
            // not show up as a row.
            CLogicModel tree({{ElementKind::Camera, ElementKind::Door}}, site.Groups());
            const QAbstractItemModelTester tester(&tree);
            QCOMPARE(RowTexts(tree), (QStringList{"Office", "Warehouse", "Annex"}));
            // Held across all the commands below: renames, new rows and the deletion of group 1
            // above it must leave it on the same door.
            const QPersistentModelIndex miShutter = tree.FindElementIndex(ElementKind::Door, 3);
            QCOMPARE(miShutter.data(DoorIDRole), QVariant(3U));
            QCOMPARE(miShutter.data(NodeTypeRole).toInt(), int(DoorNode));
            QCOMPARE(miShutter.parent().data(AreaIDRole), QVariant(2U));

            // Group 8 is added, deleted and added again before the explicit delivery of posted
            // events, so a late notice about "Brief" must not disturb "Again", which has the same
            // ID.
            for (const char* pCommand :
                 {"delete group 1", "add group 7 Roof", "add camera 9 Mast device=1 group=7",
                  "join door 3 7", "delete camera 5", "rename camera 4 Ramp",
                  "rename group 2 Depot", "add input 9 Unlisted device=1 group=7",
                  "add group 8 Brief", "delete group 8", "add group 8 Again"}) {
                site.Run(pCommand + strWhere);
                // Keeps the commands in order when they run on another thread. What they posted to
                // the GUI thread is delivered after the loop.
                site.Commands().WaitUntilIdle();
            }
            QCoreApplication::sendPostedEvents();

            QCOMPARE(RowTexts(tree), (QStringList{"Depot", "Annex", "Roof", "Again"}));
            QCOMPARE(tree.FindAreaModelByAreaID(8)->GetGroup()->GetName(), "Again");
            QCOMPARE(RowTexts(tree, tree.index(0, 0)), (QStringList{"Ramp", "Cabin", "Shutter"}));
            QCOMPARE(RowTexts(tree, tree.index(2, 0)), (QStringList{"Mast", "Shutter"}));
            // Door 3 now stands in groups 2 and 7. Without a parent the lookup yields its place in
            // group 2, and with a parent it searches that group alone: row 2 (Roof) has the door,
            // row 1 (Annex) does not.
            QCOMPARE(tree.FindElementIndex(ElementKind::Door, 3), miShutter);
            QCOMPARE(tree.FindElementIndex(ElementKind::Door, 3, tree.index(2, 0)).parent().row(),
                     2);
            QVERIFY(!tree.FindElementIndex(ElementKind::Door, 3, tree.index(1, 0)).isValid());
        }
        // Counted after the inner scope has destroyed the tree, so anything the tree failed to
        // give back would show here.
        QCOMPARE(site.Groups()->CountHandOuts(), 0);
    }

    void GivesAKindsFirstElementItsKindsPlace()
    {
        CSiteFixture site;
        CLogicModel tree({{ElementKind::Camera, ElementKind::AlarmInput, ElementKind::Door}},
                         site.Groups());
        const QAbstractItemModelTester tester(&tree);
        const auto run = [&](const char* pCommand) {
            site.Run(pCommand);
            site.Commands().WaitUntilIdle();
            QCoreApplication::sendPostedEvents();
        };
        // The door comes first and the camera and input later, yet the rows follow the order of
        // kinds given to the tree: Post goes in above Shutter, then Bell between the two.
        run("add group 9 Shed");
        run("join door 3 9");
        run("add camera 9 Post device=1 group=9");
        run("add input 9 Bell device=1 group=9");
        const QModelIndex miShed = tree.index(tree.rowCount() - 1, 0);
        QCOMPARE(RowTexts(tree, miShed), (QStringList{"Post", "Bell", "Shutter"}));
        // Camera, input and group all have ID 9 here, so a lookup has to go by kind as well as by
        // ID.
        QCOMPARE(tree.FindElementIndex(ElementKind::AlarmInput, 9).parent(), miShed);
        QCOMPARE(tree.FindElementIndex(ElementKind::Camera, 9).data(CameraIDRole), QVariant(9U));
    }

    void FindsTheRowsOfALargeGroupAfterARemoval()
    {
        CSiteFixture site;
        CLogicModel tree({{ElementKind::Camera}}, site.Groups());
        const QAbstractItemModelTester tester(&tree);
        // Each step reaches the tree before the next is made.
        site.Run("add group 9 Yard");
        QCoreApplication::sendPostedEvents();
        // Adds 40 cameras, 100 to 139. One arg() call fills both places, so camera 100 is named
        // "Pole100".
        for (int iCamera = 100; iCamera < 140; ++iCamera)
            site.Run(QString("add camera %1 Pole%1 device=1 group=9").arg(iCamera));
        QCoreApplication::sendPostedEvents();
        site.Run("delete camera 110");
        QCoreApplication::sendPostedEvents();

        const QModelIndex miYard = tree.index(tree.rowCount() - 1, 0);
        QCOMPARE(tree.rowCount(miYard), 39);
        QVERIFY(!tree.FindElementIndex(ElementKind::Camera, 110).isValid());
        // Takes both sides of the gap and both ends. Camera 109 keeps row 9, while 111 moves from
        // row 11 to 10 and 139 from 39 to 38, so row numbers remembered from before the removal
        // would be wrong.
        for (ID idCamera : {100U, 109U, 111U, 139U}) {
            const QModelIndex miCamera = tree.FindElementIndex(ElementKind::Camera, idCamera);
            QCOMPARE(miCamera.data().toString(), QString("Pole%1").arg(idCamera));
            QCOMPARE(miCamera.parent(), miYard);
            QCOMPARE(tree.FindCameraByCameraID(idCamera)->GetName(),
                     QString("Pole%1").arg(idCamera).toStdString());
        }
    }

    void FindsACameraWhileItsRemovalIsAnnounced_data()
    {
        QTest::addColumn<QString>("strCommand");
        QTest::newRow("camera") << "delete camera 2";
        QTest::newRow("its group") << "delete group 1";
    }

    void FindsACameraWhileItsRemovalIsAnnounced()
    {
        QFETCH(QString, strCommand);
        CSiteFixture site;
        const CLogicModel* pTree = ClientController()->GetEncodeGroupMgrModel();
        std::string strName;
        // At this signal the rows still exist, so the lookup must still find the camera and its
        // name must be readable, whether its own row or its whole group is going.
        connect(pTree, &CLogicModel::rowsAboutToBeRemoved, this, [&] {
            if (const ovraclient::ICamera* pCamera = pTree->FindCameraByCameraID(2))
                strName = pCamera->GetName();
        });
        site.Run(strCommand);
        // Runs the event loop until the camera is gone, as the removal need not have reached the
        // tree when Run() returns.
        QTRY_VERIFY(!pTree->FindCameraByCameraID(2));
        QCOMPARE(strName, "Lobby");
    }

    void HasADoorTreeOnlyWithAccessControl()
    {
        CSiteFixture site;
        const CLogicModel* pTree = ClientController()->GetDoorGroupMgrModel();
        QCOMPARE(RowTexts(*pTree, pTree->index(0, 0)), (QStringList{"Entrance", "Archive"}));
        // With device 3 gone the controller returns null instead of an empty tree, so callers have
        // to check the pointer. The earlier pointer is not used again.
        site.Run("delete device 3");
        QVERIFY(!ClientController()->GetDoorGroupMgrModel());
    }
};

QTEST_MAIN(CResourceTreeTest)
#include "ResourceTreeTest.moc"
