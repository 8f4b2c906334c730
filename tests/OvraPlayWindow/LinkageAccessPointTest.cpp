#include "OvraPlayWindow/ui/Dialog/LinkageAccessPoint.h"

#include "OvraPlayWindow/ui/Dialog/GroupComboBox.h"
#include "support/SiteFixture.h"
#include "support/Video.h"

#include <QCheckBox>
#include <QTreeView>
#include <QtTest>

using ovraclient::InvalidID;

namespace {

struct Rig
{
    explicit Rig(ID idDoor, const QByteArray& json = Test::DefaultSite()) : site(json)
    {
        dialog.SetAccessPointID(idDoor);
        dialog.show();
    }

    /// Answers whether the pop-up stays open.
    bool Pick(const QString& strRow)
    {
        pPicker->showPopup();
        auto* pView = pPicker->findChild<QTreeView*>();
        pView->expandAll();
        const QAbstractItemModel* pModel = pView->model();
        const QModelIndex miRow =
            pModel->match(pModel->index(0, 0), Qt::DisplayRole, strRow, 1, Qt::MatchRecursive)
                .value(0);
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, pView->visualRect(miRow).center());
        const bool bOpen = pView->isVisible();
        pPicker->HidePopup();
        return bOpen;
    }

    ID Confirm()
    {
        QTest::keyClick(&dialog, Qt::Key_Return);
        return dialog.result() == QDialog::Accepted ? dialog.GetAccessPointID() : 0;
    }

    Test::CSiteFixture site;
    OvraPlayWindow::CLinkageAccessPoint dialog;
    CGroupComboBox* pPicker = dialog.findChild<CGroupComboBox*>();
    QCheckBox* pEnable = dialog.findChild<QCheckBox*>();
};

} // namespace

class LinkageAccessPointTest : public QObject
{
    Q_OBJECT

private slots:
    void LinksAndClears()
    {
        Rig rig(InvalidID);
        QVERIFY(!rig.pPicker->isEnabled());
        rig.pEnable->click();
        QVERIFY(!rig.Pick("Shutter"));
        QVERIFY(rig.Pick("Office"));
        QCOMPARE(rig.pPicker->currentText(), "Shutter");
        QCOMPARE(rig.Confirm(), ID(3));

        rig.pEnable->click();
        QCOMPARE(rig.Confirm(), InvalidID);
        rig.pEnable->click();
        QVERIFY(!rig.Pick("Clear"));
        QCOMPARE(rig.pPicker->currentText(), "");
        QCOMPARE(rig.Confirm(), InvalidID);
    }

    void UnknownDoorIsNoLink()
    {
        for (const QByteArray& json : {Test::DefaultSite(), Test::Video::SiteWithCamera({})}) {
            Rig rig(77, json);
            QCOMPARE(rig.Confirm(), InvalidID);
        }
    }

    void FollowsTheSite_data()
    {
        QTest::addColumn<ID>("idBefore");
        QTest::addColumn<QString>("strCommand");
        QTest::addColumn<QString>("strShown");
        QTest::addColumn<ID>("idAfter");
        QTest::newRow("renamed") << ID(2) << "rename door 2 Safe"
                                 << "Safe" << ID(2);
        QTest::newRow("door before goes") << ID(2) << "delete door 1"
                                          << "Archive" << ID(2);
        QTest::newRow("group before goes") << ID(3) << "delete group 1"
                                           << "Shutter" << ID(3);
        QTest::newRow("neighbour steps in") << ID(2) << "delete door 2"
                                            << "Entrance" << ID(1);
        QTest::newRow("last door goes") << ID(3) << "delete door 3"
                                        << "" << InvalidID;
        QTest::newRow("own group goes") << ID(3) << "delete group 2"
                                        << "" << InvalidID;
        QTest::newRow("added") << ID(1) << "add door 9 Hatch device=3 group=1"
                               << "Entrance" << ID(1);
        QTest::newRow("added to no choice") << ID(77) << "add door 9 Hatch device=3 group=2"
                                            << "Hatch" << ID(9);
    }

    void FollowsTheSite()
    {
        QFETCH(ID, idBefore);
        QFETCH(QString, strCommand);
        Rig rig(idBefore);
        rig.site.Run(strCommand);
        QCoreApplication::processEvents();
        QTEST(rig.pPicker->currentText(), "strShown");
        QTEST(rig.Confirm(), "idAfter");
    }
};

QTEST_MAIN(LinkageAccessPointTest)
#include "LinkageAccessPointTest.moc"
