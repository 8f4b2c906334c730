/*
 * Drives a map page through its real widgets and checks the outcome twice: in what the page shows
 * and in the rows of the database file. A fixture with two maps is built before every test
 * function and data row, so no test depends on another. Tests usually prepare data first, then
 * open the page, then click, drag or run text commands that stand for the host's changes. Results
 * that may arrive late are polled with the QTRY macros, while plain QCOMPARE and QVERIFY demand
 * them at once.
 */
#include "Cartolane/ui/page/ElectronicMap.h"
#include "Strativa/PublicClientController.h"
#include "support/DatabaseFile.h"
#include "support/MapPageFixture.h"

#include <QAbstractItemView>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTreeView>
#include <QtTest>

using namespace Cartolane;
using namespace Test;

namespace {

// Item names of the first map, in the order Items() returns them; the comparisons are exact, so
// order counts. The last one is a hot zone that leads to the second map.
const QStringList FloorItems{"Entrance", "Gate", "Lobby", "To depot"};
const QStringList DepotItems{"Dock"};

// Returns one string per row, columns joined by "|", map rows before hot spots and hot zones.
// Callers rely on that order: with two maps, mid(2) leaves just the spots and zones, and mid(1)
// drops only the first map's row.
QStringList StoredLayout()
{
    return QueryFile("SELECT ID, Scale, ViewXPos, ViewYPos FROM Emap;")
           + QueryFile("SELECT Name, XPos, YPos FROM HotSpot;")
           + QueryFile("SELECT Name, XPos, YPos FROM HotZone;");
}

/// The path above the tree, as the operator reads it.
QString TreePath(const CMapPageDriver& page)
{
    return page.Child<QLabel>("m_pLocationViewWidget")->toolTip();
}

} // namespace

