/*
 * Edits maps, hotspots and hot zones through a whole map page and compares what is left behind:
 * rows in the database file, pictures in the map folder, and the journal's messages and log
 * records. A button that opens a dialog is pressed together with a handler that acts while the
 * dialog is open. Failures are caused from outside the page, by triggers that refuse writes, by a
 * second connection that holds the write lock, or by changes made under an open dialog. Most
 * effects arrive late, so tests settle or poll before they compare.
 */
#include "Cartolane/ui/canvas/CanvasItem.h"
#include "Cartolane/ui/page/Cascade.h"
#include "ovraclient/OperationLog.h"
#include "support/DatabaseFile.h"
#include "support/MapPageFixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QtTest>

using namespace Cartolane;
using namespace Test;
using ovraclient::LogType;

// Both function types are columns of data tables, and QtTest can only store and fetch values whose
// type is known to Qt's meta-type system.
Q_DECLARE_METATYPE(CModalAnswer::Handler)
using PageChange = std::function<void(CMapPageFixture& page)>;
Q_DECLARE_METATYPE(PageChange)

namespace {

// The columns of Emap are named so that IsLockScale stays out. It changes whenever editing begins
// or ends, and would disturb comparisons that are about content. Scale is included, so a zoom that
// was saved does show.
QStringList AllRows()
{
    return QueryFile("SELECT ID, Name, MapFilePath, Scale FROM Emap;")
           + QueryFile("SELECT * FROM HotSpot;") + QueryFile("SELECT * FROM HotZone;");
}

QStringList Elements()
{
    return QueryFile("SELECT * FROM HotSpot;") + QueryFile("SELECT * FROM HotZone;");
}

/// Each record as "type subject group/name".
QStringList Log()
{
    QStringList listRecords;
    for (const QJsonObject& record : Journal::Records(Fundix::Journal::Kind::Log)) {
        // The three texts are filled in by one call, so that a percent sign within a name is not
        // taken for another place marker.
        listRecords << QString("%1 %2 %3/%4")
                           .arg(record["type"].toInt())
                           .arg(record["subject"].toString(), record["group"].toString(),
                                record["name"].toString());
    }
    return listRecords;
}

// Makes SQLite abort each insert, update or delete of a row in the three tables, while reading
// still works. Triggers are stored in the file, so they also bind the page's own connection. The
// first one is named NoINSERTEmap. A second call without AllowWrites in between would fail,
// because the names are taken.
void RefuseWrites()
{
    for (const char* pTable : {"Emap", "HotSpot", "HotZone"}) {
        for (const char* pChange : {"INSERT", "UPDATE", "DELETE"}) {
            ExecuteOnFile(QString("CREATE TRIGGER No%1%2 BEFORE %1 ON %2 "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                              .arg(pChange, pTable)
                              .toStdString());
        }
    }
}

// Has to build the same names as RefuseWrites, and may only follow it: dropping a trigger that
// does not exist is an error in SQLite.
void AllowWrites()
{
    for (const char* pTable : {"Emap", "HotSpot", "HotZone"}) {
        for (const char* pChange : {"INSERT", "UPDATE", "DELETE"})
            ExecuteOnFile(QString("DROP TRIGGER No%1%2;").arg(pChange, pTable).toStdString());
    }
}

/// Holds the map database's write lock, as another program may.
class CWriteLock
{
public:
    CWriteLock()
    {
        m_connection.Open(EmapPath(), false);
        m_connection.Begin();
    }

    // Closing the connection ends its open transaction without a commit, which frees the lock.
    void Release() { m_connection.Close(); }

private:
    Tablyx::CSQLite3Conn m_connection;
};

/// Well below the quarter of a second for which a locked database is waited.
constexpr qint64 StallMs = 150;

/// The longest pass of the event loop from a zoom step until the saves that it delays are done.
qint64 LongestPassOfZoomStep(const CMapPageFixture& page)
{
    QElapsedTimer clock;
    clock.start();
    // The press is timed as well, because a save could already block there and not only in the
    // delayed pass.
    page.Press("m_pBtnMapEnlarge");
    qint64 iLongest = clock.elapsed();
    // Twice the save delay leaves room for the delayed save to fall into one of the passes. The
    // sleep keeps the loop from spinning and is not measured, as each pass starts its own timer
    // after it.
    for (clock.start(); clock.elapsed() < 2 * SaveDelayMs; QThread::msleep(1)) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents();
        iLongest = std::max(iLongest, pass.elapsed());
    }
    return iLongest;
}

// Only fills in the fields. The caller decides whether the dialog is then closed or confirmed,
// which is what the tests tell apart.
void ChangeLook(QWidget* pDialog)
{
    pDialog->findChild<QLineEdit*>("m_pEditName")->setText("New");
    pDialog->findChild<QComboBox*>("m_pcomboBoxColor")->setCurrentIndex(2);
    pDialog->findChild<QComboBox*>("m_pComboBoxIcon")->setCurrentIndex(1);
}

// Joins name, colour as #rrggbb and icon index, so after ChangeLook the text starts with "New "
// and ends with " 1".
QString Look(const CEMapElementNode& item)
{
    return QString("%1 %2 %3").arg(item.GetName(), item.GetColor().name()).arg(item.GetIconIndex());
}

} // namespace

