/*
 * Plays simulated cameras through a real controller and checks what an operator would notice: the
 * actions on offer, the messages and logs in the journal, the picture and the files written. A
 * typical test builds a site, then a PlaybackWindow, starts a camera and changes something through
 * the controller or a site command. Engine notifications arrive asynchronously, so the tests wait
 * on signal counts or call Settles before they read the menu. Messages and logs are mostly
 * compared as complete lists, so an extra one fails a test just as a missing one does.
 */
#include "PlaybackControllerFixture.h"

#include "OvraPlayWindow/controller/Playback/CameraPlaybackDelegate.h"
#include "OvraPlayWindow/controller/Playback/PlaybackPermission.h"
#include "OvraPlayWindow/controller/Thermometry/PlaybackThermometricData.h"
#include "ovraclient/OperationLog.h"
#include "support/ModalAnswer.h"

#include <QLineEdit>
#include <QtTest>

using namespace OvraPlayWindow;
using namespace Test;
using namespace Test::PlaybackCamera;
using ovraclient::LogType;

namespace {

// Forward playback at normal speed on a recorder that can do everything. "play" is missing because
// it is already playing, and "back" because it belongs to reverse playback.
const QString Playing = "reverse pause stop fast slow frame convert snapshot sound";

QList<QJsonObject> Logs(LogType enumType)
{
    return Journal::Records(Fundix::Journal::Kind::Log, {{"type", enumType}});
}

/// Lets an event that is still on its way arrive: the engine notifies in order.
bool Settles(PlaybackWindow& w)
{
    // Sets the volume to the value it already has, which changes nothing but still produces an
    // event. Once that event arrives, those sent before it have been handled too.
    bool bArrived = false;
    // Limits the connection to this call: the context goes out of scope first, so the lambda
    // cannot run later with a dangling bArrived.
    QObject context;
    QObject::connect(&w.controller, &Controller::SignalPlaybackEvent, &context,
                     [&](const CPlaybackRemoteEvent& event) {
                         bArrived |= event.GetEventType() == PlaybackEventType::VolumeChanged;
                     });
    return w.controller.SetVolume(w.controller.GetVolume())
           && QTest::qWaitFor([&] { return bArrived; }, Video::Patience);
}

/// One camera on a device of its own for each way that a device describes its recordings.
QByteArray SearchAbilitySite()
{
    // Offline and Account declare the same smartSearch as Smart, so a missing "basic" flag there
    // comes from the device's state or type and not from its abilities.
    return R"({
"devices": [
    {"id": 1, "name": "Smart", "abilities": {"Basic": "<Basic smartSearch='true'/>", "Record": 23}},
    {"id": 2, "name": "Behaviour", "abilities": {"Record":
        "<Record drawFrame='true'><BehaviourSearch><Human opt='hat,bag'/><Object opt='car'/></BehaviourSearch></Record>"}},
    {"id": 3, "name": "Face", "class": 2020, "abilities": {"Record":
        "<Record><FaceSearch><Human opt='glasses'/><Object opt='mask'/></FaceSearch></Record>"}},
    {"id": 4, "name": "Offline", "online": false, "abilities": {"Basic": "<Basic smartSearch='true'/>"}},
    {"id": 5, "name": "Account", "type": "cloud", "abilities": {"Basic": "<Basic smartSearch='true'/>"}}
],
"cameras": [
    {"id": 1, "name": "One", "device": 1}, {"id": 2, "name": "Two", "device": 2},
    {"id": 3, "name": "Three", "device": 3}, {"id": 4, "name": "Four", "device": 4},
    {"id": 5, "name": "Five", "device": 5, "kind": "cloud"}
],
"groups": [{"id": 1, "name": "Office", "cameras": [1, 2, 3, 4, 5]}]
})";
}

/// What the ability says besides the play actions, as "basic behaviour listed".
QString SearchFlags(const CPlaybackAbility& ability)
{
    // The order of this table fixes the order of the words in the expected strings of the test
    // data.
    const std::pair<bool, const char*> flags[] = {
        {ability.IsBasicFlag(), "basic"},
        {ability.IsRecordFlag1(), "behaviour"},
        {ability.IsRecordFlag2(), "face"},
        {ability.IsRecordFlag3(), "frames"},
        {ability.IsMergedFlag1(), "merged-behaviour"},
        {ability.IsMergedFlag2(), "merged-face"},
        {ability.IsAnyExtraFlag(), "extra"},
        {ability.IsListedDeviceModel(), "listed"},
        {ability.IsListedModelOrFlag3(), "listed-or-frames"},
        {ability.IsCloudCamera(), "cloud"},
    };
    QStringList listSet;
    for (const auto& [bSet, szName] : flags) {
        if (bSet)
            listSet << szName;
    }
    return listSet.join(' ');
}

