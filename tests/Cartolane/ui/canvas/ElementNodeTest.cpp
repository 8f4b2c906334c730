/*
 * Checks how hot spots and hot zones look and react on a loaded map. A test builds its own canvas,
 * adds items in view mode, switches them to edit mode where needed, and then compares signals
 * caught by spies, menu texts or grabbed images. Positions are in the map's units while items keep
 * their size in the view, so many expected numbers contain half the item's size divided by the
 * zoom. Alarm texts are read from the list behind an item's badge, commands from its context menu.
 */
#include "CanvasFixture.h"

#include "Cartolane/ui/canvas/ElementIcons.h"

#include <QtTest>

using namespace Cartolane;
using Test::CCanvasFixture;

Q_DECLARE_METATYPE(Cartolane::ElementType)

namespace {

// Points inside the item that hit its alarm badge. They lie away from the centre, where a click
// means the item itself: (200, 75) in a hot spot of 400 by 150, (45, 40) in a zone of 90 by 80.
constexpr QPoint HotspotBadge(235, 25);
constexpr QPoint HotzoneBadge(75, 10);
// What an unused line of a zone's alarm list holds when the listener supplied the texts. With
// texts passed directly it is empty.
const QString Blanks(15, ' ');

// 88 by 120 is the size at which an item shows an alarm picture, so every pixel of the picture can
// be probed for its colour.
QPixmap Filled(const QColor& color)
{
    QPixmap pixmap(88, 120);
    pixmap.fill(color);
    return pixmap;
}

// Opens the alarm list with a click on the badge, then reads and closes it. "no menu" means that
// no list opened.
QString ReadAlarms(const CCanvasFixture& canvas, const QGraphicsItem* pItem)
{
    canvas.Click(canvas.At(pItem, pItem->type() == HotzoneItemType ? HotzoneBadge : HotspotBadge));
    return canvas.ReadMenu();
}

} // namespace

