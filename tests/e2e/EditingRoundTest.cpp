/*
 * Edits maps through the page as an operator would, or imports them from an older database, and
 * checks the result on the page, in the database and in the operation log. A restart in most tests
 * proves that what the page showed had really been stored. Page drivers belong to one page, so
 * each test fetches a new one after a restart. Refused changes are checked for leaving no trace at
 * all.
 */
#include "e2e/HostFixture.h"
#include "ovraclient/OperationLog.h"
#include "support/DatabaseFile.h"
#include "support/MapPageDriver.h"

#include <QGraphicsItem>
#include <QtTest>

using namespace Test;
using ovraclient::LogType;

namespace {

// Looks up the page of the host as it now runs, so call it again after Restart, which destroys the
// former widget.
CMapPageDriver PageOf(CHostFixture& host)
{
    return CMapPageDriver(host.Find<QWidget>("CElectronicMapClass"));
}

/// A plain floor plan in the host's folder; empty when it cannot be written.
QString SavePlan(CHostFixture& host)
{
    const QString strPlan = host.Path("plan.png");
    QImage plan(900, 600, QImage::Format_RGB32);
    plan.fill(Qt::darkGray);
    return plan.save(strPlan) ? strPlan : QString();
}

} // namespace

class EditingRoundTest : public QObject
{
    Q_OBJECT

private slots:
    void aLockedDatabaseRefusesChangesAndTheOperatorIsTold()
    {
        CHostFixture host;
        const QString strPlan = SavePlan(host);
        QVERIFY(!strPlan.isEmpty());
        CMapPageDriver page = PageOf(host);
        // A new map goes to the group that is selected.
        page.ClickRow("Warehouse");

        host.Run("database locked");
        page.Press("m_pBtnAddMap", EnterMap("Warehouse plan", strPlan));
        QTRY_COMPARE(Journal::Messages(), QStringList{"Create emap failed."});
        // A refused map leaves neither a row in the tree nor an entry in the log.
        QVERIFY(!page.Row("Warehouse plan").isValid() && Journal::LogTypes().isEmpty());

        host.Run("database normal");
        // The same name and plan must work now, so the failed attempt has left nothing in the way.
        page.Press("m_pBtnAddMap", EnterMap("Warehouse plan", strPlan));
        QTRY_VERIFY(page.Row("Warehouse plan").isValid());
        host.Restart();
        QVERIFY(PageOf(host).Row("Warehouse plan").isValid());
    }

    void importedMapsComeAsTheyAreStored()
    {
        CHostFixture host;
        const QString strPlan = SavePlan(host);
        QVERIFY(!strPlan.isEmpty());
        // The name has to end in Emap, or the import refuses the file.
        const std::string strOld = host.Path("OldEmap").toStdString();
        // Copies the host's database with its tables, so the older file has the right schema.
        ExecuteOnFile("VACUUM INTO '" + strOld + "';");
        // The ids 4 and 7 leave gaps and the scales differ from each other, so renumbering or
        // resetting them would show in the comparison at the end.
        const QString strRows = QString("(4, 'Annex plan', 3, '%1', 1, 1.5), "
                                        "(7, 'Office plan', 1, '%1', 1, 2)")
                                    .arg(strPlan);
        ExecuteOnFile(
            "INSERT INTO Emap (ID, Name, GroupID, MapFilePath, IsLockScale, Scale) VALUES "
                + strRows.toStdString() + ';',
            strOld);
        const std::string strMaps = "SELECT * FROM Emap ORDER BY ID;";
        // Read before the import, to be compared row by row with the host's own table afterwards.
        const QStringList listImported = QueryFile(strMaps, strOld);

        // The first group is on show, and has no map yet.
        CMapPageDriver page = PageOf(host);
        QVERIFY(!page.IsEditing() && page.CanPress("m_pBtnAddMap"));
        // Cleared so that a rights check found below can only come from the import.
        Journal::Clear();
        host.Run("import " + QString::fromStdString(strOld));
        QTRY_VERIFY(page.Row("Annex plan").isValid() && !page.CanPress("m_pBtnAddMap"));
        QCoreApplication::processEvents();

        // The group on show has got its map, as it was stored.
        QCOMPARE(page.CurrentRow(), "Office");
        QVERIFY(page.Child("m_pEmapView")->isVisible());
        // Showing the imported map must not start editing, nor ask for the right to edit.
        QVERIFY(!page.IsEditing() && !page.CanPress("m_pBtnAddCameraHotspot"));
        QVERIFY(Journal::Records(Fundix::Journal::Kind::Client, {{"command", "check-right"}})
                    .isEmpty());
        QCOMPARE(QueryFile(strMaps), listImported);
    }