QString Traits(const std::vector<std::string>& vcTraits)
{
    QStringList listTraits;
    for (const std::string& strTrait : vcTraits)
        listTraits << QString::fromStdString(strTrait);
    return listTraits.join(',');
}

} // namespace

// Qt Test runs a slot with a _data partner once per row, and each run builds its own site, so
// commands such as "deny" do not carry over.
class PlaybackControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void playsTheSpanToItsEnd()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        QSignalSpy first(&w.controller, &Controller::SignalSetPlayTime);
        QSignalSpy ticks(&w.controller, &Controller::SignalUpdateOSDTime);
        QCOMPARE(w.Offered(), "");
        QVERIFY(w.Play(site.Camera()));
        VIDEO_VERIFY(Video::HasPicture(Video::Grab(w.window)) && ticks.count() >= 2);
        // The first play time is announced once, however many clock ticks have followed by now.
        QCOMPARE(first.count(), 1);
        const auto tFirst = first[0][0].value<time_t>();
        // Playback begins at or shortly after the requested middle; a minute is allowed for the
        // time spent waiting.
        QVERIFY(tFirst >= w.Middle() && tFirst < w.Middle() + 60);
        // During normal playback a second start is refused, and so is a jump to the value that
        // stands for no time.
        QVERIFY(!w.controller.StartPlayback(w.tBegin));
        QVERIFY(!w.controller.SetPlaybackTime(Controller::NoTime));

        // Jumps to second 1199 of 1200, so the natural end comes at once instead of after ten
        // minutes.
        QVERIFY(w.controller.SetPlaybackTime(w.tBegin + w.Span - 1));
        VIDEO_COMPARE(w.stopped.count(), 1);
        // At the end the span is still known, so the ways to start it again stay on offer.
        QCOMPARE(w.Offered(), "reverse play convert");
        QVERIFY(w.label.updatesEnabled());
        QCOMPARE(Journal::Messages(), QStringList{"Gate Playback complete."});
        QCOMPARE(Journal::LogTypes(),
                 (QList<int>{LogType::PlaybackStarted, LogType::PlaybackStopped}));
    }

    void offersTheActionsOfEachState()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        QVERIFY(w.Play(site.Camera()));
        QCOMPARE(w.Offered(), Playing);
        QVERIFY(w.menu.IsActionEnabled(Action::QuickAddTag));
        QVERIFY(!w.menu.IsActionEnabled(Action::SwitchChannel));

        // One step up from 3 reaches the top speed, where "fast" is withdrawn; the mirrored step
        // down from -3 withdraws "slow". Settles is needed because the menu follows the engine's
        // event and not the call.
        QVERIFY(c.SetSpeed(3) && c.Fast() && Settles(w));
        QCOMPARE(w.Offered(), "reverse pause stop slow frame convert snapshot sound");
        QVERIFY(c.SetSpeed(-3) && c.Slow() && Settles(w));
        QCOMPARE(w.Offered(), "reverse pause stop fast frame convert snapshot sound");

        QVERIFY(c.Pause(true) && Settles(w));
        QCOMPARE(w.Offered(), "reverse play stop convert snapshot sound");
        // Speed and single frames need a running playback, so they are refused during a pause.
        QVERIFY(!c.SetSpeed(1) && !c.Fast() && !c.Frame());
        QVERIFY(c.Pause(false) && c.Frame() && Settles(w));
        QCOMPARE(w.Offered(), "reverse play stop frame convert snapshot sound");
        // Stepping by frames is not a pause, so it cannot be ended by Pause(false); Normal does
        // that. The expected warning must be registered before the call, and the test fails if it
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, "CBaseCameraPlaybackController::Pause");
        QVERIFY(!c.Pause(false));
        QVERIFY(c.Normal() && Settles(w));
        QCOMPARE(w.Offered(), Playing);

        // In synchronous playback the actions that move time are withdrawn. The menu changes
        // within the call, so no Settles is needed.
        c.SetSyncPlayback(true);
        QCOMPARE(w.Offered(), "stop convert snapshot sound");
        c.SetSyncPlayback(false);
        QCOMPARE(w.Offered(), Playing);

        // In reverse, "back" takes the place of "frame", and sound is not offered.
        QVERIFY(w.Starts([&] { return c.ReversePlay(w.Middle()); }));
        QCOMPARE(w.Offered(), "play pause stop fast slow back convert snapshot");
        // The numbers come from the recorder's ability: resolution 1, bitrate 3 from 3 and 4,
        // frame rate 5 from 0 and 5. A value outside these lists would not match the device.
        QVERIFY(w.Starts([&] { return c.ConvertPlayback(1, 3, 5, w.Middle()); }));
        QCOMPARE(w.Offered(), "play pause stop fast slow frame snapshot sound");
        // Accepted although something is playing, because converted playback differs from the
        // normal playback that refuses a second start.
        QVERIFY(w.Starts([&] { return c.StartPlayback(w.Middle()); }));
        QCOMPARE(w.Offered(), Playing);

        c.StopInstantPlayback();
        QCOMPARE(w.Offered(), "");
        QCOMPARE(Journal::Messages(), QStringList());
    }

    void aPauseInStepIsLeftToTheCoordinator()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        QSignalSpy paused(&c, &Controller::SignalSyncPause);
        // Set before playing, so the pause is announced through SignalSyncPause and the window
        // does not offer "play" by itself.
        c.SetSyncPlayback(true);
        QVERIFY(w.Play(site.Camera()) && c.Pause(true) && Settles(w));
        QCOMPARE(paused.count(), 1);
        QCOMPARE(w.Offered(), "stop snapshot sound");

        // Leaving synchronous playback reveals the pause that was kept all along, with the usual
        // actions of a paused window.
        c.SetSyncPlayback(false);
        QCOMPARE(w.Offered(), "reverse play stop convert snapshot sound");
    }

    void theEndOfAnEventsPlaybackIsNoNews()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        // The delegate has to be in place before the playback; it makes the difference to
        // playsTheSpanToItsEnd, where the same end writes a "Playback complete." message.
        c.SetPlaybackDelegate(new CEventPlaybackDelegate(&c));
        QVERIFY(w.Play(site.Camera()) && c.SetSmartPlayControlMode(Replora::SmartPlayMode::Skip));
        // One event of one second, 400 seconds past the middle. Skip mode leaves out the rest, so
        // the end comes quickly; it is still logged.
        const time_t tEvent = w.Middle() + 400;
        QVERIFY(c.SetSmartPlayControl({{tEvent, tEvent + 1}}));
        VIDEO_COMPARE(w.stopped.count(), 1);
        QCOMPARE(Journal::Messages(), QStringList());
        QCOMPARE(Journal::LogTypes(),
                 (QList<int>{LogType::PlaybackStarted, LogType::PlaybackStopped}));
    }

    void followsTheDevicesAbilities()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        QVERIFY(w.Play(site.Camera(FishEye)));
        QVERIFY(c.IsSupportPOS() && c.GetAbilityRecord().bFishEye && !c.IsListedDeviceModel());
        // The site mounts Hall's camera on the wall, which the controller reports as mode 1.
        QCOMPARE(c.GetFishEyeMountMode(), 1);
        QCOMPARE(c.GetConvertResolutions().size(), 1);

        // Plays over the fisheye camera without stopping it first, so this also shows that
        // abilities of the previous device are dropped.
        QVERIFY(w.Play(site.Camera(ForwardOnly)));
        QCOMPARE(w.Offered(), "pause stop fast slow frame snapshot sound");
        QVERIFY(c.IsListedDeviceModel() && !w.menu.IsActionVisible(Action::TagControl));

        QVERIFY(w.Play(site.Camera(Cloud)));
        // A cloud recording offers neither reverse nor speed changes, and stopping it must give
        // its session back to the engine.
        QCOMPARE(w.Offered(), "pause stop frame snapshot sound");
        QVERIFY(!w.menu.IsActionVisible(Action::Download));
        c.StopInstantPlayback();
        QVERIFY(Journal::EngineCommands().contains("free-session"));
    }

    void readsWhatTheRecordingsCanBeSearchedFor_data()
    {
        QTest::addColumn<ID>("idCamera");
        QTest::addColumn<QString>("strFlags");
        // Holds four lists separated by bars: behaviour human, behaviour object, face human, face
        // object. "hat,bag|car||" therefore has two empty lists at its end, and "|||" has four.
        QTest::addColumn<QString>("strFeatures");
        QTest::newRow("smart search") << ID(1) << "basic extra"
                                      << "|||";
        QTest::newRow("behaviour")
            << ID(2) << "behaviour frames merged-behaviour extra listed-or-frames"
            << "hat,bag|car||";
        QTest::newRow("face, listed model")
            << ID(3) << "face merged-face extra listed listed-or-frames"
            << "||glasses|mask";
        QTest::newRow("offline") << ID(4) << ""
                                 << "|||";
        QTest::newRow("cloud") << ID(5) << "cloud"
                               << "|||";
    }

    void readsWhatTheRecordingsCanBeSearchedFor()
    {
        QFETCH(ID, idCamera);
        CSiteFixture site(SearchAbilitySite());
        CPlaybackAbility ability;
        // The ability is read straight from the camera's description, so no playback is needed.
        ability.UpdateAbility(site.Groups()->GetCamera(idCamera)->GetCameraStruct(), nullptr);
        QTEST(SearchFlags(ability), "strFlags");
        const CPlaybackAbility::FeatureRecords& features = ability.GetFeatureRecords();
        QTEST(QStringList({Traits(features.struBehaviourHuman.vcTraits),
                           Traits(features.struBehaviourObject.vcTraits),
                           Traits(features.struFaceHuman.vcTraits),
                           Traits(features.struFaceObject.vcTraits)})
                  .join('|'),
              "strFeatures");
    }

    void asksForEachRightOfItsOwn_data()
    {
        // A row's zero stands at the place of the denied right, counted as playback, clip,
        // snapshot, download: denying "clip" gives "1011".
        QTest::addColumn<QString>("strRight");
        QTest::addColumn<QString>("strAnswers");
        QTest::newRow("playback") << "playback"
                                  << "0111";
        QTest::newRow("clip") << "clip"
                              << "1011";
        QTest::newRow("snapshot") << "snapshot"
                                  << "1101";
        QTest::newRow("download") << "download"
                                  << "1110";
    }

    void asksForEachRightOfItsOwn()
    {
        QFETCH(QString, strRight);
        PlaybackSiteFixture site;
        // Denied for camera 1 alone, so Lobby keeps all four rights.
        site.Run("deny " + strRight + " camera=1");
        // Playback, clip, snapshot, download, as "1011".
        const auto answers = [](ovraclient::ICamera* pCamera, bool bShow) {
            // A null camera becomes an empty description for the three checks that take one, while
            // the fourth receives the null pointer itself.
            const ovraclient::CameraStruct struCamera =
                pCamera ? pCamera->GetCameraStruct() : ovraclient::CameraStruct{};
            QString strAnswers;
            for (const bool bAllowed :
                 {CPlaybackPermission::CheckPlaybackRight(struCamera, nullptr, bShow),
                  CPlaybackPermission::CheckClipRight(struCamera, nullptr, bShow),
                  CPlaybackPermission::CheckSnapshotRight(struCamera, nullptr, bShow),
                  CPlaybackPermission::CheckCameraRight(pCamera, nullptr, bShow)})
                strAnswers += bAllowed ? '1' : '0';
            return strAnswers;
        };

        QTEST(answers(site.Camera(Gate), false), "strAnswers");
        QCOMPARE(answers(site.Camera(Lobby), true), "1111");
        QCOMPARE(answers(nullptr, true), "0000");
        // Covers the quiet check, the permitted camera and the null camera: none of them may write
        // a message, though two were asked to show one.
        QCOMPARE(Journal::Messages(), QStringList());
        QTEST(answers(site.Camera(Gate), true), "strAnswers");
        // Four rights were checked with messages on and one was refused, so exactly one message is
        // due.
        QCOMPARE(Journal::Messages(), QStringList{"Gate No permission."});
    }

    void reportsAFailureOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<QString>("message");
        // In the order search failed, files found, start failed. A denied right shows up after a
        // successful search, hence 0, 1, 1; an empty search counts as a failed start, hence 0, 0,
        // 1.
        QTest::addColumn<QList<int>>("signalCounts");
        QTest::newRow("no records")
            << "" << 3 << "No record file was found." << QList<int>{0, 0, 1};
        QTest::newRow("failing search")
            << "search 1 failing" << 0 << "Gate Failed to search file." << QList<int>{1, 0, 0};
        QTest::newRow("no right") << "deny playback" << 0 << "Gate No permission."
                                  << QList<int>{0, 1, 1};
    }

    void reportsAFailureOnce()
    {
        QFETCH(QString, command);
        QFETCH(int, daysBack);
        QFETCH(QString, message);
        PlaybackSiteFixture site;
        PlaybackWindow w;
        if (!command.isEmpty())
            site.Run(command);
        // Three days back is 259200 seconds, far outside the last hour that the simulated camera
        // holds as a record.
        w.tBegin -= daysBack * 86400;
        // The request is accepted in every row, since the failure becomes known later.
        QVERIFY(w.Request(site.Camera()));
        VIDEO_COMPARE(Journal::Messages().size(), 1);
        QVERIFY2(Journal::Messages()[0].startsWith(message), qPrintable(Journal::Messages()[0]));
        QTEST((QList<int>{w.searchFailed.count(), w.found.count(), w.startFailed.count()}),
              "signalCounts");
        QVERIFY(!Journal::EngineCommands().contains("start-playback"));
    }

    void aDroppedRequestIsNotHeardOfAgain()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        // Gate's search stays pending long enough for Lobby to be requested and started in the
        // meantime.
        site.Run("search 1 slow seconds=600");
        QVERIFY(w.Request(site.Camera()));
        QVERIFY(w.Play(site.Camera(Lobby)));
        // A request without a camera is refused and must leave Lobby playing.
        QVERIFY(!w.Request(nullptr) && w.controller.IsPlaybacking());

        QVERIFY(w.Request(site.Camera()) && w.controller.IsSearching());
        w.controller.StopInstantPlayback();
        QVERIFY(!w.controller.IsSearching());
        VIDEO_COMPARE(w.stopped.count(), 1);
        // The one stop belongs to Lobby; Gate had not got beyond its search and so has no playback
        // to log.
        QCOMPARE(Logs(LogType::PlaybackStopped).value(0)["name"].toString(), "Lobby");

        // Stopped when the engine already plays, but before the controller has heard of it.
        QVERIFY(w.Play(site.Camera(Lobby)));
        w.controller.StopPlayback();
        QVERIFY(w.controller.StartPlayback(w.Middle()));
        // Sleeps instead of running the event loop, so the engine gets on with the start while its
        // notification stays undelivered.
        while (w.controller.IsAbortToPlayback())
            QThread::msleep(5);
        w.controller.StopInstantPlayback();
        // Two stops for Lobby's playbacks and one for the start that was cut short. That last
        // start never reached the started signal, so the count below stays at 2.
        VIDEO_COMPARE(w.stopped.count(), 3);
        QCOMPARE(w.started.count(), 2);
        QCOMPARE(w.searchFailed.count() + w.startFailed.count(), 0);
        QCOMPARE(w.Offered(), "");
    }

    void endsWhenTheCameraIsCutOffOrDeleted()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        QVERIFY(w.Play(site.Camera()));
        site.Run("drop 1");
        VIDEO_COMPARE(w.stopped.count(), 1);
        // Losing the source ends the playback with a single message that names the cause.
        QCOMPARE(Journal::Messages(),
                 QStringList{"Gate Playback failed! The video source cannot be reached."});

        site.Run("restore 1");
        site.Run("delete camera 1");
        Controller& c = w.controller;
        // The controller must look the camera up again and find nothing; each call that needs a
        // camera then refuses instead of using a stale pointer.
        QVERIFY(!c.GetCamera() && !c.VerifyStreamKey(c.GetCamera()));
        QVERIFY(!c.StartPlayback(w.Middle()) && !c.ReversePlay(w.Middle()));
        QVERIFY(!c.SetPlaybackTime(w.Middle()) && !c.SetPlaybackByFile(0));
    }

    void onlyOnePlaysInReverse()
    {
        PlaybackSiteFixture site;
        // Declared outside the inner block so that it outlives the first window, whose destruction
        // has to free the one place for reverse playback.
        PlaybackWindow second;
        const auto reverse = [](PlaybackWindow& w) {
            return w.Starts([&] { return w.controller.ReversePlay(w.Middle()); });
        };
        {
            PlaybackWindow first;
            QVERIFY(first.Play(site.Camera()) && second.Play(site.Camera(Lobby)));
            QVERIFY(reverse(first) && !reverse(second));
            QCOMPARE(Journal::Messages(), QStringList{"No more reverse play allowed."});
            // The refused window goes on playing forward.
            QVERIFY(second.controller.IsSequencePlaybacking());
        }
        QVERIFY(reverse(second));
    }

    void carriesTheSoundOverOnce()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        QSignalSpy switched(&c, &Controller::SignalSwitchFile);
        QVERIFY(w.Starts([&] {
            // Ten hours before tBegin are included, so the span reaches beyond the last hour's
            // record, and playback starts at tBegin.
            return c.StartInstantPlayback(&w.label, site.Camera(), w.tBegin - 36000, w.Middle(),
                                          w.tBegin);
        }));
        QVERIFY(c.OpenSound() && c.SetVolume(77));
        // Reversing starts a new playback in the engine, so sound and volume have to be applied
        // again to survive it.
        QVERIFY(w.Starts([&] { return c.ReversePlay(w.tBegin); }) && Settles(w));
        QVERIFY(c.IsOpenSound());
        QCOMPARE(c.GetVolume(), 77);
        QCOMPARE(w.Text(Action::Sound), "Close Sound");

        c.CloseSound();
        // Five hours before tBegin lies in another record, so this jump forces a file switch.
        // Sound was closed before it and must not be opened again, and the pause must hold as
        // well.
        QVERIFY(c.Pause(true) && c.SetPlaybackTime(w.tBegin - 18000));
        VIDEO_VERIFY(!switched.isEmpty());
        QVERIFY(!c.IsOpenSound());
        QCOMPARE(w.Offered(), "reverse play stop convert snapshot");
    }

    void movesAPlaybackToAnotherWindow()
    {
        PlaybackSiteFixture site;
        PlaybackWindow from, to;
        Controller& c = to.controller;
        QVERIFY(from.Play(site.Camera()) && to.Play(site.Camera()));
        QVERIFY(from.controller.SetPlaybackTime(from.tBegin + 100));
        QVERIFY(from.controller.SetSpeed(-2) && from.controller.OpenSound());
        // The pause comes last, since speed changes are refused during one.
        QVERIFY(from.controller.Pause(true));
        PlaybackStateStruct state;
        from.controller.GetPlaybackState(state);

        // The target must be idle before it takes over a state.
        c.StopPlayback();
        QVERIFY(to.Starts([&] { return c.SetPlaybackState(state); }));
        QVERIFY(c.IsPause() && c.IsOpenSound());
        QCOMPARE(c.GetPlaybackSpeed(), -2);
        // The position may be off by some seconds, so the test asks for less than a minute.
        QVERIFY(std::abs(c.GetOSDTime() - state.tOSDTime) < 60);

        // An empty state is valid and means that nothing plays.
        QVERIFY(c.SetPlaybackState({}) && !c.IsPlaybacking());
        // Adds 2400 seconds to a position about 100 seconds into a 1200-second span, so the time
        // lies beyond its end and the state is refused.
        state.tOSDTime += 2 * from.Span;
        QVERIFY(!c.SetPlaybackState(state));
        QVERIFY(to.Starts([&] { return c.StartPlayback(to.Middle()); }));
        // Nothing of the refused state may remain: the next start is neither paused nor slowed
        // down.
        QVERIFY(c.IsPlayingNormally());
    }

    void takesSnapshots()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        QVERIFY(w.Play(site.Camera()) && c.Snapshot() && Settles(w));
        QVERIFY(!QImage(QString::fromStdString(c.GetLastSnapshotPath())).isNull());
        QCOMPARE(Journal::Messages().size(), 1);
        QCOMPARE(Logs(LogType::PlaybackSnapshot).size(), 1);
        {
            // The inner block removes this answer before the next one is installed.
            CModalAnswer answer(ClickButton("Cancel"));
            QVERIFY(!c.CustomSnapshot());
        }
        CModalAnswer answer([&](QWidget* pDialog) {
            // Playback ends while the dialog is open. The picture and the camera's name must have
            // been secured by then, because the file and the log entry are still expected.
            c.StopInstantPlayback();
            pDialog->findChild<QLineEdit*>()->setText("thief.jpg");
            ClickButton("OK")(pDialog);
        });
        QVERIFY(c.CustomSnapshot());
        const QList<QJsonObject> logs = Logs(LogType::PlaybackSnapshot);
        // One plain and one custom snapshot; the cancelled one leaves no log.
        QCOMPARE(logs.size(), 2);
        QCOMPARE(logs[1]["name"].toString(), "Gate");
        QCOMPARE(QFileInfo(logs[1]["path"].toString()).fileName(), "thief.jpg");
        QVERIFY(QFile::exists(logs[1]["path"].toString()));
    }

    void aFullDiskEndsAClipAndRefusesMore()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        QVERIFY(w.Play(site.Camera()) && c.StartClips() && !c.StartClips());
        const time_t tStart = c.GetOSDTime();
        // Lets more than a second pass so that the clip holds frames when the disk fills up.
        VIDEO_VERIFY(c.GetOSDTime() > tStart + 1);
        QCOMPARE(w.Text(Action::Record), "Stop Recording");

        site.Run("set diskFull=true");
        // The clip ends without a call to stop it, and the absence of a PlaybackStopped entry
        // shows that the playback goes on.
        VIDEO_COMPARE(
            Journal::LogTypes(),
            (QList<int>{LogType::PlaybackStarted, LogType::ClipStarted, LogType::ClipStopped}));
        const QString strPath = Logs(LogType::ClipStopped)[0]["path"].toString();
        QVERIFY(Video::Probe(strPath).iFrames > 0);
        QCOMPARE(w.Text(Action::Record), "Start Recording");

        QVERIFY(!c.StartClips() && !c.Snapshot());
        // Space has to be back before the rights are taken away, or the disk message could hide
        // the permission message.
        site.Run("set diskFull=false");
        site.Run("deny clip");
        site.Run("deny snapshot");
        QVERIFY(!c.StartClips() && !c.Snapshot());
        const QString strFull = "Insufficient HDD space.", strDenied = "Gate No permission.";
        // In order: the full disk ends the clip, the clip's path is told, clip and snapshot are
        // refused for space, then both are refused for rights.
        QCOMPARE(Journal::Messages(),
                 (QStringList{strFull, strPath, strFull, strFull, strDenied, strDenied}));
    }

    void tellsOfAnUnreadableStream_data()
    {
        QTest::addColumn<ID>("camera");
        QTest::addColumn<QString>("message");
        QTest::newRow("no key") << ID(NoKey) << "Safe  stream is encrypted.  Please go";
        QTest::newRow("wrong key") << ID(WrongKey) << "Till Invalid encryption key.";
        QTest::newRow("cloud") << ID(CloudWithoutKey) << "Hut The video is encrypted.";
        QTest::newRow("cloud, wrong key")
            << ID(CloudWrongKey)
            << "Shed Invalid encryption key. Go to camera interface to modify encryption key and "
               "restart playback.";
    }

    void tellsOfAnUnreadableStream()
    {
        QFETCH(ID, camera);
        QFETCH(QString, message);
        PlaybackSiteFixture site;
        PlaybackWindow w;
        QSignalSpy asked(&w.controller, &Controller::SignalSkylumePlayException);
        QSignalSpy askedAgain(&w.controller, &Controller::SignalSkylumeStreamKeyInput);
        // Uses Request and not Play, because the test waits for a message and not for a start.
        QVERIFY(w.Request(site.Camera(camera)));
        VIDEO_COMPARE(Journal::Messages().size(), 1);
        QVERIFY2(Journal::Messages()[0].startsWith(message), qPrintable(Journal::Messages()[0]));
        // The signal is expected solely for the cloud camera without a key; the other rows yield
        // an empty list.
        QCOMPARE(asked.value(0),
                 camera == CloudWithoutKey ? QVariantList({19, 104}) : QVariantList());
        QCOMPARE(askedAgain.count(), 0);
        // The journal must contain neither the password nor the stream key, whatever the message
        // says.
        QVERIFY(!Journal::Text().contains(Password) && !Journal::Text().contains(StreamKey));
    }

    void storesThePanoramicViewOnlyWhenItChanged()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        ovraclient::ICamera* pCamera = site.Camera(Panoramic);
        // One past the panoramic view is a kind the controller rejects, which makes the first
        // switch fail. The lambda reads iKind by reference, so the later assignment makes the next
        // switch succeed.
        int iKind = Sonavi::EagleEyePanoramicView + 1;
        connect(&c, &Controller::SignalEagleStateChanged, &c, [&](bool bOn) {
            const Sonavi::EagleEyeParam param{bOn};
            c.EagleEyeSetParam(iKind, &param);
        });
        QVERIFY(w.Play(pCamera) && w.menu.IsActionVisible(Action::PanoramicView));

        c.SetEagleEyeState(1);
        QVERIFY(Journal::Messages().value(0).startsWith("Square Switch EagleEye failed!"));
        // A failed switch is rolled back in the controller and is not stored at the camera either.
        QVERIFY(!c.IsEagleEyeEnabled() && !pCamera->GetEagleEyePlayBack().iOn);
        QCOMPARE(w.Text(Action::PanoramicView), "Panoramic View");

        iKind = Sonavi::EagleEyePanoramicView;
        c.SetEagleEyeState(1);
        const StremixTransformElement step{0.25f, 0.125f, 0, 0.5f};
        const StremixTransformParam transform{&step};
        QVERIFY(c.EagleEyeRotate(&transform) && c.EagleEyeRotate(&transform));
        const auto view = pCamera->GetEagleEyePlayBack();
        // Two equal steps add up: 0.25 twice gives 0.5, 0.125 twice gives 0.25, and 0.5 twice
        // gives a zoom of 1.
        QCOMPARE((QList<float>{view.fAngleX, view.fAngleY, view.fZoom}),
                 (QList<float>{0.5f, 0.25f, 1}));

        QVERIFY(w.Play(site.Camera()));
        QVERIFY(!c.IsEagleEyeEnabled() && !w.menu.IsActionVisible(Action::PanoramicView));
        // Returning to the camera restores the view from what was stored with it, although another
        // camera played in between.
        QVERIFY(w.Play(pCamera) && c.IsEagleEyeEnabled());
        QCOMPARE(w.Text(Action::PanoramicView), "Original View");
    }

    void forgetsTemperaturesAtTheEnd()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        Controller& c = w.controller;
        const auto countRules = [&] {
            QMap<int, QPolygon> mapRects;
            c.GetRealRects(mapRects);
            return mapRects.size();
        };
        unsigned int uWidth = 0, uHeight = 0;
        QVERIFY(w.Play(site.Camera(Thermal)) && c.GetPictureSize(uWidth, uHeight));
        c.SetTemperatureDisplay(true);
        // The rules arrive with the stream, so their number is awaited and not read once.
        VIDEO_COMPARE(countRules(), 3);
        QVERIFY(!c.GetThermometricData()->GetTemperature(0).bInvalid);

        QVERIFY(c.SetPlaybackTime(w.tBegin + w.Span - 1));
        VIDEO_COMPARE(w.stopped.count(), 1);
        // Rectangles and temperatures both have to be cleared at the end, or old readings would
        // stay visible over a finished playback.
        QCOMPARE(countRules(), 0);
        QVERIFY(c.GetThermometricData()->GetTemperature(0).bInvalid);
    }

    void showsThePictureInAnotherWindow()
    {
        PlaybackSiteFixture site;
        // Declared before the PlaybackWindow so that the extra window outlives the controller that
        // draws into it.
        QWidget other;
        QLabel label(&other);
        label.resize(80, 60);
        other.show();
        PlaybackWindow w;
        Controller& c = w.controller;
        QVERIFY(w.Play(site.Camera()));
        // Index 0 is refused, and asking again changes nothing.
        QVERIFY(!c.DisplayOnAnotherWindow(0, &label) && !c.DisplayOnAnotherWindow(0, &label));

        // Updates of the label are off while the engine draws there, so that Qt does not paint
        // over the picture.
        QVERIFY(c.DisplayOnAnotherWindow(1, &label) && !label.updatesEnabled());
        // The reverse start replaces the running playback, and the extra window has to be
        // connected to the new one without another call.
        QVERIFY(w.Starts([&] { return c.ReversePlay(w.Middle()); }));
        VIDEO_VERIFY(Video::HasPicture(Video::Grab(other)));
        c.StopPlayback();
        QVERIFY(label.updatesEnabled());
    }
};

QTEST_MAIN(PlaybackControllerTest)
#include "PlaybackControllerTest.moc"