/// Changing maps and their elements. Every test starts on the office's map, in edit mode.
class MapEditingTest : public QObject
{
    Q_OBJECT

    QStringList Pictures() const { return QDir(m_page->Path("map")).entryList(QDir::Files); }

private slots:
    // The maps have to exist before Open for the page to show them. The page opens in view mode,
    // so the toggle starts editing, and the first ToggleMode within a test ends it.
    void init()
    {
        m_page.emplace();
        m_page->AddTwoMaps();
        m_page->Open();
        m_page->ToggleMode();
    }

    void cleanup() { m_page.reset(); }

    void addsModifiesAndRemovesAMap()
    {
        // The test leaves edit mode first, so that the check below proves that adding a map starts
        // editing by itself.
        m_page->ToggleMode();
        m_page->ClickRow("Annex");
        const QString strSource = m_page->Picture("source.bmp");
        m_page->Press("m_pBtnAddMap", EnterMap("Shed", strSource));
        QTRY_VERIFY(m_page->View()->isVisible() && m_page->IsEditing());
        const QStringList listPictures = Pictures();

        m_page->Press("m_pBtnModifyMap", EnterMap("Barn", m_page->Picture("other.bmp", {90, 70})));
        QTRY_COMPARE(m_page->View()->GetMapNode()->boundingRect().width(), 90);
        // Still three files, but under other names: the new picture was copied and the map's
        // former copy was deleted. The count alone would not show a picture that was never
        // replaced.
        QVERIFY(Pictures().size() == 3 && Pictures() != listPictures);

        // This zoom may still be waiting to be saved when the map is removed. It must not reach
        // the map that takes over the id.
        m_page->Press("m_pBtnMapEnlarge");
        // The cancelled removal must do nothing, so the log below holds a single 1502.
        m_page->Press("m_pBtnRemoveMap", ClickButton("Cancel"));
        m_page->Press("m_pBtnRemoveMap", ClickButton("OK"));
        QTRY_VERIFY(m_page->CanPress("m_pBtnAddMap"));
        QCOMPARE(Pictures().size(), 2);
        QCOMPARE(Log(), QStringList(
                            {"1500 map Annex/Shed", "1501 map Annex/Barn", "1502 map Annex/Barn"}));

        // The next map gets the same id, but not the zoom.
        m_page->Press("m_pBtnAddMap", EnterMap("Shed", strSource));
        QTRY_VERIFY(m_page->View()->isVisible());
        QCOMPARE(m_page->View()->GetZoomRatio(), 1.0);
    }

    void anAddIntoAGroupThatAnImportFilledIsRefused()
    {
        m_page->ToggleMode();
        m_page->ClickRow("Annex");
        // Writes a map into group 3 directly in the file, without the page's dialog, and then has
        // the map list load it.
        const auto import = [this](int iEmapID) {
            ExecuteOnFile(
                QString("INSERT INTO Emap VALUES (%1, 'Imported', 3, '%2', 0, 0, 1, 1, -1)")
                    .arg(iEmapID)
                    .arg(m_page->Picture("map/annex.bmp"))
                    .toStdString());
            m_page->Maps().LoadImported();
            m_page->Settle();
        };
        // The group is empty when the dialog opens and filled by the time it is confirmed, so a
        // check made only on opening would let a second map in.
        m_page->Press("m_pBtnAddMap", [&](QWidget* pDialog) {
            import(9);
            EnterMap("Late", m_page->Picture("late.bmp"))(pDialog);
        });
        m_page->Settle();
        QCOMPARE(Journal::Messages(), QStringList("Create emap failed."));
        QVERIFY(Log().isEmpty());
        QCOMPARE(QueryFile("SELECT Name FROM Emap WHERE GroupID = 3;"), QStringList("Imported"));
        // The fixture's two pictures and the imported one. The copy of late.bmp must not stay
        // behind.
        QCOMPARE(Pictures().size(), 3);

        // The page waits for no map of that group any more.
        m_page->ClickRow("Warehouse");
        QVERIFY(CEmapMgrInterface::DeleteEmap(9));
        m_page->Settle();
        import(10);
        // If the refused add were still pending, the page would take map 10 for its own, jump to
        // it and unlock it for editing. IsLockScale is 1 for a map that is not being edited.
        QCOMPARE(m_page->CurrentRow(), "Warehouse");
        QVERIFY(!m_page->IsEditing());
        QCOMPARE(QueryFile("SELECT IsLockScale FROM Emap WHERE ID = 10;"), QStringList("1"));
    }

    void pictureChosenByMistakeLeavesThePositions()
    {
        // The item at 500, 350 lies far outside the 90 by 70 picture. Had the small picture pulled
        // it inside, the larger one could not bring it back.
        for (const QSize size : {QSize(90, 70), QSize(800, 600)}) {
            m_page->Press("m_pBtnModifyMap", EnterMap({}, m_page->Picture("other.bmp", size)));
            QTRY_COMPARE(m_page->View()->GetMapNode()->boundingRect().width(), size.width());
        }
        QCOMPARE(m_page->Item("To depot")->pos(), QPointF(500, 350));
    }