/// Showing maps, moving between them, and the two modes.
class MapPageTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row too, so rows of one table don't see each other's
    // changes.
    void init()
    {
        m_page.emplace();
        m_page->AddTwoMaps();
    }

    void cleanup() { m_page.reset(); }

    // CreatePage() is not called here, so every call has to cope with a page that doesn't exist
    // yet.
    void componentWithoutPageDoesNothing()
    {
        CEmapUIInterface component(m_page->Groups());
        component.HideHistoryFrame();
        component.ApplyEditRight();
        component.ClosePreviewsAndPlayback();
        component.ClosePreviewsOnExit();
        QVERIFY(!component.CloseAllPreviews() && !component.GetPageWidget());
    }

    void showsTheHostItsNamesAndIcons()
    {
        const CEmapUIInterface component(m_page->Groups());
        QCOMPARE(component.GetComponentKey(), "Cartolane");
        QCOMPARE((QStringList{component.GetComponentName(), component.GetControlPanelName(),
                              component.GetMenuText()}),
                 (QStringList{"Emap View", "Emap View", "Emap View"}));
        QVERIFY(component.GetDescription().startsWith("Add, modify, delete"));
        for (const QPixmap& icon : {component.GetControlPanelIcon(), component.GetNavigationIcon(),
                                    component.GetMenuIcon()})
            QVERIFY(!icon.isNull());
        QVERIFY(component.QueryEnabled() && component.GetExtraInfo().isEmpty());
    }

    void followsHotZoneAndReturnsWithoutChangingTheLayout()
    {
        m_page->Open();
        QVERIFY(!m_page->IsEditing() && !m_page->CanPress("m_BtnParentViewMap"));
        QCOMPARE(m_page->Items(), FloorItems);
        // The two map rows are cut off because zoom and pan may be stored when a map is left;
        // spots and zones must stay as they were.
        const QStringList listElements = StoredLayout().mid(2);

        m_page->ClickItem("To depot");
        QCOMPARE(m_page->CurrentRow(), "Warehouse/Depot");
        QCOMPARE(m_page->Items(), DepotItems);
        m_page->Press("m_BtnParentViewMap");
        QCOMPARE(m_page->Items(), FloorItems);

        // Annex has no map, so a map can be added to it and the bottom bar is hidden.
        m_page->ClickRow("Annex");
        QVERIFY(m_page->CanPress("m_pBtnAddMap") && !m_page->Child("frameBottom")->isVisible());
        QCOMPARE(StoredLayout().mid(2), listElements);
    }

    // bLastOpen is the expected state of the last pressed group. All groups start expanded, so a
    // press on an arrow or a double-click should leave it closed, and a single click on the name
    // should leave it open.
    void aPressShowsThePressedGroup_data()
    {
        QTest::addColumn<QStringList>("listPressed");
        QTest::addColumn<bool>("bOnArrow");
        QTest::addColumn<bool>("bQuick");
        QTest::addColumn<QStringList>("listItems");
        QTest::addColumn<bool>("bLastOpen");
        // Closing the last group, or showing the bar again, moves the rows under the pointer.
        QTest::newRow("arrow of the last open group at the end")
            << QStringList{"Annex"} << true << false << QStringList() << false;
        QTest::newRow("group with a map right after one without")
            << QStringList{"Annex", "Warehouse"} << false << false << DepotItems << true;
        // Qt takes a second click within its time for a double-click, wherever the rows went.
        QTest::newRow("quick second arrow after the rows slid")
            << QStringList{"Annex", "Warehouse"} << true << true << DepotItems << false;
        QTest::newRow("double-click on one group")
            << QStringList{"Warehouse", "Warehouse"} << false << true << DepotItems << false;
    }

    void aPressShowsThePressedGroup()
    {
        QFETCH(QStringList, listPressed);
        QFETCH(bool, bOnArrow);
        QFETCH(bool, bQuick);
        QFETCH(QStringList, listItems);
        QFETCH(bool, bLastOpen);
        // Gives Annex a child; without one it would have no arrow to press.
        m_page->Run("add camera 7 Shed device=1 group=3");
        m_page->Open({900, 400});
        auto* pTree = m_page->Child<QTreeView>("m_pGroupsTree");
        pTree->expandAll();
        m_page->Settle();
        // At the end of the scroll range, closing a group shortens the content and makes the
        // remaining rows slide, which is the case under test.
        pTree->scrollToBottom();
        const int iTreeHeight = pTree->height();

        // With no events handled in between, as on a busy window.
        for (int i = 0; i < listPressed.size(); ++i) {
            // The rectangle is read again for each press, since the press before may have moved
            // the rows.
            const QRect rcRow = pTree->visualRect(m_page->Row(listPressed[i]));
            // visualRect() starts to the right of the branch area, so the arrow lies half an
            // indentation further left: with a left edge of 40 and an indentation of 20, at x =
            // 30.
            const QPoint ptArrow(rcRow.left() - pTree->indentation() / 2, rcRow.center().y());
            const QPoint pt = bOnArrow ? ptArrow : rcRow.center();
            // Only the second press of a pair becomes a double-click. It takes the place of an
            // ordinary press, so a release has to follow it.
            if (bQuick && i % 2 == 1) {
                QTest::mouseDClick(pTree->viewport(), Qt::LeftButton, {}, pt);
                QTest::mouseRelease(pTree->viewport(), Qt::LeftButton, {}, pt);
            } else {
                QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, pt);
            }
        }
        m_page->Settle();
        QCOMPARE(m_page->CurrentRow(), listPressed.last());
        QCOMPARE(TreePath(*m_page), listPressed.last());
        QCOMPARE(m_page->Items(), listItems);
        QCOMPARE(pTree->isExpanded(m_page->Row(listPressed.last())), bLastOpen);
        // The bar may come and go during the presses, but the tree must end with the height it had
        // before them.
        QCOMPARE(pTree->height(), iTreeHeight);
    }

    void newMapReachesTheScreenAfterAPartialPaint()
    {
        m_page->Picture("map/depot.bmp", {400, 300});
        m_page->Open();
        QWidget* pPage = m_page->Component().GetPageWidget();
        QVERIFY(QTest::qWaitForWindowExposed(pPage));
        QWidget* pViewport = m_page->View()->GetGraphicsView()->viewport();
        const QPoint ptOnFloorOnly = pViewport->mapTo(pPage, {200, 150});
        // Reads the pixel from the screen. QWidget::grab() would render the page anew and so hide
        // an area that was never repainted.
        const auto onScreen = [&] {
            return pPage->screen()->grabWindow(pPage->winId()).toImage().pixelColor(ptOnFloorOnly);
        };
        QTRY_COMPARE(onScreen(), QColor(Qt::darkGray));

        // Selects the row without a mouse event, then paints a single pixel at once. That small
        // paint must not use up the pending update of the whole view, or the old map would stay on
        // screen.
        m_page->Child<QAbstractItemView>("m_pGroupsTree")->setCurrentIndex(m_page->Row("Depot"));
        pViewport->repaint(0, 0, 1, 1);
        QTRY_VERIFY(onScreen() != Qt::darkGray);
    }

    void storesZoomPanAndMovesOfTheMapThatIsLeft()
    {
        m_page->Open();
        m_page->ToggleMode();
        m_page->DragItem("Gate", {30, 20});
        // The map is still shown here, so a move is stored by itself and not just when the map is
        // left; the write may come later, hence the polling.
        QTRY_COMPARE(QueryFile("SELECT XPos, YPos FROM HotSpot WHERE ID = 1;").value(0), "30|70");
        m_page->DragItem("To depot", {-30, 20});
        QTRY_COMPARE(QueryFile("SELECT XPos, YPos FROM HotZone;").value(0), "470|370");

        m_page->Child<QSlider>("m_pSliderMapSize")->setValue(100);
        m_page->View()->GetMapNode()->setPos(-120, -80);
        m_page->DragItem("Gate", {-20, 0});
        // Leaving the map must store what is still pending: the zoom, the pan and the last drag.
        // The row "1|2.0|-120|-80" reads as map 1, scale 2.0 for slider value 100, and the pan set
        // above.
        m_page->ClickRow("Warehouse");
        QCOMPARE(StoredLayout().value(0), "1|2.0|-120|-80");
        // Hot spot 4 is Dock on the other map. It keeps 100|100, and that map opens with its own
        // zoom of 1.0.
        QCOMPARE(QueryFile("SELECT XPos, YPos FROM HotSpot WHERE ID IN (1, 4);"),
                 QStringList({"120|107", "100|100"}));
        QCOMPARE(m_page->View()->GetZoomRatio(), 1.0);

        // At zoom 1.0 a drag of 5 pixels is 5 map units, so 100|100 becomes 105|105. Opening again
        // returns to the first map with its stored pan.
        m_page->DragItem("Dock", {5, 5});
        m_page->Open();
        QCOMPARE(m_page->View()->GetMapNode()->pos(), QPointF(-120, -80));
        QCOMPARE(QueryFile("SELECT XPos, YPos FROM HotSpot WHERE ID = 4;").value(0), "105|105");
    }

    // QByteArray() is null and stands for no file, while QByteArray("") is not null and gives a
    // file of zero bytes. The last row is only a header that announces 30000 x 30000 = 900 million
    // pixels, with no pixel data behind it.
    void badPictureLeavesTheLayoutAndCanBeRepaired_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("damaged") << QByteArray("\xff\xd8\xff\xe0 no picture");
        QTest::newRow("huge") << QByteArray("P5 30000 30000 255\n");
    }

    void badPictureLeavesTheLayoutAndCanBeRepaired()
    {
        QFETCH(QByteArray, content);
        const QString strPath = m_page->Path("map/depot.bmp");
        // The good picture goes first, so a null content leaves no file at all and the other rows
        // write a new one.
        QVERIFY(QFile::remove(strPath));
        QVERIFY(content.isNull() || WriteBytes(strPath.toStdString(), 0, content));
        CEmapMgrInterface::WriteScaleToDB(1, 0.6);
        m_page->Open();
        // Taken after opening, and without the first map's row, whose values may change when it is
        // left. The row of the map with the bad picture is kept in the comparison.
        const QStringList listLayout = StoredLayout().mid(1);

        // Enters the bad map, leaves it and enters it again. Leaving is when zoom and pan are
        // stored, so values from a picture that never loaded would show up in the layout here.
        for (const char* pGroup : {"Warehouse", "Office", "Warehouse"})
            m_page->ClickRow(pGroup);
        QVERIFY(m_page->Child("m_pLabelWarnInfo")->isVisible());
        QVERIFY(m_page->CanPress("m_pBtnRemoveMap"));
        for (const char* pButton : {"m_pBtnAddMap", "m_pBtnAddHotRegion", "m_pBtnRemove"})
            QVERIFY2(!m_page->CanPress(pButton), pButton);
        QCOMPARE(StoredLayout().mid(1), listLayout);

        // A new picture brings the map back with its items: Dock stands at its stored 100|100.
        m_page->Press("m_pBtnModifyMap", EnterMap({}, m_page->Picture("new.bmp")));
        QTRY_COMPARE(m_page->Items(), DepotItems);
        QCOMPARE(m_page->Item("Dock")->pos(), QPointF(100, 100));
    }

    void editingNeedsTheRight()
    {
        m_page->Open();
        m_page->Run("deny edit-map");
        m_page->ToggleMode();
        QVERIFY(!m_page->IsEditing() && m_page->CanPress("m_PBtnShowHistory"));
        QCOMPARE(Journal::Messages().size(), 1);

        m_page->Run("allow edit-map");
        m_page->ToggleMode();
        QCOMPARE(QueryFile("SELECT IsLockScale FROM Emap WHERE ID = 1;").value(0), "0");
        // The right is withdrawn while edit mode is on. The page stays in that mode, so each
        // action has to check the right itself.
        m_page->Run("deny edit-map");
        m_page->Drop("Yard", {300, 300});
        m_page->ClickItem("Gate");
        for (const char* pButton : {"m_pBtnModifyMap", "m_pBtnRemoveMap", "m_pBtnAddCameraHotspot",
                                    "m_pBtnModify", "m_pBtnRemove"})
            m_page->Press(pButton);
        // One message from the refused toggle, one from the drop and five from the buttons make 7;
        // selecting Gate needs no right. None of the refused actions may leave a log entry.
        QCOMPARE(Journal::Messages().size(), 7);
        QVERIFY(Journal::LogTypes().isEmpty());

        // Applying the lost right ends edit mode, locks the scale again and does so without a
        // message, so the count stays at 7.
        m_page->Component().ApplyEditRight();
        QVERIFY(!m_page->IsEditing() && !m_page->Node("Gate")->IsEditMode());
        QCOMPARE(QueryFile("SELECT IsLockScale FROM Emap WHERE ID = 1;").value(0), "1");
        QCOMPARE(Journal::Messages().size(), 7);
    }

    void groupAddedToAnEmptyTreeIsNotEditable()
    {
        // Replaces the fixture from init() with one that has no groups.
        m_page.emplace("{}");
        m_page->Open();
        QVERIFY(!m_page->CanPress("m_pBtnAddMap"));
        m_page->Run("add group 1 Late");
        m_page->Settle();
        m_page->ClickRow("Late");
        QVERIFY(!m_page->IsEditing() && m_page->CanPress("m_pBtnAddMap"));
    }

    void hostsSelectionBeforeTheFirstShowOpensViewMode()
    {
        // A second component on the same groups: its page exists but has not been shown when the
        // host selects. Index 1 leads to Entrance; it is not a camera number, as camera 1 is Gate.
        CEmapUIInterface component(m_page->Groups());
        component.CreatePage();
        Strativa::ClientController()->SetGroupTreeSelectIndex(1, true);
        component.GetPageWidget()->show();
        const CMapPageDriver page(component.GetPageWidget());
        QCOMPARE(page.CurrentRow(), "Office/Entrance");
        QVERIFY(!page.IsEditing());
    }

    void selectionFollowsTreeAndControlClicks()
    {
        m_page->Open();
        m_page->ToggleMode();
        QVERIFY(!m_page->CanPress("m_pBtnModify") && !m_page->CanPress("m_pBtnRemove"));
        m_page->ClickRow("Lobby");
        QCOMPARE(m_page->Selected(), "Lobby");

        // With Control held, a click adds an item and a second click takes it out: Lobby, then
        // Entrance and Gate join, then Gate leaves. The current row falls back to Entrance, which
        // is still selected.
        for (const char* pName : {"Entrance", "Gate", "Gate"})
            m_page->ClickItem(pName, Qt::ControlModifier);
        QCOMPARE(m_page->Selected(), "Entrance,Lobby");
        QCOMPARE(m_page->CurrentRow(), "Office/Entrance");
        QVERIFY(m_page->Node("Lobby")->IsMultiSelected());
        // Modify needs exactly one selected item, Remove at least one.
        QVERIFY(!m_page->CanPress("m_pBtnModify") && m_page->CanPress("m_pBtnRemove"));
        // The press that opens the menu to delete them all leaves them selected.
        const auto* pView = m_page->Child<QGraphicsView>("m_pViewMap");
        const QGraphicsItem* pLobby = m_page->Item("Lobby");
        const QPoint ptLobby =
            pView->mapFromScene(pLobby->scenePos() + pLobby->boundingRect().center());
        QTest::mousePress(pView->viewport(), Qt::RightButton, {}, ptLobby);
        QTest::mouseRelease(pView->viewport(), Qt::RightButton, {}, ptLobby);
        QCOMPARE(m_page->Selected(), "Entrance,Lobby");

        // A plain click replaces the whole selection; a Control click on the sole selected item
        // then empties it.
        m_page->ClickItem("To depot");
        QCOMPARE(m_page->Selected(), "To depot");
        m_page->ClickItem("To depot", Qt::ControlModifier);
        QVERIFY(!m_page->CanPress("m_pBtnModify") && !m_page->CanPress("m_pBtnRemove"));
    }

    void resourceOfTwoGroupsStaysOnTheShownMap()
    {
        // Camera 1 is now in both groups and has a hot spot on both maps. The click must pick its
        // row under Warehouse, since the row under Office would switch to the other map.
        m_page->Run("join camera 1 2");
        m_page->AddHotspot(2, HotSpotKind::Camera, 1, {"Gate again", 400, 300});
        m_page->Open();
        m_page->ClickRow("Warehouse");
        m_page->ClickItem("Gate again");
        QCOMPARE(m_page->CurrentRow(), "Warehouse/Gate");
        QCOMPARE(m_page->Selected(), "Gate again");
    }

    void searchWrapsAroundAndEnds()
    {
        // Words may come in any order and extra spaces don't matter, but case does: "gate" is not
        // found in "Gate".
        QVERIFY(CElectronicMap::MatchKeywords("2  gate", "North gate 2"));
        QVERIFY(!CElectronicMap::MatchKeywords("gate 2", "North Gate 2"));

        m_page->Run("add group 4 Empty");
        m_page->Open();
        auto* pSearch = m_page->Child<QLineEdit>("m_pSearchLineEdit");
        pSearch->setText("o");
        QCOMPARE(m_page->Selected(), "Lobby");
        // Return moves on from the current hit: from Lobby to Dock on the other map, then past the
        // end of the tree and back to Lobby.
        for (const char* pExpected : {"Dock", "Lobby"}) {
            QTest::keyClick(pSearch, Qt::Key_Return);
            QCOMPARE(m_page->Selected(), pExpected);
        }
        pSearch->setText("ob");
        QCOMPARE(m_page->Selected(), "Lobby");
        QCOMPARE(TreePath(*m_page), "Office > Lobby");
        // Nothing matches, so the old hit must not stay selected and the path is emptied.
        pSearch->setText("obx");
        QCOMPARE(m_page->Selected(), "");
        QCOMPARE(TreePath(*m_page), "");

        // From the row after a group without children.
        m_page->ClickRow("Empty");
        // No row holds this text, so the search has to stop after one round, and the current row
        // stays.
        pSearch->setText("nothing");
        QCOMPARE(m_page->CurrentRow(), "Empty");
    }

    void followsTheHostsDeletionsAndANewModel()
    {
        m_page->Run("add group 4 Last");
        // Group 4 gets the third map, and its zone "Down" leads to map 2, so deleting that map's
        // group affects a map that is still shown.
        m_page->AddEmap(4, "Roof", m_page->Picture("roof.bmp").toStdString());
        m_page->AddHotZone(3, 2, {"Down", 10, 10});
        m_page->Open();
        m_page->ClickRow("Gate");
        m_page->Run("delete camera 1 thread=true");
        QTRY_COMPARE(m_page->Items(), QStringList({"Entrance", "Lobby", "To depot"}));

        m_page->ClickRow("Last");
        // Creating the page again must keep the current row and the shown map.
        m_page->Component().CreatePage();
        QCOMPARE(m_page->CurrentRow(), "Last");
        QCOMPARE(m_page->Items(), QStringList("Down"));
        // The group behind "Down" goes, and the zone goes with it, while the shown map stays
        // current.
        m_page->Run("delete group 2 thread=true");
        QTRY_VERIFY(!m_page->Row("Warehouse").isValid() && m_page->Items().isEmpty());
        QCOMPARE(m_page->CurrentRow(), "Last");

        // Now the current group itself is deleted, and the page moves to Office. Its list lacks
        // Gate and "To depot", whose camera and target map were deleted above.
        m_page->Run("delete group 4");
        QTRY_COMPARE(m_page->Items(), QStringList({"Entrance", "Lobby"}));
        QCOMPARE(m_page->CurrentRow(), "Office");

        m_page->Run("delete group 1");
        m_page->Run("delete group 3");
        QTRY_COMPARE(m_page->CurrentRow(), "");
        QVERIFY(!m_page->View()->isVisible() && !m_page->CanPress("m_pBtnAddMap"));
    }

    void frameFollowsTheHost()
    {
        m_page->Run("set skin=blueskin");
        m_page->Open();
        QVERIFY(m_page->Child("m_EditPreviewCheckBox")->styleSheet().contains("rgb(0, 0, 0)"));
        m_page->Press("m_pBtnShrink");
        QVERIFY(!m_page->Child("m_pGroupsTree")->isVisible());

        // The host's selection has to reach the map even while the tree is hidden.
        Strativa::ClientController()->SetGroupTreeSelectIndex(1, true);
        QCOMPARE(m_page->Selected(), "Entrance");

        m_page->ToggleMode();
        // Deleting devices in edit mode must switch off the buttons for the kinds of hot spot that
        // no longer have a device.
        m_page->Run("delete device 2");
        m_page->Run("delete device 3");
        QTRY_VERIFY(!m_page->CanPress("m_pBtnAddAlarmRegion"));
        QTRY_VERIFY(!m_page->CanPress("m_pBtnAddDoorHotspot"));
    }

private:
    // Optional, so that init() can build it, cleanup() can destroy it, and a test can replace it
    // with other start data.
    std::optional<CMapPageFixture> m_page;
};

// Creates the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MapPageTest)
#include "MapPageTest.moc"