/// What the items do on the canvas; HotspotCommandsTest has what they ask of the site.
class ElementNodeTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsItsCentreThroughZooms_data()
    {
        QTest::addColumn<QPointF>("stored");
        QTest::newRow("anywhere") << QPointF(105, 333);
        // QGraphicsItem ignores a move to the position it already has, so nothing tells the item
        // that it was placed. Its centre must be known all the same.
        QTest::newRow("where a new item lies already") << QPointF(0, 0);
        QTest::newRow("negative") << QPointF(-15, -7);
    }

    void keepsItsCentreThroughZooms()
    {
        QFETCH(QPointF, stored);
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({1999, 1333}));
        const auto* pHotspot = canvas.Add<CHotspotNode>(stored);
        const auto* pZone = canvas.Add<CHotzoneNode>(stored);

        canvas.Map()->SetZoom(2);
        // The centre stays on its map point. It lies (200, 75) map units from the corner at zoom 1
        // but (100, 37.5) at zoom 2, so the corner moves by the difference. For the zone that is
        // (45, 40) less (22.5, 20).
        QCOMPARE(pHotspot->pos(), stored + QPointF(100, 37.5));
        QCOMPARE(pZone->pos(), stored + QPointF(22.5, 20));

        canvas.Map()->SetZoom(0.3);
        canvas.Map()->SetZoom(1);
        // The cast cuts towards zero, so even a drift from 105 to 104.999 would show, as 104.
        QCOMPARE(QPoint(int(pHotspot->x()), int(pHotspot->y())), stored.toPoint());
    }

    void isDraggedOnlyWhileEditingAndSavedOnce()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({1000, 1000}, 0.5));
        auto* pPlaced = canvas.Add<CHotspotNode>({});
        auto* pCleared = canvas.Add<CHotspotNode>({});
        auto* pMoved = canvas.Add<CHotspotNode>({100, 400});
        pMoved->SetID(3);
        QSignalSpy placedWrites(pPlaced, &CHotspotNode::SignalWriteCameraPosToDB);
        QSignalSpy clearedWrites(pCleared, &CHotspotNode::SignalWriteCameraPosToDB);
        QSignalSpy writes(pMoved, &CHotspotNode::SignalWriteCameraPosToDB);
        // Placing an item from code is no move to be saved, even with position saving on.
        pPlaced->Place({5, 5});
        pCleared->setPos(5, 5);
        // Clearing right after a move has to drop a write that is still due.
        pCleared->Clear();

        // In view mode the item stays where it is.
        canvas.Drag(canvas.IconOf(pMoved), {0, 0});
        QCOMPARE(pMoved->pos(), QPointF(100, 400));
        pMoved->SetEditMode(true);
        canvas.Drag(canvas.IconOf(pMoved), canvas.IconOf(pMoved) + QPoint(10, 20));
        // Goes far beyond the map's right edge to reach the limit.
        canvas.Drag(canvas.IconOf(pMoved), canvas.IconOf(pMoved) + QPoint(900, 0));

        QTRY_COMPARE(writes.size(), 1);
        // At zoom 0.5 the drag by (10, 20) makes (20, 40) map units, from (100, 400) to (120,
        // 440). The next one stops at x = 600, where the centre, 200 / 0.5 = 400 units further
        // right, lies on the map's edge at 1000. Both drags end in one write of the last position.
        QCOMPARE(writes.first(), QVariantList({3, 600.0, 440.0}));
        // The wait for the write above has also given these two items time to write.
        QVERIFY(placedWrites.isEmpty());
        QVERIFY(clearedWrites.isEmpty());
    }

    void clicksDependOnTheMode()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        auto* pZone = canvas.Add<CHotzoneNode>({100, 100});
        pZone->SetID(2);
        QSignalSpy clicks(pZone, &CHotzoneNode::SignalClicked);
        QSignalSpy doubleClicks(pZone, &CHotzoneNode::SignalDBClicked);
        QSignalSpy links(pZone, &CHotzoneNode::SignalGotoLinkMap);

        canvas.Click(canvas.IconOf(pZone), Qt::ControlModifier);
        // In view mode the second value stays false in spite of Ctrl, and the click follows the
        // link. In edit mode the value reports Ctrl and no link is followed.
        QCOMPARE(clicks.last(), QVariantList({2, false, false}));
        QCOMPARE(links.size(), 1);

        pZone->SetEditMode(true);
        canvas.DoubleClick(canvas.IconOf(pZone), Qt::ControlModifier);
        QCOMPARE(clicks.last(), QVariantList({2, true, false}));
        // With Ctrl held, a double click in edit mode does not count as one.
        QCOMPARE(doubleClicks.size(), 0);
        canvas.DoubleClick(canvas.IconOf(pZone));
        QCOMPARE(doubleClicks.size(), 1);
        QCOMPARE(links.size(), 1);
    }

    void theClickAfterAMenuReachesItsOwnItem()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        const auto* pZone = canvas.Add<CHotzoneNode>({100, 300});
        const auto* pDoor = canvas.AddHotspot(ElementType::Door, 1);
        QSignalSpy links(pZone, &CHotzoneNode::SignalGotoLinkMap);
        QSignalSpy doorClicks(pDoor, &CHotspotNode::SignalClicked);

        // The release goes to the menu.
        QTest::mousePress(canvas.view.GetGraphicsView()->viewport(), Qt::RightButton, {},
                          canvas.IconOf(pZone));
        canvas.AskForMenu(canvas.IconOf(pZone));
        QCOMPARE(canvas.ReadMenu(), "Go to map|(Clear Alarm)");

        // The zone had a press without a release and could still hold the mouse. It has to let go,
        // or this click would follow its link instead of reaching the door.
        canvas.Click(canvas.IconOf(pDoor));
        QCOMPARE(links.size(), 0);
        QCOMPARE(doorClicks.size(), 1);
    }

    void aDoubleClickOnAZoneDoesNothingOnTheNextMap()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        const auto* pCamera = canvas.AddHotspot(ElementType::Camera, 1);
        // Half the zone's size is (45, 40), so its centre falls on the camera's icon and both are
        // hit at the same point.
        auto* pZone = canvas.Add<CHotzoneNode>(canvas.IconOf(pCamera) - QPoint(45, 40));
        // The first click of the double click already follows the link. The zone is gone and the
        // map is loaded anew before the double click event comes, which then finds the camera
        // under the mouse.
        connect(pZone, &CHotzoneNode::SignalGotoLinkMap, [&] {
            pZone->Clear();
            canvas.Load();
        });
        int nPreviews = 0;
        connect(pCamera, &CHotspotNode::SignalOpenPreview, [&] { ++nPreviews; });

        canvas.DoubleClick(canvas.IconOf(pZone));
        QVERIFY(!pZone->isVisible());
        QCOMPARE(nPreviews, 0);
        // A double click that begins on the camera does open the preview.
        canvas.DoubleClick(canvas.IconOf(pCamera));
        QCOMPARE(nPreviews, 1);
    }

    void anIconWinsOverItsNeighboursBlankPart()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        const auto* pBelow = canvas.Add<CHotspotNode>({100, 100});
        // The two rectangles overlap. The lower icon at (300, 175) lies inside the upper item,
        // which is blank there.
        const auto* pOnTop = canvas.Add<CHotspotNode>({170, 100});
        QSignalSpy belowClicks(pBelow, &CHotspotNode::SignalClicked);
        QSignalSpy topClicks(pOnTop, &CHotspotNode::SignalClicked);

        canvas.Click(canvas.IconOf(pBelow));
        QCOMPARE(belowClicks.size(), 1);
        canvas.Click(canvas.IconOf(pOnTop));
        // The point (335, 175) is inside both items but still on the upper one's icon, so the
        // upper one gets it.
        canvas.Click(canvas.IconOf(pOnTop) + QPoint(-35, 0));
        QCOMPARE(topClicks.size(), 2);
    }

    void offersItsMenu_data()
    {
        QTest::addColumn<ElementType>("type");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("menu");

        // The alarm entries are disabled while there is no alarm. An alarm output has none of
        // them, and a zone lacks the history.
        QTest::newRow("camera") << ElementType::Camera << ""
                                << "Preview|-|(Show Alarm History)|(Clear Alarm)";
        QTest::newRow("input") << ElementType::AlarmInput << "alarm"
                               << "-|Show Alarm History|Clear Alarm";
        QTest::newRow("region") << ElementType::Region << ""
                                << "-|(Show Alarm History)|(Clear Alarm)";
        QTest::newRow("door")
            << ElementType::Door << "alarm"
            << "Open Door|Close Door|Always Open|Always Close|-|Show Alarm History|Clear Alarm";
        QTest::newRow("output") << ElementType::AlarmOutput << ""
                                << "Open|Close";
        QTest::newRow("zone") << ElementType::Hotzone << ""
                              << "Go to map|(Clear Alarm)";
        QTest::newRow("editing") << ElementType::Camera << "edit"
                                 << "no menu";
        QTest::newRow("selected") << ElementType::Hotzone << "edit selected"
                                  << "Modify|Delete";
        QTest::newRow("one of several") << ElementType::Door << "edit selected several"
                                        << "Delete";
    }

    void offersItsMenu()
    {
        QFETCH(ElementType, type);
        QFETCH(QString, state);
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CEMapElementNode* pNode = nullptr;
        if (type == ElementType::Hotzone) {
            pNode = canvas.Add<CHotzoneNode>({100, 100});
        } else {
            CHotspotNode* pHotspot = canvas.AddHotspot(type, 1);
            if (state == "alarm")
                pHotspot->UpdateAlarmDisplay({"text"});
            pNode = pHotspot;
        }
        // "alarm" is compared as a whole, these three words are looked for within the state. "edit
        // selected several" therefore sets all three flags, and the entry for modifying
        // disappears.
        pNode->SetEditMode(state.contains("edit"));
        pNode->SetHighlight(state.contains("selected"));
        pNode->SetMultiSelected(state.contains("several"));

        canvas.AskForMenu(canvas.IconOf(pNode));

        QTEST(canvas.ReadMenu(), "menu");
    }

    void hotspotListsItsNewestAlarmsAndBlinks()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(ElementType::Camera, 1);
        const QImage calm = canvas.Grab();

        pNode->UpdateAlarmDisplay({"t1", "t2", "t3", "t4", "R&D"});
        // The newest text comes last in the list passed and first in the menu, which holds three.
        // The & is doubled because a menu takes a single one as the mark of a shortcut.
        QCOMPARE(ReadAlarms(canvas, pNode), "!R&&D|!t4|!t3");
        // An item in alarm is raised above its neighbours, and falls back to 0 when the alarm
        // ends.
        QCOMPARE(pNode->zValue(), 1.0);
        const QImage firstPhase = canvas.Grab();
        QVERIFY(firstPhase != calm);
        // Waits for the other phase of the blinking.
        QTRY_VERIFY(canvas.Grab() != firstPhase);

        canvas.Click(canvas.IconOf(pNode));
        QCOMPARE(canvas.ReadMenu(), "no menu");
        canvas.Click(canvas.At(pNode, HotspotBadge));
        // The list is open during the update and has to follow it, still with its three lines.
        pNode->UpdateAlarmDisplay({"t1"});
        QCOMPARE(canvas.ReadMenu(), "!t1||");

        canvas.Click(canvas.At(pNode, HotspotBadge));
        // With the last alarm gone, the open list closes by itself.
        pNode->UpdateAlarmDisplay({});
        QCOMPARE(canvas.ReadMenu(), "no menu");
        QVERIFY(!pNode->IsBlinking());
        QCOMPARE(pNode->zValue(), 0.0);
        QCOMPARE(canvas.Grab(), calm);
    }

    void picturesEndWithTheirAlarm()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(ElementType::Camera, 1);
        const auto colorAt = [&](int iX, int iY) {
            return canvas.Grab().pixelColor(canvas.At(pNode, {iX, iY}));
        };
        // What the window really shows, stale pixels included, as opposed to a fresh rendering.
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.view));
        const auto shownAt = [&](int iX, int iY) {
            const QPoint pt =
                canvas.view.GetGraphicsView()->mapTo(&canvas.view, canvas.At(pNode, {iX, iY}));
            return canvas.view.screen()->grabWindow(canvas.view.winId()).toImage().pixelColor(pt);
        };

        pNode->UpdateAlarmDisplay({"face"}, true, Filled(Qt::red), Filled(Qt::blue));
        // Brings no pictures, so those of the first update have to stay.
        pNode->UpdateAlarmDisplay({"face", "motion"});
        QVERIFY(pNode->boundingRect().contains(QRectF(223, 40, 88, 120)));
        QVERIFY(pNode->boundingRect().contains(QRectF(311, 40, 88, 120)));
        // The pictures stand side by side at x from 223 to 310 and from 311 to 398, both at y from
        // 40 to 159. Three probes take corner pixels, the fourth lies just below the second
        // picture.
        QCOMPARE(colorAt(310, 40), QColor(Qt::red));
        QCOMPARE(colorAt(223, 159), QColor(Qt::red));
        QCOMPARE(colorAt(398, 159), QColor(Qt::blue));
        QCOMPARE(colorAt(311, 160), QColor(Qt::black));
        QTRY_COMPARE(shownAt(398, 159), QColor(Qt::blue));
        // The pictures do not move the item's centre.
        canvas.Map()->SetZoom(2);
        // Reckoned with the height of 150 without pictures: 100 + 75 - 37.5 = 137.5. The 160 they
        // reach down to would give 140.
        QCOMPARE(pNode->pos(), QPointF(200, 137.5));
        canvas.Map()->SetZoom(1);

        pNode->ClearAlarm();
        // The rows from 150 to 159 lie outside the rectangle that is left. The item must have them
        // repainted as it shrinks, or the pictures' lower edge would stay on the screen.
        QTRY_COMPARE(shownAt(398, 159), QColor(Qt::black));
        QCOMPARE(shownAt(223, 155), QColor(Qt::black));
        QCOMPARE(pNode->boundingRect(), QRectF(0, 0, 400, 150));
        // The next alarm must not bring the old pictures back.
        pNode->UpdateAlarmDisplay({"motion"});
        QCOMPARE(colorAt(310, 40), QColor(Qt::black));
    }

    void aClearedItemKeepsNothingOfItsElement()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(ElementType::Door, 1);
        const QImage calm = canvas.Grab();
        pNode->SetHighlight(true);
        pNode->SetAlarmEventType(500);
        pNode->UpdateAlarmDisplay({"face"}, true, Filled(Qt::red), Filled(Qt::blue));
        canvas.AskForMenu(canvas.IconOf(pNode));
        QVERIFY(canvas.OpenMenu());

        pNode->Clear();
        // Clearing hides the item, so it is shown again to see whether anything of the alarm is
        // still drawn.
        pNode->show();

        QVERIFY(!canvas.OpenMenu());
        QVERIFY(!pNode->IsBlinking());
        QCOMPARE(pNode->GetAlarmEventType(), 0);
        QCOMPARE(pNode->zValue(), 0.0);
        QCOMPARE(canvas.Grab(), calm);
    }

    void showsEveryChangeOfItsLook()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(ElementType::Door, 1);
        QImage last = canvas.Grab();
        // exchange answers the previous picture and stores the new one. The right side refers to
        // the variable itself, so the comparison sees the new picture there.
        const auto changed = [&] { return std::exchange(last, canvas.Grab()) != last; };

        for (const int iCode : {IconCode::DoorClosed, IconCode::DoorOpen,
                                IconCode::DoorAlwaysClosed, IconCode::DoorAlwaysOpen}) {
            pNode->SetIconIndex(iCode);
            QVERIFY(changed());
        }
        // An icon of a hot zone is none that a door can show, so the drawing stays as it is.
        pNode->SetIconIndex(IconCode::HotzoneA);
        QVERIFY(!changed());
        pNode->SetColor(Qt::red);
        QVERIFY(changed());

        pNode->SetName(QString(64, 'W'));
        QVERIFY(changed());
        // The item begins at x = 100. The strip to its left has to stay bare map, so even a name
        // of 64 wide letters must not run out of the item.
        const QRect rcLeftOfItem(0, 0, 100, 300);
        QImage bare(rcLeftOfItem.size(), last.format());
        bare.fill(Qt::black);
        QCOMPARE(last.copy(rcLeftOfItem), bare);
    }

    void hotzoneKeepsEndedTextsWithoutIcon()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        auto* pZone = canvas.Add<CHotzoneNode>({100, 100});
        QSignalSpy links(pZone, &CHotzoneNode::SignalGotoLinkMap);
        const auto show = [&](const QList<QString>& listTexts) {
            pZone->UpdateAlarmDisplay(listTexts);
            return ReadAlarms(canvas, pZone);
        };

        QCOMPARE(show({"T1"}), "!T1||");
        QCOMPARE(show({"T1", "T2"}), "!T2|!T1|");
        // T2 has ended. It keeps its place in the list but loses its icon.
        QCOMPARE(show({"T1"}), "T2|!T1|");
        // T3 is new and goes to the top. With it T2 has its icon again, though it is not among the
        // texts passed.
        QCOMPARE(show({"T1", "T3"}), "!T3|!T2|!T1");
        // The list holds three, so T1, the oldest, drops out.
        QCOMPARE(show({"T4"}), "!T4|!T3|!T2");
        QCOMPARE(show({}), "no menu");
        QVERIFY(!pZone->IsBlinking());
        // The badge opens the list and does not follow the link, as a view mode click on the
        // zone's icon does.
        QVERIFY(links.isEmpty());
    }

    void hotzoneFollowsItsListener()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        auto* pZone = canvas.Add<CHotzoneNode>({100, 100});
        // The zone's record comes first, then the alarm under the same ID, which is the one Add
        // gave to the item.
        CHotzoneAlarmListener::Instance()->AddHotzoneRecord(canvas.OwnID);
        CHotzoneAlarmListener::Instance()->AddAlarm(canvas.OwnID, 1, "Gate_Alarm");

        pZone->SyncAlarmState();
        QVERIFY(pZone->IsBlinking());
        QCOMPARE(ReadAlarms(canvas, pZone), "!Gate_Alarm|" + Blanks + '|' + Blanks);

        // Clearing has to reach the listener as well. Otherwise the next synchronisation would
        // bring the alarm back.
        pZone->ClearAlarm();
        pZone->SyncAlarmState();
        QVERIFY(!pZone->IsBlinking());
    }
};

QTEST_MAIN(ElementNodeTest)
#include "ElementNodeTest.moc"