    void keepsAPictureThatIsNotTheMapsOwn_data()
    {
        QTest::addColumn<QString>("path");
        // The first path begins with the map folder but leaves it, and the second spells depot.bmp
        // in another way. Comparing the paths as plain text would get both wrong.
        QTest::newRow("outside the folder") << "map/../private.bmp";
        QTest::newRow("another map's") << "map/./depot.bmp";
        QTest::newRow("of a map that is not loaded") << "map/stray.bmp";
    }

    void keepsAPictureThatIsNotTheMapsOwn()
    {
        QFETCH(QString, path);
        // Map 9 is not loaded, so only its row in the database tells that stray.bmp is in use.
        ExecuteOnFile("INSERT INTO Emap (ID, Name, GroupID, MapFilePath) VALUES (9, 'Stray', 99, '"
                      + m_page->Path("map/stray.bmp").toStdString() + "');");
        const QString strPicture = m_page->Picture(path);
        QVERIFY(CEmapMgrInterface::ModifyEmapPath(1, strPicture));
        m_page->Press("m_pBtnModifyMap", EnterMap("Renamed"));
        // Renaming may have given the map a copy of its own, so the foreign path is stored again
        // for the removal to meet it too.
        QVERIFY(CEmapMgrInterface::ModifyEmapPath(1, strPicture));
        m_page->Press("m_pBtnRemoveMap", ClickButton("OK"));
        QCOMPARE(Journal::LogTypes(), QList<int>({LogType::MapModified, LogType::MapDeleted}));
        QVERIFY(QFile::exists(strPicture));
    }

