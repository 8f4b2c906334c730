/*
 * Drives the on-screen controller with mouse paths, wheel steps and panel signals, and compares
 * the requests, shapes and pixels that come out with expected values. A small harness sets up a
 * controller over a 400 by 300 picture and turns each signal into a line of text, so that a whole
 * gesture can be checked as one string. Tests that need a panel or a camera call the fixture's
 * SetUp themselves, while the teardown runs after each test.
 */
#include "../ptz/PtzPanelFixture.h"
#include "OvraPlayWindow/ui/PTZ/OnScreen/OnScreenPtzController.h"
#include "support/Shapes.h"

using Controller = COnScreenPtzController;
using Mode = Controller::Mode;
using Therm = Controller::ThermometryType;
using Rule = SARNIC_MANUAL_THERMOMETRY;
using Path = QVector<QPoint>;

namespace {

constexpr QRect VideoRect(0, 0, 400, 300);

/// A controller over a picture whose lowest 30 pixels lie under the tool bar.
struct Screen
{
    explicit Screen(Mode enumMode)
    {
        osd.SetVideoSize(VideoRect.width(), VideoRect.height());
        osd.SetVideoRect(VideoRect);
        // Leaves rows 0 to 269 active, so a press at y = 280 lies on the picture but under the
        // bar. Recording starts after the mode is set, which keeps requests made during the setup
        // out of the list.
        osd.SetActiveRect(VideoRect.adjusted(0, 0, 0, -30));
        osd.SetMode(enumMode, true);
        Record("ptz", &Controller::SignalOnScreenPtzCtrl);
        Record("zoom", &Controller::SignalEZoomCtrl);
        Record("3d", &Controller::Signal3DPosition);
        Record("track", &Controller::SignalManualTrack);
        Record("link", &Controller::SignalBallLinkage);
        Record("rule", &Controller::SignalManualTherData);
        QObject::connect(&osd, &Controller::SignalDrawDigitalZoom, [this](const auto& vcShapes) {
            strShapes = Test::DescribeShapes(vcShapes);
        });
    }

    // Turns every argument into a number with four significant digits, so flags and enum values
    // appear as plain numbers: a stop flag of true reads 1.
    template <class... Args>
    void Record(const char* pName, void (Controller::*pSignal)(Args...))
    {
        QObject::connect(&osd, pSignal, [this, pName](Args... args) {
            listRequests << QStringList{pName, QString::number(double(args), 'g', 4)...}.join(' ');
        });
    }

    // Leaves the button down, for tests of what ends an unfinished gesture. The path needs at
    // least one point.
    void Hold(const Path& path)
    {
        osd.HandleMousePress(path.first(), cursor);
        for (const QPoint& pt : path.mid(1))
            osd.HandleMouseMove(pt, cursor, true);
    }

    /// Answers the requests since the last call.
    QString Drag(const Path& path)
    {
        // A path of one point is a click: press and release at the same place with no move
        // between.
        Hold(path);
        osd.HandleMouseRelease(path.last());
        return std::exchange(listRequests, {}).join(", ");
    }

    int CountDrawn(COLORREF color, const QRect& rc) const
    {
        return Test::CountPixels(Test::DrawOnBlack(osd, VideoRect.size()), color, rc);
    }

    QStringList listRequests;
    QString strShapes;
    QCursor cursor;
    QWidget window;
    // Comes last because it is given the window's address and its signals write to the members
    // above; it is therefore destroyed before all of them.
    Controller osd{&window, nullptr};
};

// One point makes a point rule, more make a region, so the list must not be empty. The two
// temperatures differ so that a label shows which one was read.
Rule MakeRule(int iID, const std::vector<SARNIC_POINT>& vcPoints)
{
    Rule rule{};
    rule.uSize = sizeof rule;
    rule.byRuleID = iID;
    rule.byRuleKind = vcPoints.size() == 1 ? Rule::Point : Rule::Region;
    rule.struPoint = vcPoints.front();
    rule.fPointTemperature = 36.54f;
    rule.fRegionTemperature = 40;
    rule.uPointCount = vcPoints.size();
    std::copy(vcPoints.begin(), vcPoints.end(), rule.struPolygon);
    return rule;
}

} // namespace

