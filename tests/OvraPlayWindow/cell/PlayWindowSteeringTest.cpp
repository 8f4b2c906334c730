/*
 * Steers cameras from the cell by mouse, wheel, touch and the PTZ panel, and checks which commands
 * reached the device, in order and with their channel. The rule behind many of the tests is that a
 * move started from here gets its stop, whatever happens in between, and that no stop is sent for
 * a move that was not. The rest covers what the cell does by itself, such as digital zoom and the
 * panorama, and the thermometry rules that are placed and deleted on the picture.
 */
#include "CellRig.h"

#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "Sarnic/PtzCode.h"
#include "ovraclient/OperationLog.h"
#include "support/Mouse.h"

#include <QToolTip>

using namespace Test;
using Action = LiveViewAction;
using Cell = CStreamPlayWindow;
using Mode = COnScreenPtzController::Mode;
using ovraclient::LogType;
namespace PtzCode = Sarnic::PtzCode;

class CPlayWindowSteeringTest : public QObject
{
    Q_OBJECT

    static constexpr QPoint LeftZone{30, 150};
    static constexpr QPoint Centre{200, 150};
    // Qt gives wheel turns in eighths of a degree, so 120 is one usual step of 15 degrees; a
    // negative value turns the other way.
    static constexpr QPoint Notch{0, 120};

    /// Such as "1: 23 start", with the channel first.
    static QStringList Moves()
    {
        QStringList listMoves;
        for (const QJsonObject& record : CellRig::Sent("ptz")) {
            listMoves << QString("%1: %2 %3")
                             .arg(record["channel"].toInt())
                             .arg(record["code"].toInt())
                             .arg(record["stop"].toBool() ? "stop" : "start");
        }
        return listMoves;
    }

    // The event goes to the window, and Qt finds the widget under the point. Callers pass
    // positions of the cell unconverted, which holds as long as the cell lies in the window's top
    // left corner.
    static void Click(CellRig& rig, const QPoint& pt)
    {
        QTest::mouseClick(rig.window.windowHandle(), Qt::LeftButton, {}, pt);
    }

    // Listens before the click so that an early answer is not missed, and waits until the cell's
    // data holds a rule, since the set command alone does not prove that. The local context ends
    // the connection before bArrived goes out of scope.
    static bool PlaceRule(CellRig& rig, const QPoint& pt)
    {
        bool bArrived = false;
        const QObject context;
        connect(rig.pCell->GetLiveManualThermometryData(),
                &CLiveManualThermometryData::SignalManualThermometryRect, &context,
                [&](const auto& mapRules) { bArrived = !mapRules.isEmpty(); });
        rig.Pick("PointThermoemtry");
        Click(rig, pt);
        return rig.WaitFor([&] { return bArrived; });
    }