    void anImportThatWouldGiveAGroupASecondMapIsRefusedWhole()
    {
        CHostFixture host;
        const QString strPlan = SavePlan(host);
        QVERIFY(!strPlan.isEmpty());
        CMapPageDriver page = PageOf(host);
        page.ClickRow("Warehouse");
        page.Press("m_pBtnAddMap", EnterMap("Warehouse plan", strPlan));
        QTRY_VERIFY(page.Row("Warehouse plan").isValid());
        page.Press("m_pBtnAddCameraHotspot", ChooseElements({"Dock"}));
        QTRY_VERIFY(page.Item("Dock"));

        // The older file's map of the warehouse has the lower id, and would be shown after a
        // restart in place of the operator's.
        const std::string strOld = host.Path("OldEmap").toStdString();
        ExecuteOnFile("VACUUM INTO '" + strOld + "';");
        // The copy also holds the operator's map and hotspot, so both tables are emptied first.
        // Group 2 then clashes, while group 3 has room for its map.
        ExecuteOnFile(QString("DELETE FROM Emap; DELETE FROM HotSpot; INSERT INTO Emap (ID, Name, "
                              "GroupID, MapFilePath) VALUES (0, 'Old warehouse', 2, '%1'), "
                              "(4, 'Annex plan', 3, '%1');")
                          .arg(strPlan)
                          .toStdString(),
                      strOld);
        // Taken before the import; the refusal must leave these rows as they are.
        const QStringList listRows = QueryFile("SELECT * FROM Emap;");
        QString strError;
        try {
            host.Run("import " + QString::fromStdString(strOld));
        } catch (const Host::CInputError& error) {
            strError = error.what();
        }
        // Only the end is compared, as the beginning of the message is not what matters here.
        QVERIFY2(strError.endsWith(": Warehouse (group 2) would get a second map"),
                 qPrintable(strError));
        QCOMPARE(QueryFile("SELECT * FROM Emap;"), listRows);
        QCoreApplication::processEvents();
        // Even the map of group 3, which could have been taken, must stay out.
        QVERIFY(!page.Row("Annex plan").isValid() && !page.Row("Old warehouse").isValid());

        host.Restart();
        page = PageOf(host);
        page.ClickRow("Warehouse");
        // The operator's hotspot is still on the map, so the older map has not taken its place.
        QCOMPARE(page.Items(), QStringList("Dock"));
        QVERIFY(page.Row("Warehouse plan").isValid());
    }

    void editsSurviveARestart()
    {
        CHostFixture host;
        const QString strPlan = SavePlan(host);
        QVERIFY(!strPlan.isEmpty());

        CMapPageDriver page = PageOf(host);
        // Office comes last and stays on show, so the elements below land on its map and the hot
        // zone can lead to the other one.
        for (const QString strGroup : {"Warehouse", "Office"}) {
            page.ClickRow(strGroup);
            page.Press("m_pBtnAddMap", EnterMap(strGroup + " plan", strPlan));
            QTRY_VERIFY(page.Row(strGroup + " plan").isValid());
        }
        // With the source picture gone, the maps must show from what the host has stored.
        QVERIFY(page.IsEditing() && QFile::remove(strPlan));

        // Each arrives at the same place, and is moved out of the way of the next.
        const std::pair<const char*, const char*> additions[] = {
            {"m_pBtnAddCameraHotspot", "Gate"},   {"m_pBtnAddAlarmInHotspot", "Fence"},
            {"m_pBtnAddAlarmRegion", "Vault"},    {"m_pBtnAddDoorHotspot", "Entrance"},
            {"m_pBtnAddAlarmOutHotspot", "Horn"}, {"m_pBtnAddHotRegion", "Warehouse plan"}};
        // Grows with each addition: the first is dragged by (70, 180), the second by (140, 210),
        // the sixth by (420, 330).
        QPoint ptBy(0, 150);
        for (const auto& addition : additions) {
            page.Press(addition.first, ChooseElements({addition.second}));
            QTRY_VERIFY(page.Item(addition.second));
            page.DragItem(addition.second, ptBy += {70, 30});
        }
        page.ClickItem("Gate");
        page.Press("m_pBtnModify", RenameElement("North gate"));
        page.ClickItem("Horn");
        page.Press("m_pBtnRemove", ClickButton("OK"));
        QTRY_VERIFY(!page.Item("Horn"));
        // Shrinks the map one step, which must come back as a scale of 0.8.
        page.Press("m_pBtnMapReduce");
        page.DragItem("Fence", {-40, 80});
        // Read after the last drag and before the restart, as the place to be found again.
        const QPointF ptFence = page.Item("Fence")->pos();

        host.Restart();
        page = PageOf(host);
        QVERIFY(!page.IsEditing());
        QCOMPARE(page.Items(),
                 QStringList({"Entrance", "Fence", "North gate", "Vault", "Warehouse plan"}));
        QCOMPARE(page.Item("Fence")->parentItem()->scale(), 0.8);
        // Places are stored in whole numbers, cut and not rounded: 123.7 comes back as 123.
        QCOMPARE(page.Item("Fence")->pos(), QPointF(int(ptFence.x()), int(ptFence.y())));
        // Two maps, five hotspots and one hot zone were added, one element renamed and one
        // deleted. The drags and the change of scale leave no entry.
        QCOMPARE(Journal::LogTypes(),
                 QList<int>({LogType::MapAdded, LogType::MapAdded, LogType::HotspotAdded,
                             LogType::HotspotAdded, LogType::HotspotAdded, LogType::HotspotAdded,
                             LogType::HotspotAdded, LogType::HotZoneAdded, LogType::HotspotModified,
                             LogType::HotspotDeleted}));

        // Outside editing, a click on a hot zone opens the map that it leads to.
        page.ClickItem("Warehouse plan");
        QCOMPARE(page.CurrentRow(), "Warehouse/Warehouse plan");
        host.Run("locate door 1");
        QCOMPARE(page.CurrentRow(), "Office/Entrance");
        host.Run("recreate-ui");
        // The recreated page must show the five elements again, without a restart.
        QTRY_COMPARE(PageOf(host).Items().size(), 5);
    }
};

QTEST_MAIN(EditingRoundTest)
#include "EditingRoundTest.moc"
