/*
 * Steers cameras of a test site through the PTZ streams and reads the outcome from the camera's
 * motion, which can be asked for its pose at a chosen moment, also in the future. Before each test
 * a new site is built and the shared m_ptz is pointed at camera 1. PoseIn asks for one pose, and
 * IsMoving, Nudge and Visits are built on it. Only Nudge waits in real time, because a stored view
 * or a recorded pattern needs a camera that has really moved.
 */
#include "Fundix/Error.h"
#include "Livora/FishEyePTZCtrlStream.h"
#include "Livora/PTZCtrlStream.h"
#include "host/devices/PtzMotion.h"
#include "host/site/Camera.h"
#include "support/SiteFixture.h"

#include <QtTest>

using namespace Livora;
using Host::PtzPose;

namespace {

// The tolerance is shared by the three axes, because the differences are added up: 0.02 on each
// axis makes 0.06 and no longer counts as near. Pan is compared as a plain number, without
// wrapping at a full turn.
bool IsNear(const PtzPose& a, const PtzPose& b)
{
    return std::abs(a.dPan - b.dPan) + std::abs(a.dTilt - b.dTilt) + std::abs(a.dZoom - b.dZoom)
           < 0.05;
}

} // namespace

class PtzUnitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Test::CSiteFixture> m_pSite;
    // Lives as long as the test object, while the site is replaced for each test, so it has to be
    // given a camera again whenever a new site is built.
    CPTZCtrlStream m_ptz;

    Host::CCamera* Camera(ID id = 1) { return m_pSite->Groups()->Find<Host::CCamera>(id); }

    PtzPose PoseIn(double dSeconds, ID idCamera = 1)
    {
        // The time is cut to whole milliseconds in an int. The furthest look ahead in these tests,
        // 1e5 seconds, makes 1e8 milliseconds and still fits.
        return Camera(idCamera)->GetMotion()->GetPose(
            Host::CPtzMotion::Clock::now() + std::chrono::milliseconds(int(dSeconds * 1000)));
    }

    bool IsMoving()
    {
        // The first comparison finds a motion that still goes on after 100 seconds. The second
        // finds one that has ended by then, for instance at a limit, where the two late poses are
        // equal but differ from the present one.
        return !IsNear(PoseIn(100), PoseIn(100.1)) || !IsNear(PoseIn(0), PoseIn(100));
    }

    /// Turns right for a moment and answers where it stopped.
    PtzPose Nudge()
    {
        const double dFrom = PoseIn(0).dPan;
        // The wait ends once the pan has passed its start by more than 1. Its result is dropped,
        // so after a timeout the pose reached so far is returned.
        m_ptz.Control(PtzCode::Right, false, 7);
        (void)QTest::qWaitFor([&] { return PoseIn(0).dPan > dFrom + 1; });
        // Stops with Up what Right has started, which works because the stop of one direction ends
        // the whole move.
        m_ptz.Control(PtzCode::Up, true, 7);
        return PoseIn(0);
    }

    /// Whether the camera passes `pose` in the next `dSeconds`.
    bool Visits(const PtzPose& pose, double dFrom, double dSeconds)
    {
        // Asks for predicted poses a millisecond apart, so 100 seconds take about 100000 samples
        // but hardly any real time. With a coarser step, a pose that the camera only passes could
        // fall between two samples.
        for (double dTime = dFrom; dTime < dFrom + dSeconds; dTime += 0.001) {
            if (IsNear(PoseIn(dTime), pose))
                return true;
        }
        return false;
    }