    void addsModifiesAndDeletesEachKind_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("noneLeft");
        const auto row = [](const char* pKind, const char* pName, const char* pSubject,
                            const char* pWord) {
            // The kind completes the button's name, as in m_pBtnAddCameraHotspot. The word is put
            // in twice, so "camera" gives "There is no camera, or all cameras connected".
            QTest::newRow(pKind) << QByteArray("m_pBtnAdd") + pKind << pName << pSubject
                                 << QString("There is no %1, or all %1s connected").arg(pWord);
        };
        row("CameraHotspot", "Yard", "camera", "camera");
        row("AlarmInHotspot", "Smoke", "input", "alarmin");
        row("AlarmRegion", "Vault", "region", "region");
        row("DoorHotspot", "Archive", "door", "door");
        row("AlarmOutHotspot", "Horn", "door", "AlarmOut");
        row("HotRegion", "Shed", "hot-zone", "map");
    }

    void addsModifiesAndDeletesEachKind()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, name);
        QFETCH(QString, subject);
        QFETCH(QString, noneLeft);
        // A hot zone needs a map to lead to, and the depot is already linked from this one. Shed
        // is the free map for that row.
        m_page->AddEmap(3, "Shed");
        // Opening again makes the page take in the new map and puts it back into view mode, so
        // editing has to be turned on once more.
        m_page->Open();
        m_page->ToggleMode();
        const QStringList listRows = AllRows();

        m_page->Press(button, ChooseElements({name}));
        QTRY_VERIFY(m_page->Item(name));
        m_page->Settle();
        m_page->ClickItem(name);
        m_page->Press("m_pBtnModify", RenameElement("New"));
        QCOMPARE(m_page->Selected(), "New");
        QCOMPARE(AllRows().filter("|New|").size(), 1);
        m_page->Press("m_pBtnRemove", ClickButton("OK"));
        QTRY_VERIFY(!m_page->Item("New"));

        QCOMPARE(AllRows(), listRows);
        // The numbers for added, modified and deleted follow each other: 1503 to 1505 for hotspots
        // and 1506 to 1508 for hot zones.
        const int iAdded = subject == "hot-zone" ? 1506 : 1503;
        const QString strRecord = "%1 " + subject + " Office/%2";
        QCOMPARE(Log(),
                 QStringList({strRecord.arg(iAdded).arg(name), strRecord.arg(iAdded + 1).arg("New"),
                              strRecord.arg(iAdded + 2).arg("New")}));

        // Adds all elements of the kind that are still free. The next press therefore finds none,
        // and must answer with a message instead of a dialog, which is why it comes without a
        // handler.
        m_page->Press(button, ChooseElements());
        m_page->Settle();
        m_page->Press(button);
        QVERIFY(Journal::Messages().value(0).startsWith(noneLeft));
    }

    void cascadeWrapsIntoColumns()
    {
        CCascade cascade({600, 400}, {}, 1);
        QList<QPoint> listPoints;
        for (; listPoints.size() < 19; cascade.Advance())
            listPoints << cascade.GetPosition();
        QCOMPARE(listPoints.mid(0, 2), QList<QPoint>({{105, 50}, {130, 90}}));
        // Each step goes 25 right and 40 down, so the ninth point is 105 + 8 * 25, 50 + 8 * 40, or
        // 305, 370. Another step would reach 410, below the height of 400, so a new column starts
        // at the top, further left.
        QCOMPARE(listPoints.mid(8, 2), QList<QPoint>({{305, 370}, {40, 50}}));
        // With nine points to a column, the nineteenth is the first of the third column, and it
        // may lie left of the picture.
        QCOMPARE(listPoints.last(), QPoint(-15, 50));

        CCascade offPicture({600, 400}, {250, 0}, 2);
        QCOMPARE(offPicture.GetPosition(), QPoint(-95, 0));
        offPicture.Advance();
        QCOMPARE(offPicture.GetPosition(), QPoint(0, 90));
    }

    void dropsAtTheStoredScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("stored");
        // The rows follow x = 500 - 200 / scale and y = 300 - 80 / scale. Scale 2 gives 400, 260
        // and scale 0.5 gives 100, 140. A stored 0 cannot be divided by and acts like 0.2, which
        // gives -500, -100.
        QTest::newRow("2") << 2.0 << "400|260|100";
        QTest::newRow("0.5") << 0.5 << "100|140|100";
        QTest::newRow("0") << 0.0 << "-500|-100|100";
    }

    void dropsAtTheStoredScale()
    {
        QFETCH(double, scale);
        CEmapMgrInterface::WriteScaleToDB(1, scale);
        // Only Fence becomes a hotspot; Gate and Floor are refused with one message each. The
        // condition ID > 4 in the query leaves out the hotspots that the fixture stored.
        for (const char* pRow : {"Fence", "Gate", "Floor"})
            m_page->Drop(pRow, {500, 300});
        QTEST(QueryFile("SELECT XPos, YPos, PicIndex FROM HotSpot WHERE ID > 4;").join(' '),
              "stored");
        QCOMPARE(Journal::Messages(),
                 QStringList({"Create hotspot failed.", "Create hotspot failed."}));

        // In view mode a drop has no effect, so Yard must not appear in the log.
        m_page->ToggleMode();
        m_page->Drop("Yard", {500, 300});
        QCOMPARE(Log(), QStringList("1503 input Office/Fence"));
    }

    void showsChangesLiveAndUndoesThemOnCancel()
    {
        const CEMapElementNode* pItem = m_page->Node("Gate");
        const auto look = [pItem] { return Look(*pItem); };
        const QString strBefore = look();
        const QStringList listRows = AllRows();
        QString strLive;
        m_page->ClickItem("Gate");
        // The look is read while the dialog is open, to show that the item follows the fields
        // before anything is stored. Closing the dialog without OK must then restore the item and
        // write nothing.
        m_page->Press("m_pBtnModify", [&](QWidget* pDialog) {
            ChangeLook(pDialog);
            strLive = look();
            pDialog->close();
        });
        QCOMPARE(look(), strBefore);
        QCOMPARE(AllRows(), listRows);

        m_page->Press("m_pBtnModify", [](QWidget* pDialog) {
            ChangeLook(pDialog);
            ClickButton("OK")(pDialog);
        });
        // Going to another map and back shows that the new look outlives the canvas it was set on.
        m_page->ClickRow("Warehouse");
        m_page->ClickRow("Office");
        QCOMPARE(look(), strLive);
        QVERIFY(strLive.startsWith("New ") && strLive.endsWith(" 1"));
    }

    void rebindingKeepsEveryPosition()
    {
        m_page->AddEmap(3, "Shed");
        m_page->Open();
        m_page->ToggleMode();
        // The modify follows at once, so it has to carry this fresh move along. Gate stands at 0,
        // 50 and is moved by 10, 10, so Yard takes its place at 10, 60.
        m_page->DragItem("Gate", {10, 10});
        m_page->Press("m_pBtnModify", ChooseElements({"Yard"}));
        m_page->Settle();
        m_page->ClickItem("To depot");
        m_page->Press("m_pBtnModify", ChooseElements({"Shed"}));
        m_page->Settle();
        m_page->ToggleMode();

        QCOMPARE(QueryFile("SELECT Name, EntityID, XPos, YPos FROM HotSpot "
                           "WHERE LocationEmapID = 1 AND Type = 0;"),
                 QStringList({"Lobby|2|300|50", "Yard|3|10|60"}));
        QCOMPARE(QueryFile("SELECT AssociatedEMapID, XPos, YPos FROM HotZone;"),
                 QStringList("3|500|350"));
        // A re-bind is one modification, not a deletion and an addition, and the drag leaves no
        // log record at all.
        QCOMPARE(Journal::LogTypes(),
                 QList<int>({LogType::HotspotModified, LogType::HotZoneModified}));
    }

    void editsWhatWasSelectedWhenTheDialogOpened()
    {
        // Such a change reloads the canvas and selects the renamed camera's hotspot.
        const auto afterReload = [this](int iCameraID, const QString& strReselected,
                                        const CModalAnswer::Handler& answer) {
            // Everything is captured by value, because the handler runs after this call has
            // returned and its arguments may be gone.
            return [=](QWidget* pDialog) {
                m_page->Run(QString("rename camera %1 Other").arg(iCameraID));
                m_page->Settle();
                // The selection is noted before the answer changes it but compared only
                // afterwards. A failing QCOMPARE returns from the handler at once, and would leave
                // the dialog open without an answer.
                const QString strSelected = m_page->Selected();
                answer(pDialog);
                QCOMPARE(strSelected, strReselected);
            };
        };
        m_page->ClickItem("Lobby");
        // Camera 1 belongs to Gate, so the reload moves the selection from Lobby to Gate. The
        // rename must still hit Lobby, which becomes Hall.
        m_page->Press("m_pBtnModify", afterReload(1, "Gate", RenameElement("Hall")));
        QCOMPARE(m_page->Items(), QStringList({"Entrance", "Gate", "Hall", "To depot"}));

        // The modified Hall is still selected and these clicks add two more. The reload then
        // narrows the selection to Hall, yet all three must be deleted.
        m_page->ClickItem("Gate", Qt::ControlModifier);
        m_page->ClickItem("To depot", Qt::ControlModifier);
        QVERIFY(m_page->Press("m_pBtnRemove", afterReload(2, "Hall", ClickButton("OK")))
                    .contains("delete these elements?"));
        QTRY_COMPARE(m_page->Items(), QStringList("Entrance"));
        QCOMPARE(Journal::LogTypes(),
                 QList<int>({LogType::HotspotModified, LogType::HotspotDeleted,
                             LogType::HotspotDeleted, LogType::HotZoneDeleted}));
    }

    void selectsTheElementThatChanged_data()
    {
        QTest::addColumn<PageChange>("change");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("row");
        // The item is the name on the canvas and the row is the group and element in the tree.
        // They differ when only one was renamed: changing the hotspot gives Hall and Office/Lobby,
        // renaming the camera gives Lobby and Office/Hall.
        const auto row = [](const char* pTag, const char* pItem, const char* pRow,
                            const PageChange& change) {
            QTest::newRow(pTag) << change << pItem << pRow;
        };
        // On the canvas the doors come last, so "Entrance" is never the answer here.
        row("one added by the dialog", "Yard", "Office/Yard", [](CMapPageFixture& page) {
            page.Press("m_pBtnAddCameraHotspot", ChooseElements({"Yard"}));
        });
        // Yard is still free as well, so three hotspots are added at once and the last of them
        // ends up selected.
        row("three added by the dialog", "Spare2", "Office/Spare2", [](CMapPageFixture& page) {
            page.Run("add camera 17 Spare1 device=1 group=1");
            page.Run("add camera 18 Spare2 device=1 group=1");
            page.Settle();
            page.Press("m_pBtnAddCameraHotspot", ChooseElements());
        });
        row("dropped", "Fence", "Office/Fence", [](CMapPageFixture& page) {
            page.Drop("Fence", {400, 300});
        });
        row("modified", "Hall", "Office/Lobby", [](CMapPageFixture& page) {
            page.ClickItem("Lobby");
            page.Press("m_pBtnModify", RenameElement("Hall"));
        });
        row("re-bound", "Yard", "Office/Yard", [](CMapPageFixture& page) {
            page.ClickItem("Lobby");
            page.Press("m_pBtnModify", ChooseElements({"Yard"}));
        });
        row("renamed by the host", "Lobby", "Office/Hall", [](CMapPageFixture& page) {
            // Another item is selected first, so the host's change has to move the selection and
            // cannot pass by leaving it alone.
            page.ClickItem("Gate");
            page.Run("rename camera 2 Hall");
        });
    }

    void selectsTheElementThatChanged()
    {
        QFETCH(PageChange, change);
        QFETCH(QString, item);
        QFETCH(QString, row);
        change(*m_page);
        QTRY_VERIFY(m_page->Item(item));
        m_page->Settle();
        QCOMPARE(m_page->Selected(), item);
        QCOMPARE(m_page->CurrentRow(), row);
        QCOMPARE(m_page->Child<QLabel>("m_pLocationViewWidget")->toolTip(),
                 QString(row).replace('/', " > "));

        const QStringList listBefore = Elements();
        // Deleting right away proves that the selection also counts for commands and is not merely
        // what the page displays.
        m_page->Press("m_pBtnRemove", ClickButton("OK"));
        QTRY_VERIFY(!m_page->Item(item));
        // Each row that is still stored is struck from the old list, so the rest is what was
        // deleted. Together with the count at the end, this also rules out that a row was changed
        // or added meanwhile.
        QStringList listGone = listBefore;
        for (const QString& strRow : Elements())
            listGone.removeOne(strRow);
        QCOMPARE(listGone.size(), 1);
        QVERIFY2(listGone.first().contains('|' + item + '|'), qPrintable(listGone.first()));
        QCOMPARE(Elements().size(), listBefore.size() - 1);
    }

    // This table also feeds groupDeletedUnderADialog and pageDestroyedUnderADialog, so a row added
    // here runs in all three tests and its button has to suit each of them.
    void refusedWriteChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<CModalAnswer::Handler>("answer");
        QTest::addColumn<QString>("messages");
        const auto row = [](const char* pTag, const char* pButton,
                            const CModalAnswer::Handler& answer, const char* pMessages = "") {
            QTest::newRow(pTag) << QByteArray(pButton) << answer << pMessages;
        };
        // A new name comes with a new copy of the picture, and is one change.
        row("modify map", "m_pBtnModifyMap", EnterMap("New"), "Modify emap name failed.");
        row("remove map", "m_pBtnRemoveMap", ClickButton("OK"), "Delete emap failed.");
        row("add hotspot", "m_pBtnAddCameraHotspot", ChooseElements(), "Create hotspot failed.");
        row("modify", "m_pBtnModify", RenameElement("New"), "Modify hotspot failed.");
        row("re-bind", "m_pBtnModify", ChooseElements({"Yard"}), "Modify hotspot failed.");
        row("delete", "m_pBtnRemove", ClickButton("OK"), "Delete element failed.");
    }

    void refusedWriteChangesNothing()
    {
        QFETCH(QByteArray, button);
        QFETCH(CModalAnswer::Handler, answer);
        // The pictures are compared too: a refused map change must delete its new copy and keep
        // the old file, and a refused removal must keep the picture.
        const QStringList listBefore = AllRows() + m_page->Items() + Pictures();
        RefuseWrites();
        m_page->ClickItem("Gate");
        // This leaves a zoom to be saved when the button is pressed. Its failure has to be told
        // first and apart from that of the change itself.
        m_page->Press("m_pBtnMapEnlarge");
        m_page->Press(button, answer);
        m_page->Settle();
        QCOMPARE(AllRows() + m_page->Items() + Pictures(), listBefore);
        QCOMPARE(Journal::Messages().value(0), "Save zoom failed.");
        QTEST(Journal::Messages().mid(1).join(' '), "messages");
        QVERIFY(Log().isEmpty());
    }

    void refusedChangeShowsWhatIsStored_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<CModalAnswer::Handler>("answer");
        QTest::addColumn<QString>("message");
        // The item shows the new look while the dialog is open, so after the refusal the page must
        // put back what is stored.
        const CModalAnswer::Handler modify = [](QWidget* pDialog) {
            ChangeLook(pDialog);
            ClickButton("OK")(pDialog);
        };
        QTest::newRow("modify hotspot")
            << "Gate" << QByteArray("m_pBtnModify") << modify << "Modify hotspot failed.";
        QTest::newRow("modify hot zone")
            << "To depot" << QByteArray("m_pBtnModify") << modify << "Modify hotzone failed.";
        QTest::newRow("remove hotspot") << "Gate" << QByteArray("m_pBtnRemove") << ClickButton("OK")
                                        << "Delete element failed.";
    }

    void refusedChangeShowsWhatIsStored()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, button);
        QFETCH(CModalAnswer::Handler, answer);
        m_page->ClickItem(item);
        const QString strLook = Look(*m_page->Node(item));
        const QString strRow = m_page->CurrentRow();
        RefuseWrites();
        m_page->Press(button, answer);
        m_page->Settle();
        // The item is looked up again by name instead of being kept, since the page may have
        // rebuilt its items after the refusal.
        QCOMPARE(Look(*m_page->Node(item)), strLook);
        QCOMPARE(m_page->Selected(), item);
        QCOMPARE(m_page->CurrentRow(), strRow);
        // With selection and buttons intact, the operator can repeat the change at once.
        QVERIFY(m_page->CanPress("m_pBtnModify") && m_page->CanPress("m_pBtnRemove"));
        QTEST(Journal::Messages().join(' '), "message");
    }

    void lockedZoomAndQuitAreToldOnceAndStoredLater_data()
    {
        QTest::addColumn<int>("laterSteps");
        QTest::addColumn<QString>("stored");
        // Two steps of 0.2 are made under the lock, from 1.0 to 1.4, and one more after its
        // release gives 1.6. The leading 1 is IsLockScale, which is set when editing ends.
        QTest::newRow("by a later zoom") << 1 << "1|1.6";
        QTest::newRow("by quitting") << 0 << "1|1.4";
    }

    void lockedZoomAndQuitAreToldOnceAndStoredLater()
    {
        QFETCH(int, laterSteps);
        const std::string strStored = "SELECT IsLockScale, Scale FROM Emap WHERE ID = 1;";
        CWriteLock lock;
        // The first step may wait for the locked database, so its time is not checked.
        LongestPassOfZoomStep(*m_page);
        // The database is not waited for again at every step.
        const qint64 iStall = LongestPassOfZoomStep(*m_page);
        QVERIFY2(iStall < StallMs, qPrintable(QString("%1 ms").arg(iStall)));
        QCOMPARE(m_page->View()->GetZoomRatio(), 1.4);

        m_page->ToggleMode();
        QVERIFY(m_page->IsEditing() && m_page->CanPress("m_pBtnAddCameraHotspot"));
        // Both zoom saves fail but are told once, and the quit adds a message of its own. The
        // later successful saves must add none.
        QCOMPARE(Journal::Messages(), QStringList({"Save zoom failed.", "Quit edit failed."}));
        // Reading works despite the lock, and shows that neither the zoom nor the end of editing
        // has reached the file.
        QCOMPARE(QueryFile(strStored), QStringList("0|1.0"));

        lock.Release();
        for (int i = 0; i < laterSteps; ++i)
            m_page->Press("m_pBtnMapEnlarge");
        m_page->ToggleMode();
        QVERIFY(!m_page->IsEditing());
        QTEST(QueryFile(strStored).join(' '), "stored");
        QCOMPARE(Journal::Messages().size(), 2);
    }

    void refusedMoveIsReportedAndTakenBack()
    {
        const QStringList listRows = AllRows();
        RefuseWrites();
        m_page->DragItem("Gate", {30, 20});
        // Polled, because the item shows its new place first and returns to 0, 50 only after the
        // save has failed.
        QTRY_COMPARE(m_page->Item("Gate")->pos(), QPointF(0, 50));

        // Editing is to end before the item has reported its move, and cannot end either. So is
        // a modify to begin. Each click is told once.
        m_page->DragItem("To depot", {-30, 20});
        m_page->ToggleMode();
        QTRY_COMPARE(m_page->Item("To depot")->pos(), QPointF(500, 350));
        QVERIFY(m_page->IsEditing());
        m_page->DragItem("To depot", {-30, 20});
        m_page->Press("m_pBtnModify", RenameElement("New"));
        QTRY_COMPARE(m_page->Item("To depot")->pos(), QPointF(500, 350));
        // Three moves give three messages. The second and third moves fail as part of the click
        // that follows them, so only the click's own failure is reported.
        const QStringList listMessages(
            {"Save position failed.", "Quit edit failed.", "Modify hotzone failed."});
        QCOMPARE(Journal::Messages(), listMessages);

        // Looking closer is no edit.
        AllowWrites();
        // Writes are allowed just long enough to leave edit mode. They are refused again before
        // the zoom, so an attempt to store it in view mode would give itself away by a message.
        m_page->ToggleMode();
        RefuseWrites();
        m_page->Press("m_pBtnMapEnlarge");
        m_page->Settle();
        QCOMPARE(m_page->View()->GetZoomRatio(), 1.2);
        QCOMPARE(Journal::Messages(), listMessages);
        QCOMPARE(AllRows(), listRows);
    }

    void aRefusedHotspotIsReportedOnceAndTheOthersStay()
    {
        m_page->Run("add camera 17 Spare1 device=1 group=1");
        m_page->Run("add camera 18 Spare2 device=1 group=1");
        m_page->Run("add camera 19 Spare3 device=1 group=1");
        m_page->Settle();
        // Cameras 17 and 19 are refused while 18 is accepted between them, so one refusal must not
        // stop the rest.
        ExecuteOnFile(
            "CREATE TRIGGER NoSpare BEFORE INSERT ON HotSpot WHEN NEW.EntityID IN (17, 19) "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        m_page->Press("m_pBtnAddCameraHotspot", ChooseElements());
        QTRY_VERIFY(m_page->Item("Spare2"));
        m_page->Settle();
        QCOMPARE(m_page->Items(),
                 QStringList({"Entrance", "Gate", "Lobby", "Spare2", "To depot", "Yard"}));
        // The refused ones take no place in the cascade.
        QCOMPARE(QueryFile("SELECT Name, XPos - (SELECT XPos FROM HotSpot WHERE EntityID = 3) "
                           "FROM HotSpot WHERE EntityID = 18;"),
                 QStringList("Spare2|25"));
        // Two hotspots were refused, but the operator is told once for the whole dialog.
        QCOMPARE(Journal::Messages(), QStringList("Create hotspot failed."));
        QCOMPARE(Log(), QStringList({"1503 camera Office/Yard", "1503 camera Office/Spare2"}));
    }

    void editModeThatCannotBeStoredIsNotEntered_data()
    {
        QTest::addColumn<PageChange>("enter");
        QTest::addColumn<int>("map");
        QTest::addColumn<QString>("freeRow");
        // Editing is ended while writes still work, so that the only write to be refused is the
        // one that starts it again.
        QTest::newRow("open edit") << PageChange([](CMapPageFixture& page) {
            page.ToggleMode();
            RefuseWrites();
            page.ToggleMode();
        }) << 1 << "Yard";
        const auto anotherMap = [](double dStoredScale) {
            return PageChange([dStoredScale](CMapPageFixture& page) {
                // Viewed, it was locked.
                page.ToggleMode();
                page.ClickRow("Warehouse");
                page.ClickRow("Office");
                page.ToggleMode();
                // The scale is stored before writes are refused, and before the page goes to map 2
                // in edit mode.
                CEmapMgrInterface::WriteScaleToDB(2, dStoredScale);
                RefuseWrites();
                // The page is editing Office, so choosing Warehouse asks to edit that map as well,
                // and this has to be stored.
                page.ClickRow("Warehouse");
            });
        };
        QTest::newRow("another map while editing") << anotherMap(1.0) << 2 << "Cellar";
        // Shown at the smallest zoom, which is no zoom of the operator's to tell of.
        QTest::newRow("another map, stored below the smallest zoom")
            << anotherMap(0.1) << 2 << "Cellar";
    }

    void editModeThatCannotBeStoredIsNotEntered()
    {
        QFETCH(PageChange, enter);
        QFETCH(int, map);
        QFETCH(QString, freeRow);
        enter(*m_page);
        m_page->Settle();
        QVERIFY(!m_page->IsEditing() && !m_page->CanPress("m_pBtnAddCameraHotspot"));
        // The items keep a mode of their own, so each of them has to agree with the page and not
        // remain movable.
        for (const QString& strItem : m_page->Items())
            QVERIFY2(!m_page->Node(strItem)->IsEditMode(), qPrintable(strItem));
        QCOMPARE(Journal::Messages(), QStringList("Open edit failed."));
        const QStringList listRows = AllRows();

        // Once the database takes writes again, the next try works.
        AllowWrites();
        // Writes would succeed again, but the page is still in view mode, so this drop must change
        // nothing. The same drop works below, once editing has really started.
        m_page->Drop(freeRow, {300, 300});
        QCOMPARE(AllRows(), listRows);
        m_page->ToggleMode();
        QVERIFY(m_page->IsEditing());
        QCOMPARE(QueryFile(
                     QString("SELECT IsLockScale FROM Emap WHERE ID = %1;").arg(map).toStdString()),
                 QStringList("0"));
        m_page->Drop(freeRow, {300, 300});
        QTRY_VERIFY(m_page->Item(freeRow));
    }

    void refusedAdditionsAreReported()
    {
        // Frees the map that this hot zone leads to. Otherwise there would be no map left to
        // choose and the dialog would not open.
        CEmapMgrInterface::DeleteHotRegion(1, 1);
        m_page->Settle();
        RefuseWrites();
        m_page->Press("m_pBtnAddHotRegion", ChooseElements());
        m_page->ClickRow("Annex");
        m_page->Press("m_pBtnAddMap", EnterMap("Shed", m_page->Picture("source.bmp")));
        QCOMPARE(Journal::Messages(),
                 QStringList({"Create hotzone failed!", "Create emap failed."}));
        // The copy of source.bmp must be gone again after the map was refused.
        QCOMPARE(Pictures().size(), 2);
    }

    void groupDeletedUnderADialog_data() { refusedWriteChangesNothing_data(); }

    void groupDeletedUnderADialog()
    {
        QFETCH(QByteArray, button);
        QFETCH(CModalAnswer::Handler, answer);
        QStringList listRows;
        m_page->ClickItem("Gate");
        m_page->Press(button, [&](QWidget* pDialog) {
            // Deletes the group whose map is being edited. The rows are read after that, so the
            // comparison below shows whether the late answer still writes anything.
            m_page->Run("delete group 1 thread=true");
            m_page->Settle();
            listRows = AllRows();
            answer(pDialog);
        });
        m_page->Settle();
        // Dock belongs to the other map, to which the page has moved on.
        QCOMPARE(m_page->Items(), QStringList("Dock"));
        QCOMPARE(AllRows(), listRows);
        QVERIFY(Log().isEmpty());
    }

    void noHotZoneLeadsToAMapDeletedUnderTheDialog_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("add") << QByteArray("m_pBtnAddHotRegion");
        QTest::newRow("re-bind") << QByteArray("m_pBtnModify");
    }

    void noHotZoneLeadsToAMapDeletedUnderTheDialog()
    {
        QFETCH(QByteArray, button);
        m_page->AddEmap(3, "Shed");
        m_page->Open();
        m_page->ToggleMode();
        // Needed for the re-bind row, which modifies the selected zone; the add row does not
        // depend on it.
        m_page->ClickItem("To depot");
        m_page->Press(button, [this](QWidget* pDialog) {
            m_page->Run("delete group 3");
            m_page->Settle();
            // The open dialog still offers Shed although its map is gone, so the choice has to be
            // checked again when it is confirmed.
            ChooseElements({"Shed"})(pDialog);
        });
        m_page->Settle();
        QCOMPARE(QueryFile("SELECT AssociatedEMapID FROM HotZone;"), QStringList("2"));
        QCOMPARE(m_page->Items(), QStringList({"Entrance", "Gate", "Lobby", "To depot"}));
        QVERIFY(Log().isEmpty());
    }

    void pageDestroyedUnderADialog_data() { refusedWriteChangesNothing_data(); }

    void pageDestroyedUnderADialog()
    {
        QFETCH(QByteArray, button);
        const QStringList listRows = AllRows();
        m_page->ClickItem("Gate");
        // The handler destroys the page and gives no answer. The code that opened the dialog then
        // goes on without its page, and must neither use it nor write to the database.
        m_page->Press(button, [this](QWidget*) { m_page->Close(); });
        QCOMPARE(AllRows(), listRows);
    }

private:
    // QtTest runs all tests on one object, so the page is held as an optional that init fills and
    // cleanup empties, which gives each test a page of its own.
    std::optional<CMapPageFixture> m_page;
};

QTEST_MAIN(MapEditingTest)
#include "MapEditingTest.moc"