class OnScreenPtzTest : public QObject, Test::CPtzPanelFixture
{
    Q_OBJECT

private slots:
    // Runs after each data row too, and after tests that made no panel or have already destroyed
    // it.
    void cleanup() { TearDown(); }

    void DragBecomesRequest_data()
    {
        QTest::addColumn<Mode>("enumMode");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("strRequests");
        const auto row = [](const char* pName, Mode enumMode, Path path, QString strRequests) {
            QTest::newRow(pName) << enumMode << path << strRequests;
        };
        row("off", Mode::Off, {{10, 10}, {50, 50}}, "");
        // The second number is the stop flag. The picture is split into thirds: 132, 99 is still
        // in the corner, while 133, 100 in the next row counts as the centre, whose release sends
        // no stop.
        row("corner", Mode::WindowPtz, {{132, 99}}, "ptz 17 0 0, ptz 10 1 0");
        row("centre", Mode::WindowPtz, {{133, 100}, {266, 200}}, "ptz 9 0 0");
        row("pressed under the bar", Mode::WindowPtz, {{50, 280}, {50, 150}}, "");
        // Moving on into another zone sends a new request without a stop between; the stop comes
        // with the release, even outside the picture.
        row("turn and leave", Mode::WindowPtz, {{267, 200}, {900, 900}},
            "ptz 12 0 0, ptz 13 0 0, ptz 10 1 0");
        row("zoom", Mode::EZoom, {{100, 75}, {300, 150}}, "zoom 0.25 0.25 0.75 0.5");
        // A drag without height asks for 1 1 0 0, the same request that leaving the zoom mode
        // sends.
        row("zoom out", Mode::EZoom, {{100, 75}, {300, 75}}, "zoom 1 1 0 0");
        // Positions are scaled to 255 and cut off: 40 of 400 gives 25.5 and so 25, and 200 gives
        // 127.
        row("position", Mode::Position3D, {{40, 30}, {200, 150}}, "3d 25 25 127 127");
        row("track by click", Mode::ManualTrack, {{100, 150}}, "track 0.25 0.5 0.25 0.5");
        // Positions are held to the picture: -9 becomes 0, and 999 becomes the last column, 399 /
        // 400 = 0.9975.
        row("link past the edges", Mode::BallLinkage, {{-9, 150}, {999, -9}},
            "link 0 0.5 0.9975 0 1");
        row("region", Mode::Thermometry, {{10, 20}, {50, 60}}, "rule 10 20 50 60 3");
        // An end that lies before the start is replaced by the start plus 10, so 50, 60 is paired
        // with 60, 70.
        row("backward region", Mode::Thermometry, {{50, 60}, {10, 20}}, "rule 50 60 60 70 3");
        row("region by click", Mode::Thermometry, {{50, 60}}, "");
        // Where the press lands decides: these drags end well inside the active part and still
        // must send nothing.
        for (const Mode enumMode : {Mode::EZoom, Mode::Position3D, Mode::ManualTrack,
                                    Mode::BallLinkage, Mode::Thermometry})
            QTest::addRow("under the bar %d", int(enumMode))
                << enumMode << Path{{50, 280}, {200, 200}} << "";
    }

    void DragBecomesRequest()
    {
        QFETCH(Mode, enumMode);
        QFETCH(Path, path);
        Screen screen(enumMode);
        screen.osd.SetManualThermometryType(Therm::Region);
        QTEST(screen.Drag(path), "strRequests");
        // No frame from the drag may be left on the picture after the release.
        QCOMPARE(screen.strShapes, "");
    }