private slots:
    void init()
    {
        m_pSite = std::make_unique<Test::CSiteFixture>();
        m_ptz.SetStream(Camera());
    }

    void cleanup() { m_pSite.reset(); }

    void movesOnlyItsCameraUntilAnyDirectionStops()
    {
        QVERIFY(m_ptz.Control(PtzCode::DownLeft, false, 1));
        QVERIFY(m_ptz.Control(PtzCode::ZoomIn, false, 1));
        const PtzPose pose = PoseIn(1);
        QVERIFY(pose.dPan < 0 && pose.dTilt < 0 && pose.dZoom > 1);
        // Tilt and zoom run on until their limits and stay there, however far ahead the pose is
        // asked for.
        QCOMPARE(PoseIn(1000).dTilt, -PtzPose::MaxTilt);
        QCOMPARE(PoseIn(1e5).dZoom, PtzPose::MaxZoom);
        // Camera 2 must still have its default pose, as the commands went to camera 1.
        QVERIFY(IsNear(PoseIn(1, 2), {}));

        // One stop ends both the diagonal move and the zoom, though neither was started with Up.
        QVERIFY(m_ptz.Control(PtzCode::Up, true, 4));
        QVERIFY(!IsMoving());
        // Exactly one such record may exist: the stop goes to the device once, with the code and
        // speed of the call above.
        const QJsonObject stop{{"command", "ptz"}, {"device", 1},  {"channel", 1},
                               {"code", 21},       {"stop", true}, {"speed", 4}};
        QCOMPARE(Test::Journal::Records(Fundix::Journal::Kind::Device, stop).size(), 1);
    }

    void onlyACameraThatCanSteerObeys()
    {
        // The old site has to go first. Assigning alone would build the second site while the
        // first still exists.
        m_pSite.reset();
        m_pSite = std::make_unique<Test::CSiteFixture>(R"({
"devices": [{"id": 1, "name": "Recorder"}],
"cameras": [{"id": 1, "name": "Fixed", "device": 1, "ptz": false},
            {"id": 2, "name": "Dome", "device": 1}]})");
        m_ptz.SetStream(Camera());
        QVERIFY(!m_ptz.Control(PtzCode::Right, false, 4));
        m_ptz.SetStream(Camera(2));
        QVERIFY(m_ptz.Control(PtzCode::Right, false, 4));
        QVERIFY(PoseIn(1, 2).dPan > 0 && IsNear(PoseIn(1), {}));
    }

    void aMoveEndsAutoPan()
    {
        // Auto pan must not resume once the zoom that interrupted it has stopped, so nothing moves
        // at the end.
        QVERIFY(m_ptz.Control(PtzCode::AutoPan, false, 4));
        QVERIFY(IsMoving());
        QVERIFY(m_ptz.Control(PtzCode::ZoomIn, false, 4));
        QVERIFY(m_ptz.Control(PtzCode::ZoomIn, true, 4));
        QVERIFY(!IsMoving());
    }

    void aFrameBecomesThePicture()
    {
        // The frame is 51 of 255 wide and high, a fifth of the picture, hence zoom 5. Its centre
        // lies at 229.5 / 255 = 0.9 across and 25.5 / 255 = 0.1 down, which is 0.4 of the view to
        // the right of the middle and 0.4 above it.
        const SARNIC_POINT_FRAME upperRight{204, 0, 255, 51, 0};
        QVERIFY(m_ptz.SelZoomIn(&upperRight));
        QVERIFY(IsNear(PoseIn(10), {0.4 * PtzPose::ViewWidth, 0.4 * PtzPose::ViewHeight, 5}));
        // A coordinate that is not a number is refused.
        QVERIFY(!m_ptz.ManualTrack(NAN, 0, 2, 2, 0));
    }

    void aNamedPresetBringsItsViewBackUntilItIsCleared()
    {
        const PtzPose stored = Nudge();
        SARNIC_PRESET_NAME name{sizeof name, 2, 0, {}, {}};
        // Fills the name to its last byte, without a closing zero, to show that a name of full
        // length survives.
        std::fill(std::begin(name.szName), std::end(name.szName), 'x');
        // Naming the preset also stores the present view, since GotoPreset below returns to it
        // without a StorePreset.
        QVERIFY(m_ptz.SetPresetName(&name, 1));
        Nudge();
        QVERIFY(m_ptz.Preset(PtzCode::GotoPreset, 2));
        QVERIFY(IsNear(PoseIn(10), stored));

        // Presets count from 1 and the array from 0, so preset 2 is in names[1]. After the preset
        // is cleared, a default name takes the place of the stored one.
        SARNIC_PRESET_NAME names[2];
        QVERIFY(m_ptz.GetPresetName(names, 2));
        QCOMPARE(memcmp(&names[1], &name, sizeof name), 0);
        QVERIFY(m_ptz.Preset(PtzCode::ClearPreset, 2));
        QVERIFY(m_ptz.GetPresetName(names, 2));
        QCOMPARE(names[1].szName, "Preset 2");
    }

    void aCloudCameraPicksTheFirstFreePreset()
    {
        m_ptz.SetStream(Camera(6));
        QVERIFY(m_ptz.Preset(PtzCode::StorePreset, 1));
        // Preset 1 has just been taken, so the stream has to choose 2 and report it through this
        // variable.
        unsigned int uPreset = 0;
        QVERIFY(m_ptz.PresetSkylume(PtzCode::StorePreset, uPreset));
        QCOMPARE(uPreset, 2U);
    }

    void aPatrolIsReadBackAsStoredAndGoesRound()
    {
        CFishEyePTZCtrlStream fishEye;
        fishEye.SetStream(Camera());
        QVERIFY(m_ptz.Preset(PtzCode::StorePreset, 1));
        const PtzPose second = Nudge();
        QVERIFY(m_ptz.Preset(PtzCode::StorePreset, 256));
        // The fish-eye stream counts paths, points and presets from 0, the other one from 1. Path
        // 1 is therefore patrol 2, and preset index 0 is preset 1.
        QVERIFY(fishEye.AddPresetToCruise(1, 0, {0}) && fishEye.SetCruisePtDwell(1, 0, 1));
        QVERIFY(m_ptz.Cruise(PtzCode::SetPointPreset, 2, 3, 256));
        QVERIFY(m_ptz.Cruise(PtzCode::SetPointSpeed, 2, 3, 9));

        SARNIC_PATROL_ROUTE route;
        QVERIFY(m_ptz.GetCruise(route, 2, 1));
        // Preset 256 is read back as number 0 with byPreset256 set. The point in the middle was
        // never filled and has number 0 too, so only that flag tells the two apart.
        const SARNIC_PATROL_POINT* pPoints = route.struPoints;
        QVERIFY(pPoints[0].uPresetNo == 1 && pPoints[0].uDwell == 1);
        QVERIFY(pPoints[1].uPresetNo == 0 && !pPoints[1].byPreset256);
        QVERIFY(pPoints[2].uPresetNo == 0 && pPoints[2].byPreset256 && pPoints[2].bySpeed == 9);
        std::vector<FishEyeCruisePathInfo> vcPaths;
        QVERIFY(fishEye.GetAllCruisePaths(vcPaths));
        QCOMPARE(vcPaths.at(0).iID, 1);
        QCOMPARE(vcPaths.at(0).vcPoints.at(2).struPreset.iIndex, 255);

        QVERIFY(m_ptz.Cruise(PtzCode::RunPatrol, 2, 0, 0));
        // Looking 1000 seconds ahead shows that the patrol goes round and does not end after one
        // pass.
        QVERIFY(Visits({}, 1000, 100) && Visits(second, 1000, 100));
        QVERIFY(m_ptz.Cruise(PtzCode::StopPatrol, 2, 0, 0));
        QVERIFY(!IsMoving());
    }

    void aPatternRepeatsWhatWasSteered()
    {
        // Ending a recording that was never started is accepted.
        QVERIFY(m_ptz.TrackEx(PtzCode::EndPatternRecording, 2));
        QVERIFY(m_ptz.TrackEx(PtzCode::StartPatternRecording, 2));
        const PtzPose end = Nudge();
        QVERIFY(m_ptz.TrackEx(PtzCode::EndPatternRecording, 2));
        // This move comes after the recording has ended, so it takes the camera away from where
        // the pattern stopped.
        Nudge();
        QVERIFY(m_ptz.TrackEx(PtzCode::RunPattern, 2));
        QVERIFY(Visits({}, 1000, 100) && Visits(end, 1000, 100));
        QVERIFY(m_ptz.Track(PtzCode::StopPattern));
        QVERIFY(!IsMoving());
    }

    void aRefusalLeavesItsErrorAndChangesNothing()
    {
        // Only the code 24 is refused, which is why Right fails below while Left is obeyed.
        m_pSite->Run("refuse 1 request=ptz code=24 error=10");
        QVERIFY(!m_ptz.Control(PtzCode::Right, false, 4));
        QCOMPARE(Fundix::Error::GetLastErrorModule(), Fundix::Error::Module::DeviceSdk);
        QCOMPARE(Fundix::Error::GetLastError(), 10);
        QVERIFY(!IsMoving());
        QVERIFY(m_ptz.Control(PtzCode::Left, false, 4));
        m_pSite->Run("obey 1");
        QVERIFY(m_ptz.Control(PtzCode::Right, false, 4));

        QCOMPARE(m_ptz.SetManualDeicingStatus(true), 0);
        m_pSite->Run("deicing 1 3001");
        // The error is returned directly here, and the status stays at 1 because the refused call
        // switched nothing off.
        QCOMPARE(m_ptz.SetManualDeicingStatus(false), 3001);
        QCOMPARE(m_ptz.GetManualDeicingStatus(), 1);

        // The stream still has its camera set when the device is deleted, and must then refuse
        // even a stop.
        m_pSite->Run("delete device 1");
        QVERIFY(!m_ptz.Control(PtzCode::Right, true, 4));
    }
};

QTEST_MAIN(PtzUnitTest)
#include "PtzUnitTest.moc"