    static int CountRules(const char* pAction)
    {
        return CellRig::Sent("thermometry", {{"action", pAction}}).size();
    }

private slots:
    // The other cell is selected, yet the clicks must steer the camera they land on, channel 1. A
    // click at the side starts on press and stops on release, and that stop carries code 21 rather
    // than 23. A click in the centre starts a move that outlasts it, and the second click ends it
    // with the same code. With no move left running, StopPreview has nothing to stop.
    void TheVideoSteersItsCameraAndTheCentreTogglesAutoPan()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Lobby, rig.pOther) && rig.Start(Cam::Gate));
        rig.pOther->SetSelected(true);
        rig.Item(Action::WindowPtz)->trigger();
        Click(rig, LeftZone);
        Click(rig, Centre);
        Click(rig, Centre);
        QCOMPARE(Moves(), QStringList({"1: 23 start", "1: 21 stop", "1: 29 start", "1: 29 stop"}));

        Journal::Clear();
        rig.pOther->SetSelected(true);
        rig.pCell->StopPreview();
        QCOMPARE(Moves(), QStringList());
    }

    void APressOnTheToolBarOnlySelects()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        rig.Item(Action::WindowPtz)->trigger();
        rig.Hover(QEvent::Enter);
        QSignalSpy selected(rig.pCell, &Cell::SignalPlayWindowSelected);
        QTest::mousePress(
            rig.pCell->findChild<OvraPlayWindow::CStreamPlayStateBarSupportTimeSlider*>(),
            Qt::LeftButton, {}, {200, 2});
        QVERIFY(!selected.isEmpty());
        QCOMPARE(Moves(), QStringList());
    }

    /// A stop that no press of ours asked for would halt a patrol or another operator's move.
    void AReleaseStopsOnlyTheMoveThatItsPressStarted()
    {
        using Bar = OvraPlayWindow::CStreamPlayStateBarSupportTimeSlider;
        // Walks along the middle row of the bar from the right and returns the first point that
        // lies on a button, or off one, as asked. A null point means that none was found, which
        // the loop below reports as a failure.
        const auto onBar = [](CellRig& rig, bool bOnControl) {
            const QWidget* pBar = rig.pCell->findChild<Bar*>();
            const QRect rcBar = pBar->geometry();
            for (int x = rcBar.right() - 1; x > rcBar.left(); --x) {
                const QPoint pt(x, rcBar.center().y());
                const bool bControl = qobject_cast<const QAbstractButton*>(
                    pBar->childAt(pBar->mapFrom(rig.pCell, pt)));
                if (bControl == bOnControl)
                    return pt;
            }
            return QPoint();
        };
        const struct
        {
            const char* pName;
            std::function<QPoint(CellRig&)> press;
            QStringList listMoves;
        } cases[] = {
            {"on the video", [](CellRig&) { return LeftZone; }, {"1: 23 start", "1: 21 stop"}},
            {"beside the picture, on its edge",
             [](CellRig&) { return QPoint(200, 5); },
             {"1: 21 start", "1: 21 stop"}},
            {"on a control of the bar", [&](CellRig& rig) { return onBar(rig, true); }, {}},
            {"on the empty bar", [&](CellRig& rig) { return onBar(rig, false); }, {}},
            {"in the idle cell beside",
             [](CellRig&) { return QPoint(CellRig::CellSize.width() + 30, 150); },
             {}},
        };
        for (const auto& which : cases) {
            CellRig rig;
            // In 16:9 the picture leaves a strip free above it, so the point (200, 5) lies in the
            // cell but beside the video. Such a press still steers.
            rig.pCell->SetDisplayScale(Cell::DisplayScale::Ratio16To9);
            QVERIFY(rig.Start(Cam::Gate));
            rig.Item(Action::WindowPtz)->trigger();
            rig.Hover(QEvent::Enter);
            const QPoint pt = which.press(rig);
            QVERIFY2(!pt.isNull(), which.pName);
            QTest::mousePress(rig.window.windowHandle(), Qt::LeftButton, {}, pt);
            QTest::mouseMove(rig.window.windowHandle(), pt + QPoint(0, 1));
            QTest::mouseRelease(rig.window.windowHandle(), Qt::LeftButton, {}, pt + QPoint(0, 1));
            // A release whose press went elsewhere, as when a double click opens the cell.
            QTest::mouseRelease(rig.pCell, Qt::LeftButton, {}, LeftZone);
            QVERIFY2(Moves() == which.listMoves,
                     qPrintable(which.pName + (": " + Moves().join(", "))));
        }
    }

    // Each event interrupts a press that is still held, by ending the preview, deleting the cell,
    // opening a menu or dialog, hiding the window or taking away the right. The last command must
    // be a stop, or the camera would go on turning, and the user is told nothing.
    void AHeldMoveEndsWhateverHappens()
    {
        const std::function<void(CellRig&)> events[] = {
            [](CellRig& rig) { rig.pCell->StopPreviewAndReset(); },
            [](CellRig& rig) { rig.pCell->RemoveCamera(Cam::Gate); },
            [](CellRig& rig) { delete rig.pCell; },
            // The right button goes down where the left one is held.
            [](CellRig& rig) { QVERIFY(rig.OpenMenu(Dismiss(), LeftZone)); },
            [](CellRig& rig) {
                const CModalAnswer answer(Dismiss());
                QDialog(&rig.window).exec();
            },
            [](CellRig& rig) {
                rig.window.hide();
                rig.window.show();
                // Without its release the press must not go on steering under a passing pointer.
                QMouseEvent move(QEvent::MouseMove, QPoint(200, 20), Qt::NoButton, {}, {});
                QApplication::sendEvent(rig.pCell, &move);
            },
            [](CellRig& rig) {
                // The right is withdrawn between press and release. The stop has to go out all the
                // same, without a message of refusal.
                rig.site.Run("deny ptz");
                QTest::mouseRelease(rig.pCell, Qt::LeftButton, {}, LeftZone);
            }};
        for (const auto& happen : events) {
            CellRig rig;
            QVERIFY(rig.Start(Cam::Gate));
            rig.Item(Action::WindowPtz)->trigger();
            // Wherever the last test left the pointer, a click of the window would first carry
            // the held press from here to there.
            QTest::mouseMove(rig.window.windowHandle(), LeftZone);
            QTest::mousePress(rig.pCell, Qt::LeftButton, {}, LeftZone);
            happen(rig);
            VIDEO_VERIFY(Moves().last().endsWith("stop"));
            QCOMPARE(rig.Told(), QString());
        }
    }

    // The mode is set on the controller directly, so the right has to be checked at the click and
    // not just in the menu. Four modes give four messages and no command.
    void WithoutTheRightNothingReachesTheDevice()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        rig.site.Run("deny ptz");
        auto* pOnScreen = rig.pCell->findChild<COnScreenPtzController*>();
        for (Mode enumMode :
             {Mode::WindowPtz, Mode::Position3D, Mode::ManualTrack, Mode::BallLinkage}) {
            pOnScreen->SetMode(enumMode, true);
            Click(rig, LeftZone);
        }
        QCOMPARE(Journal::DeviceCommands(), QStringList());
        QCOMPARE(Journal::Messages().size(), 4);
    }

    void TheWheelZoomsTheCameraUnderItAndAlwaysStops()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Lobby, rig.pOther) && rig.Start(Cam::Gate));
        TurnWheel(rig.pCell, Centre, Notch);
        QCOMPARE(Moves(), QStringList());

        rig.site.Run("set wheelZoom=true");
        // Selecting the other cell shows that the wheel acts on the cell under it. Two turns in
        // quick succession share one start and one stop.
        rig.pOther->SetSelected(true);
        TurnWheel(rig.pCell, Centre, Notch);
        TurnWheel(rig.pCell, Centre, Notch);
        VIDEO_COMPARE(Moves(), QStringList({"1: 11 start", "1: 11 stop"}));

        Journal::Clear();
        TurnWheel(rig.pOther, Centre, -Notch);
        // The cell goes while its zoom is still running, and the stop for camera 2 has to be sent
        // even so.
        delete rig.pOther;
        VIDEO_COMPARE(Moves(), QStringList({"2: 12 start", "2: 12 stop"}));
    }

    void DigitalZoomCropsThePictureAndLeavesTheCameraAlone()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        QVERIFY(rig.Pick("Open Zoom"));
        // Compares the blue near the top and the bottom of the grabbed picture. They differ in the
        // whole picture; once a narrow piece of the top fills the cell, both come from the sky and
        // lie within 20 of each other.
        const auto isAllSky = [&] {
            const QImage picture = Video::Grab(*rig.pCell);
            const QColor top = picture.pixel(200, 5), bottom = picture.pixel(200, 290);
            return std::abs(top.blue() - bottom.blue()) < 20;
        };
        QVERIFY(!isAllSky());
        Drag(rig.pCell, {300, 2}, {380, 12});
        VIDEO_VERIFY(isAllSky());

        // Even with wheel zoom switched on, an open digital zoom takes the wheel for itself, so no
        // command goes to the device.
        rig.site.Run("set wheelZoom=true");
        QSignalSpy zoomed(rig.pCell->findChild<COnScreenPtzController*>(),
                          &COnScreenPtzController::SignalEZoomCtrl);
        TurnWheel(rig.pCell, Centre, -Notch);
        QCOMPARE(zoomed.size(), 1);
        QCOMPARE(Journal::DeviceCommands(), QStringList());
    }

    // The panel takes its camera from the selected cell, and starting a preview in the other one
    // does not change that. A lost stream or a missing right disables the panel but leaves the
    // camera set; a stopped preview removes it.
    void ThePanelFollowsTheSelectedCellsStream()
    {
        CellRig rig;
        const auto isEnabled = [&] {
            return rig.panel.findChild<QWidget*>("m_pContentFrame")->isEnabled();
        };
        QVERIFY(rig.Show(Cam::Gate));
        QVERIFY(!rig.panel.GetPtzCamera());
        rig.pCell->SetSelected(true);
        QVERIFY(rig.Start(Cam::Lobby, rig.pOther));
        QVERIFY(isEnabled() && rig.panel.GetPtzCamera() == rig.GetCameraByID(Cam::Gate));

        rig.site.Run("drop 1");
        VIDEO_VERIFY(!isEnabled());
        rig.site.Run("restore 1");
        VIDEO_VERIFY(isEnabled());

        rig.site.Run("deny ptz camera=2");
        rig.pOther->SetSelected(true);
        QVERIFY(!isEnabled() && rig.panel.GetPtzCamera() == rig.GetCameraByID(Cam::Lobby));
        rig.pOther->StopPreview();
        VIDEO_VERIFY(!rig.panel.GetPtzCamera());
    }

    // Positioning belongs to the panel, so it is still open after a stop and applies to the next
    // camera, channel 2. Linkage is a state of the device: leaving its camera must not switch it
    // off, nor may a click on the next camera act as if it were on there.
    void PositioningComesBackAfterAStopAndLinkageStaysOnTheDevice()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        rig.pCell->SetSelected(true);
        emit rig.panel.SignalOpen3DPos(true);
        rig.pCell->StopPreview();
        QVERIFY(rig.Start(Cam::Lobby));
        QVERIFY(rig.panel.Is3DPositionOpen());
        Drag(rig.pCell, LeftZone, Centre + QPoint(0, 20));
        QCOMPARE(rig.Sent("position-3d", {{"channel", 2}}).size(), 1);

        emit rig.panel.SignalOpen3DPos(false);
        QVERIFY(rig.Pick("Start Ball Linkage"));
        QVERIFY(rig.Start(Cam::Gate));
        Click(rig, Centre);
        QCOMPARE(rig.Sent("linkage", {{"on", true}}).size(), 1);
        QVERIFY(rig.Sent("linkage", {{"on", false}}).isEmpty()
                && rig.Sent("manual-track").isEmpty());
    }

    void ItemsKeepTheirLabelWhenTheEngineRefuses()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        rig.Item(Action::PanoramicView)->trigger();
        rig.Item(Action::TemperatureDisplay)->trigger();
        QCOMPARE(rig.Item(Action::PanoramicView)->text(), "Panoramic View");
        QCOMPARE(rig.Item(Action::TemperatureDisplay)->text(), "Enable Temperature Display");
    }

    void ThePanoramaTurnsInTheCellAndEndsWithThePreview()
    {
        CellRig rig;
        // An active timer directly under the cell is the sign that the panorama is moving. Timers
        // deeper in the tree belong to child widgets and would give false hits.
        const auto isStepping = [&] {
            const auto timers =
                rig.pCell->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
            return std::any_of(timers.begin(), timers.end(), std::mem_fn(&QTimer::isActive));
        };
        QVERIFY(rig.Show(Cam::Dome));
        QVERIFY(rig.Pick("Panoramic View"));
        QCOMPARE(rig.Item(Action::PanoramicView)->text(), "Original View");
        emit rig.panel.SignalEagleControl(PtzCode::UpLeft, 7);
        QVERIFY(isStepping());
        emit rig.panel.SignalEagleControlStop();
        QVERIFY(!isStepping());
        QCOMPARE(Moves(), QStringList());

        emit rig.panel.SignalEagleAutoScanClicked(3);
        QVERIFY(isStepping());
        QVERIFY(rig.Start(Cam::Dome));
        QVERIFY(!isStepping());
        QCOMPARE(rig.Item(Action::PanoramicView)->text(), "Panoramic View");
    }

    void ThePanoramaFollowsDragWheelPinchAndAutoScan()
    {
        // A still whose red grows to the right and whose green grows downwards.
        QImage still(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < still.height(); ++y) {
            for (int x = 0; x < still.width(); ++x)
                still.setPixel(x, y, qRgb(x, y, 128));
        }
        const QTemporaryDir folder;
        const QString strSource = folder.filePath("still.png");
        QVERIFY(still.save(strSource));
        CellRig rig(true, Video::SiteWithCamera({{"source", strSource}, {"panoramic", true}}));
        // Colour tells position: red is the column of the still and green its row. If the still
        // filled 400 pixels, columns 100 and 300 would read about 64 and 192, a span of 128. A
        // smaller span means a closer view, and a higher red or green at the centre means that the
        // view moved right or down.
        const auto red = [&](int x) { return qRed(Video::Grab(*rig.pCell).pixel(x, 150)); };
        const auto green = [&] { return qGreen(Video::Grab(*rig.pCell).pixel(Centre)); };
        const auto span = [&] { return red(300) - red(100); };
        QVERIFY(rig.Show(Cam::Gate));
        const int iWholeSpan = span();
        QVERIFY(rig.Pick("Panoramic View"));
        VIDEO_VERIFY(span() < iWholeSpan - 10);

        const int iHomeSpan = span();
        TurnWheel(rig.pCell, Centre, 3 * Notch);
        VIDEO_VERIFY(span() < iHomeSpan - 5);
        TurnWheel(rig.pCell, Centre, -3 * Notch);
        VIDEO_COMPARE(span(), iHomeSpan);

        const int iHomeRed = red(Centre.x());
        const int iHomeGreen = green();
        Drag(rig.pCell, Centre, Centre + QPoint(5, 10));
        VIDEO_VERIFY(red(Centre.x()) > iHomeRed + 5 && green() > iHomeGreen + 5);

        QTouchDevice* pScreen = QTest::createTouchDevice();
        // Each statement sends one touch event when its temporary ends, so press, move and release
        // have to stay apart. The fingers go from 20 to 390 pixels apart, which must bring the
        // picture closer.
        QTest::touchEvent(rig.pCell, pScreen)
            .press(0, {190, 150}, rig.pCell)
            .press(1, {210, 150}, rig.pCell);
        QTest::touchEvent(rig.pCell, pScreen)
            .move(0, {5, 150}, rig.pCell)
            .move(1, {395, 150}, rig.pCell);
        QTest::touchEvent(rig.pCell, pScreen)
            .release(0, {5, 150}, rig.pCell)
            .release(1, {395, 150}, rig.pCell);
        VIDEO_VERIFY(span() < iHomeSpan - 2);

        const int iDraggedRed = red(Centre.x());
        emit rig.panel.SignalEagleAutoScanClicked(7);
        VIDEO_VERIFY(red(Centre.x()) > iDraggedRed + 1);
        QCOMPARE(Moves(), QStringList());
    }

    // The click at (200, 10) falls above the 16:9 picture, where there is no temperature to tell.
    // Losing the device switches the display off, so the item offers to enable it again.
    void AClickTellsTheTemperatureOnTheVideoOnly()
    {
        CellRig rig;
        rig.pCell->SetDisplayScale(Cell::DisplayScale::Ratio16To9);
        QVERIFY(rig.Show(Cam::Oven));
        QVERIFY(rig.Pick("Enable Temperature Display"));
        Click(rig, {200, 10});
        QVERIFY(!QToolTip::isVisible());
        Click(rig, Centre);
        VIDEO_VERIFY(QToolTip::text().contains("Temperature:"));

        rig.site.Run("drop 6");
        VIDEO_COMPARE(rig.Item(Action::TemperatureDisplay)->text(), "Enable Temperature Display");
    }

    void WithoutATemperatureForEachPixelAClickTellsThatOfTheRule()
    {
        CellRig rig;
        rig.pCell->SetDisplayScale(Cell::DisplayScale::Ratio16To9);
        QVERIFY(rig.Show(Cam::Kiln));
        QVERIFY(rig.Pick("Enable Temperature Display"));
        // A tool tip belongs to the whole application, so one left by an earlier test would
        // satisfy the wait below at once.
        QToolTip::hideText();
        VIDEO_VERIFY(!QToolTip::isVisible());
        const QRect rcVideo = rig.pCell->GetVideoRect();
        // Clicks again on each try, because a click made before the first measurement has arrived
        // shows nothing.
        QVERIFY(rig.WaitFor([&] {
            Click(rig, rcVideo.topLeft() + QPoint(rcVideo.width() / 4, rcVideo.height() / 2));
            return QToolTip::isVisible();
        }));
        QVERIFY(QToolTip::text().contains("Temperature Difference:"));
        QVERIFY(QToolTip::text().endsWith(QChar(0x2103)));
    }

    // A click deletes a rule when it lands on or close to it and the manual display is on: 20
    // pixels below is too far, 3 pixels aside is not. The first delete is refused and still counts
    // as sent, so the second makes two. Error 23 is told by its number, 3006 in words.
    void RulesArePlacedOnceAndDeletedByALeftClickOnThem()
    {
        CellRig rig;
        rig.pCell->SetDisplayScale(Cell::DisplayScale::Ratio16To9);
        QVERIFY(rig.Show(Cam::Oven));
        QVERIFY(PlaceRule(rig, Centre));
        QCOMPARE(CountRules("set"), 1);

        QVERIFY(rig.Pick("Cancel"));
        QVERIFY(rig.OpenMenu());
        Click(rig, Centre + QPoint(0, 20));
        rig.Item(Action::ManualTemperatureDisplay)->trigger();
        Click(rig, Centre);
        QCOMPARE(CountRules("delete"), 0);

        rig.Item(Action::ManualTemperatureDisplay)->trigger();
        rig.site.Run("refuse 1 request=thermometry error=23 queries=false");
        Click(rig, Centre);
        QCOMPARE(rig.Told(), "Delete Rule failed 23.");
        rig.site.Run("obey 1");
        Click(rig, Centre + QPoint(3, 3));
        QCOMPARE(CountRules("delete"), 2);

        rig.site.Run("refuse 1 request=thermometry error=3006 queries=false");
        QVERIFY(rig.Pick("RegionThermometry"));
        Drag(rig.pCell, LeftZone, Centre + QPoint(0, 40));
        QVERIFY(rig.Told().endsWith("Reach Limited!"));
    }

    // The rule was placed at the centre on the former camera. If the cell kept it, the same click
    // on the next camera would delete something there.
    void OneCamerasRulesAreNotDeletedOnTheNext()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Oven));
        QVERIFY(PlaceRule(rig, Centre));
        QVERIFY(rig.Pick("Cancel"));
        QVERIFY(rig.Start(Cam::Kiln));
        Click(rig, Centre);
        QVERIFY(rig.Pick("Cancel"));
        Click(rig, Centre);
        QCOMPARE(CountRules("delete"), 0);
    }

    void TheCellMayGoWhileTheEngineCallsIntoIt()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Kiln));
        QVERIFY(rig.Pick("Enable Temperature Display"));
        QVERIFY(PlaceRule(rig, Centre));
        delete rig.pCell;
        QCOMPARE(Journal::LogTypes().last(), int(LogType::LiveViewStopped));
        // Runs what the engine queued for the cell before it was deleted. Such a call must find no
        // receiver; one that kept a bare pointer would crash here.
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(CPlayWindowSteeringTest)
#include "PlayWindowSteeringTest.moc"