    void AClickedTargetStaysMarkedWhileThePointerIsInside()
    {
        const COLORREF red = CThermometryRuleOverlay::RedPen.color;
        for (const Mode enumMode : {Mode::ManualTrack, Mode::BallLinkage}) {
            Screen screen(enumMode);
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(&screen.window, &enter);
            QVERIFY(!screen.Drag({{100, 150}}).isEmpty());
            // The square reaches 13 pixels to each side of the click at 100, 150. The next check
            // allows no red outside it.
            QVERIFY(screen.CountDrawn(red, {87, 137, 27, 27}) > 300);
            QCOMPARE(screen.CountDrawn(red, VideoRect), screen.CountDrawn(red, {87, 137, 27, 27}));

            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&screen.window, &leave);
            QCOMPARE(screen.CountDrawn(red, VideoRect), 0);
        }
    }

    void NoCameraIsLeftMoving()
    {
        SetUp();
        Screen screen(Mode::WindowPtz);
        screen.osd.SetPtzControlWnd(m_pPanel.get());
        // Passes the requests on to the fixture's camera, so that the test can ask whether it
        // really moves.
        connect(&screen.osd, &Controller::SignalOnScreenPtzCtrl,
                [this](Type enumType, bool bStop) { Request(enumType, bStop); });

        screen.Hold({{10, 150}});
        QVERIFY(IsMoving());
        QCOMPARE(screen.cursor.shape(), Qt::BitmapCursor);
        // The button is still down here, so it is the change of mode that has to stop the camera.
        screen.osd.SetMode(Mode::EZoom, true);
        QVERIFY(!IsMoving());

        screen.osd.SetMode(Mode::WindowPtz, true);
        // Dragging from the edge to the centre switches auto pan on, and that motion outlasts the
        // release.
        screen.Drag({{10, 150}, {200, 150}});
        QVERIFY(IsMoving() && Camera()->GetPtzState()->IsAutoPanOn());

        // With a ptz request refused, the same drag must leave the camera at rest.
        Run("refuse 1 request=ptz code=29");
        screen.Drag({{10, 150}, {200, 150}});
        QVERIFY(!IsMoving());
    }

    void ZoomsInsideTheZoom()
    {
        Screen screen(Mode::EZoom);
        screen.Drag({{200, 150}, {300, 225}});
        screen.osd.SetVideoRect({0, 0, 800, 400});
        // The first drag left a quarter of the picture in view, from 0.5 to 0.75 each way. Half of
        // the new 800 by 400 rectangle is half of that quarter: 0.5 + 0.5 * 0.25 = 0.625.
        QCOMPARE(screen.Drag({{0, 0}, {400, 200}}), "zoom 0.5 0.5 0.625 0.625");
        screen.osd.SetMode(Mode::ManualTrack, false);
        QCOMPARE(screen.listRequests, QStringList{"zoom 1 1 0 0"});
    }

    void WheelZoomsWithinLimits()
    {
        Screen screen(Mode::EZoom);
        // The steps change the region, and the request is read after ApplyEZoomRegion, which has
        // to send one even if no step took effect.
        const auto turn = [&](void (Controller::*pStep)(const QPoint&), QPoint pt, int iSteps) {
            for (int i = 0; i < iSteps; ++i)
                (screen.osd.*pStep)(pt);
            screen.osd.ApplyEZoomRegion();
            return screen.listRequests.last();
        };
        // The pointer is under the bar, so the step is ignored and the whole picture stays in
        // view.
        QCOMPARE(turn(&Controller::DigitalZoomIn, {100, 290}, 1), "zoom 0 0 1 1");
        // A step takes 2% off the size and keeps the spot under the pointer in place. At a quarter
        // of the width the left edge moves by 0.25 * 0.02 = 0.005 and the right one by 0.015.
        QCOMPARE(turn(&Controller::DigitalZoomIn, {100, 150}, 1), "zoom 0.005 0.01 0.985 0.99");
        QCOMPARE(turn(&Controller::DigitalZoomIn, {100, 150}, 999),
                 "zoom 0.2466 0.4932 0.2601 0.5068");
        // Zooming out far from where the zoom began must still end exactly at the picture's edges.
        QCOMPARE(turn(&Controller::DigitalZoomOut, {390, 5}, 999), "zoom 0 0 1 1");
    }

    void PanelSwitchesModes()
    {
        SetUp();
        Screen screen(Mode::Off);
        Controller& osd = screen.osd;
        osd.SetPtzControlWnd(m_pPanel.get());
        emit m_pPanel->SignalOpen3DPos(true);
        QVERIFY(m_pPanel->Is3DPositionOpen());
        emit m_pPanel->SignalOpenManualTrack(true);
        // This close arrives after tracking has taken over, so it must not end the tracking.
        emit m_pPanel->SignalOpen3DPos(false);
        QVERIFY(!m_pPanel->Is3DPositionOpen() && m_pPanel->IsManualTrackOpen());
        QCOMPARE(osd.GetLastMode(), Mode::ManualTrack);

        screen.Hold({{50, 50}, {90, 90}});
        QCOMPARE(screen.strShapes, "1 50,50 90,90");
        emit m_pPanel->SignalOpenManualTrack(false);
        QCOMPARE(osd.GetMode(), Mode::Off);
        QCOMPARE(osd.GetLastMode(), Mode::Off);
        QCOMPARE(screen.strShapes, "");

        // The controller was given this panel, and must still be able to change modes once it is
        // gone.
        m_pPanel.reset();
        osd.SetMode(Mode::Position3D, true);
    }

    void AClosedPanelEndsSteeringButNotTheZoom()
    {
        SetUp();
        Screen steering(Mode::WindowPtz), zooming(Mode::EZoom);
        for (Screen* pScreen : {&steering, &zooming})
            pScreen->osd.SetPtzControlWnd(m_pPanel.get());
        steering.Hold({{10, 150}});
        // As the floating dialog finds its panel when it sends this.
        m_pPanel->Set3DPositionState(true);
        // The button is still held, so the stop in the steering requests comes from the closing
        // and not from a release.
        emit m_pPanel->SignalPTZWndClosed();
        QCOMPARE(steering.listRequests.join(", "), "ptz 16 0 0, ptz 10 1 0");
        QCOMPARE(steering.osd.GetMode(), Mode::Off);
        QCOMPARE(zooming.osd.GetMode(), Mode::EZoom);
    }

    void RulesAreLabelled()
    {
        Screen screen(Mode::Thermometry);
        Controller& osd = screen.osd;
        std::vector<Rule> vcRules{
            MakeRule(2, {{0.875f, 0.875f}}),
            MakeRule(1, {{0.125f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.5f}, {0.125f, 0.5f}}),
            MakeRule(3, {{0.5f, 0.5f}, {0.6f, 0.6f}})};
        vcRules[0].byUnit = Rule::Kelvin;
        osd.SetManualThermometryEnabled(true);
        osd.SetManualThermometryData(vcRules);
        osd.DrawManualThermometryRegions();
        // The region's corner 0.125, 0.25 becomes 50, 75. The point's label, 100 wide, would pass
        // the right edge if it began at 350, so it ends there. Rule 3, a region of two points,
        // adds no shape.
        const QString strRules = "1 50,75 100,150; 7 100,150 200,167 40.0degreeC; "
                                 "9 350,262; 7 250,245 350,262 36.5K";
        QCOMPARE(screen.strShapes, strRules);
        // While enabled, the rules go out as shapes and are not painted by the controller itself;
        // once disabled, it paints them.
        QCOMPARE(screen.CountDrawn(Sonavi::Sharp::Green, VideoRect), 0);
        osd.SetManualThermometryEnabled(false);
        QVERIFY(screen.CountDrawn(CThermometryRuleOverlay::RedPen.color, {50, 75, 51, 76}) > 200);
        QVERIFY(screen.CountDrawn(Sonavi::Sharp::Green, {250, 232, 100, 30}) > 0);

        osd.SetManualThermometryEnabled(true);
        osd.SetManualThermometryType(Therm::Point);
        // A point rule takes the place of the release, not of the press, for both of its corners.
        QCOMPARE(screen.Drag({{20, 20}, {30, 40}}), "rule 30 40 30 40 2");
        QCOMPARE(screen.strShapes, strRules + "; 3 7,7 33,33");

        osd.SetManualThermometryEnabled(false);
        vcRules[1].fRegionTemperature = -1234.5f;
        osd.SetManualThermometryData(vcRules);
        // The label for 40.0 began at column 100. The longer text must reach into the columns left
        // of it.
        QVERIFY(screen.CountDrawn(Sonavi::Sharp::Green, {0, 151, 100, 30}) > 0);

        osd.SetManualThermometryShown(false);
        // Fresh data must not bring hidden rules back, neither as shapes nor as pixels.
        osd.SetManualThermometryData(vcRules);
        osd.DrawManualThermometryRegions();
        QCOMPARE(screen.strShapes, "");
        QCOMPARE(screen.CountDrawn(Sonavi::Sharp::Green, VideoRect), 0);
    }
};

QTEST_MAIN(OnScreenPtzTest)
#include "OnScreenPtzTest.moc"
