/*
 * Drives a whole playback pane through its menu and its time bar and checks the result in three
 * places: the controller's state, the pane's signals and the journal of what reached the engine.
 * Most tests build a PaneRig, wait in Play for the first picture and then choose menu actions.
 * Much of the outcome arrives through the event loop, so spies are set up before the action and
 * the state is polled after it. Dialogs are answered by objects that must exist before the dialog
 * opens, because a modal dialog blocks the call that shows it.
 */
#include "OvraPlayWindow/controller/Common/SnapshotDialogs.h"
#include "OvraPlayWindow/ui/Menu/PrecisePositionMenuWidget.h"
#include "OvraPlayWindow/ui/Playback/SyncPlaybackCoordinator.h"
#include "PaneRig.h"
#include "Strativa/SendEmailDlg.h"
#include "Tesselkit/MultiTimeSlider.h"
#include "ovraclient/OperationLog.h"
#include "support/ModalAnswer.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace OvraPlayWindow;
using namespace Test;
using Pane = CInstantPlaybackDisplayWnd;
using Bar = CStreamPlayStateBarSupportTimeSlider;
using ovraclient::LogType;

namespace {

constexpr int SnapshotLog = LogType::PlaybackSnapshot;

// Stands in for the window that keeps several panes in step, and records what the pane asks of it.
// A tAsked of 0 means that no time has been asked for.
struct Coordinator : QObject, ISyncPlaybackCoordinator
{
    bool IsSyncPlaybackOn() const override { return bOn; }
    void StopSyncPlayback() override { bOn = false; }
    void SetSyncPlaybackTime(time_t tmTime) override { tAsked = tmTime; }

    bool bOn = true;
    time_t tAsked = 0;
};

} // namespace

class PlaybackPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void TheMenuSteersThePlayback()
    {
        PaneRig rig;
        QSignalSpy speeds(rig.pPane, &Pane::SignalPlaySpeedChanged);
        QVERIFY(rig.Play());
        QCOMPARE(rig.Last("start-playback", "from").toDouble(), double(rig.tPlay));
        QVERIFY(rig.pPane->IsInstantPlaybacking());

        // Speed counts in steps around 0, the normal pace: two up and one down leave 1.
        rig.Choose(Choice::Fast);
        rig.Choose(Choice::Fast);
        rig.Choose(Choice::Slow);
        QCOMPARE(rig.pPane->GetPlaybackSpeed(), 1);
        VIDEO_VERIFY(speeds.contains({1}));

        // "Play" first ends the pause, and only then the haste.
        rig.Choose(Choice::Pause);
        QVERIFY(rig.pController->IsPause());
        rig.Choose(Choice::SequencePlay);
        QVERIFY(rig.pController->IsPlayingNormally());
        QCOMPARE(rig.pPane->GetPlaybackSpeed(), 1);
        rig.Choose(Choice::SequencePlay);
        QCOMPARE(rig.pPane->GetPlaybackSpeed(), 0);

        emit rig.menu.SignalPlaybackMenuTriggered(
            {Choice::PrecisePosition, QDateTime::fromSecsSinceEpoch(rig.tPlay + 300)});
        // The clock follows the pictures, so the new time shows only once one from after the jump
        // has arrived.
        VIDEO_VERIFY(rig.pController->GetOSDTime() >= rig.tPlay + 300);

        QSignalSpy stopped(rig.pPane, &Pane::SignalPlaybackStopped);
        rig.Choose(Choice::Stop);
        VIDEO_COMPARE(stopped.size(), 1);
        // Playing after a stop begins anew at the start of the range, ten minutes before tPlay,
        // and not at the moment of the stop. The clock is 0 until a picture comes, hence the wait
        // before the comparison.
        rig.Choose(Choice::SequencePlay);
        VIDEO_VERIFY(rig.pController->GetOSDTime() > 0);
        QVERIFY(rig.pController->GetOSDTime() < rig.tPlay);
    }

    void ThePrecisePositionOpensAtThePlayingMomentAndClosesTheMenu()
    {
        // Every way of playing, away from the moment at which the playback began.
        using Playback = CInstantPlaybackController;
        // The pointer to the controller's own query lets one loop check each way of playing by a
        // different method.
        const struct
        {
            const char* pName;
            Choice enumWay;
            bool (Playback::*pIsPlaying)() const;
        } ways[] = {{"sequence", Choice::SequencePlay, &Playback::IsPlayingNormally},
                    {"reverse", Choice::ReversePlay, &Playback::IsReversePlaybacking},
                    {"paused", Choice::Pause, &Playback::IsPause},
                    {"single frame", Choice::SingleFrame, &Playback::IsFrame}};
        for (const auto& way : ways) {
            PaneRig rig;
            QVERIFY(rig.Play());
            // Moves five minutes on, so a calendar that opened at the start of the playback would
            // be 300 seconds off, against the 2 that are allowed below.
            emit rig.menu.SignalPlaybackMenuTriggered(
                {Choice::PrecisePosition, QDateTime::fromSecsSinceEpoch(rig.tPlay + 300)});
            VIDEO_VERIFY(rig.pController->GetOSDTime() >= rig.tPlay + 300);
            rig.Choose(way.enumWay);
            // Some ways start the playback again and set the clock back to 0, so the state alone
            // does not prove that there is a moment to read.
            VIDEO_VERIFY((rig.pController->*way.pIsPlaying)() && rig.pController->GetOSDTime() > 0);
            auto* pCalendar = rig.menu.findChild<CPrecisePositionMenuWidget*>();
            // Comes after the jump and the choice above, so that the single signal it counts is
            // the one from the calendar.
            QSignalSpy chosen(&rig.menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
            rig.menu.popup({});
            // Read between the two popups, as close as possible to the moment at which the
            // calendar takes its own time.
            const time_t tPlaying = rig.pController->GetOSDTime();
            pCalendar->popup({});
            pCalendar->findChild<QPushButton*>("m_pConfirmBtn")->click();

            QCOMPARE(chosen.size(), 1);
            const auto param = chosen[0][0].value<PlaybackMenuParam>();
            QCOMPARE(param.uiType, Choice::PrecisePosition);
            QVERIFY2(std::abs(param.dtPrecisePosition.toSecsSinceEpoch() - tPlaying) <= 2,
                     qPrintable(way.pName + (": " + param.dtPrecisePosition.toString())));
            QVERIFY(rig.menu.isHidden() && pCalendar->isHidden());
            QVERIFY(std::abs(time_t(rig.Last("seek", "to").toDouble()) - tPlaying) <= 2);
        }
    }

    void DirectionAndConversionGoOnFromTheSameMoment()
    {
        PaneRig rig;
        QVERIFY(rig.Play());
        const auto restartsAs = [&](const PlaybackMenuParam& param, bool bReverse, bool bConvert) {
            // The spy is created before the choice so that a quick start is not missed. The clock
            // must then have left 0, which ties the answer to a picture of the new playback.
            QSignalSpy started(rig.pPane, &Pane::SignalPlaybackStarted);
            emit rig.menu.SignalPlaybackMenuTriggered(param);
            return rig.WaitFor([&] { return started.size() && rig.pController->GetOSDTime() > 0; })
                   && rig.pController->IsReversePlaybacking() == bReverse
                   && rig.pController->IsConvertPlaybacking() == bConvert;
        };
        // The range reaches 600 seconds to either side of tPlay, so 200 seconds tell a continued
        // playback from one that began again at an end.
        const auto isNear = [&](time_t tTime) {
            return std::abs(rig.pController->GetOSDTime() - tTime) < 200;
        };

        QVERIFY(restartsAs({Choice::ReversePlay, {}}, true, false) && isNear(rig.tPlay));
        QVERIFY(restartsAs({Choice::SequencePlay, {}}, false, false) && isNear(rig.tPlay));
        QVERIFY(restartsAs({Choice::ConvertPlay, {}, 1, 3, 5}, false, true) && isNear(rig.tPlay));
        QVERIFY(restartsAs({Choice::SequencePlay, {}}, false, false) && isNear(rig.tPlay));
        rig.Choose(Choice::Stop);
        // After a stop there is no moment to go on from, and reverse play begins at the end of the
        // range.
        QVERIFY(restartsAs({Choice::ReversePlay, {}}, true, false) && isNear(rig.tPlay + 600));
    }

    void SoundAndClipsAreSwitchedAndAnnounced()
    {
        PaneRig rig;
        QVERIFY(rig.Play());
        QSignalSpy sound(rig.pPane, &Pane::SignalSoundChanged);
        QSignalSpy volume(rig.pPane, &Pane::SignalSoundValueChanged);
        QSignalSpy clip(rig.pPane, &Pane::SignalRecordChanged);

        rig.Choose(Choice::Sound);
        rig.Choose(Choice::Record);
        QVERIFY(rig.pPane->IsOpenSound() && rig.pPane->IsClips());
        QVERIFY(rig.pPane->SetVolume(65535));
        // The signal carries an unsigned number, so the expected value is written as one too.
        VIDEO_VERIFY(volume.contains({65535u}));
        rig.Choose(Choice::Sound);
        rig.Choose(Choice::Record);

        // Comparing the whole lists also rules out a repeated signal: each switch is announced
        // once when it goes on and once when it goes off.
        const QList<QVariantList> onAndOff{{true}, {false}};
        VIDEO_VERIFY(sound == onAndOff && clip == onAndOff);
    }

    void SnapshotsAreSavedPrintedAndMailed()
    {
        PaneRig rig;
        QVERIFY(rig.Play());
        // Starting the playback has left entries of its own, which would spoil the exact counts
        // below.
        Journal::Clear();
        rig.Choose(Choice::Snapshot);
        QCOMPARE(Journal::Messages().size(), 1);
        QCOMPARE(Journal::LogTypes(), {SnapshotLog});

        CModalAnswer print(Dismiss());
        rig.Choose(Choice::PrintSnapshot);
        QVERIFY(print.WasAsked());

        // Choosing to mail opens several dialogs in one call, so all three answers wait in
        // advance: OK to the question, closing the settings, and reading the mail before it is
        // closed.
        CModalAnswer configure(ClickButton("OK"));
        CModalAnswer settings(Dismiss());
        QString strBody;
        CModalAnswer mail([&](QWidget* pModal) {
            // The text is taken only from a mail dialog, as the cast gives null for another kind.
            // Whatever came up is closed, or the call would never return.
            if (qobject_cast<Strativa::CSendEmailDlg*>(pModal))
                strBody = pModal->findChild<QPlainTextEdit*>()->toPlainText();
            pModal->close();
        });
        rig.Choose(Choice::EmailSnapshot);
        QVERIFY(configure.GetText().contains("Do you want to configure email?"));
        const QString strPath = QString::fromStdString(rig.pController->GetLastSnapshotPath());
        QCOMPARE(strBody, "Camera Name: Gate\nCreate Time: "
                              + QFileInfo(strPath).lastModified().toString("yyyy-MM-dd hh:mm:ss"));

        // One byte over 5 MB, which is 5242881 bytes, is refused with a message.
        QVERIFY(QFile::resize(strPath, 5 * 1024 * 1024 + 1));
        QVERIFY(!CSnapshotDialogs::Email(rig.pPane, "Gate", strPath.toStdString()));
        QCOMPARE(Journal::Messages().last(), "The size of file(s) should be less than 5M.");

        rig.site.Run("deny email");
        rig.Choose(Choice::EmailSnapshot);
        // Saving, printing and mailing account for the three entries. The mailing that was denied
        // adds no snapshot.
        QCOMPARE(Journal::LogTypes().count(SnapshotLog), 3);
    }

    void ACameraThatCannotKeepStepAsksToEndSyncPlayback()
    {
        PaneRig rig;
        rig.site.Run("add device 2 Old streamMode=2");
        rig.site.Run("add group 9 Spare");
        rig.site.Run("add camera 2 Yard device=2 group=9");
        QVERIFY(rig.pPane->StartInstantPlayback(rig.site.Groups()->GetCamera(2), rig.tPlay,
                                                rig.tPlay + 600, rig.tPlay));
        VIDEO_VERIFY(rig.pPane->IsInstantPlaybacking());
        Coordinator coordinator;
        // Set only after the start, so the start itself is not a matter for the coordinator.
        rig.pPane->SetSyncPlaybackCoordinator(&coordinator);

        emit rig.menu.SignalPlaybackMenuTriggered(
            {Choice::PrecisePosition, QDateTime::fromSecsSinceEpoch(rig.tPlay + 300)});
        // While the panes are in step, a chosen time goes to the coordinator alone and the engine
        // gets no seek.
        QCOMPARE(coordinator.tAsked, rig.tPlay + 300);
        QVERIFY(!Journal::EngineCommands().contains("seek"));

        rig.Choose(Choice::Pause);
        // Refusing comes first because agreeing ends the synchronous playback, after which there
        // would be nothing left to ask. Cancel leaves the pane paused and the coordinator on; OK
        // turns it off and lets the pane play.
        for (const bool bAgree : {false, true}) {
            CModalAnswer answer(ClickButton(bAgree ? "OK" : "Cancel"));
            rig.Choose(Choice::SequencePlay);
            QVERIFY(answer.GetText().contains("The camera is not support synchronous playback."
                                              "Do you want to stop synchronous playback?"));
            QCOMPARE(coordinator.bOn, !bAgree);
            QCOMPARE(rig.pController->IsPause(), !bAgree);
        }
    }

    void EveryFailureArrivesAsOneSignal_data()
    {
        QTest::addColumn<QString>("command");
        // The first row fails while looking for records and the second when the right to play is
        // checked.
        QTest::newRow("search") << "search 1 failing";
        QTest::newRow("start") << "deny playback";
    }

    void EveryFailureArrivesAsOneSignal()
    {
        QFETCH(QString, command);
        PaneRig rig;
        rig.site.Run(command);
        QSignalSpy failed(rig.pPane, &Pane::SignalStartPlaybackFailed);
        // The result is not checked here: the signal is the one report that both rows must share,
        // and it must come exactly once.
        rig.pPane->StartInstantPlayback(rig.Camera(), rig.tPlay, rig.tPlay + 30, rig.tPlay);
        VIDEO_COMPARE(failed.size(), 1);
        QVERIFY(!Journal::EngineCommands().contains("start-playback"));
    }

    void APaneWithoutItsControllerIsHarmless()
    {
        PaneRig rig;
        QVERIFY(rig.Play());
        // The pane keeps running without the object that most of its methods pass their work to.
        delete rig.pController;

        QSignalSpy failed(rig.pPane, &Pane::SignalStartPlaybackFailed);
        QVERIFY(!rig.pPane->StartInstantPlayback(rig.Camera(), 0, 1, 0));
        QCOMPARE(failed.size(), 1);
        // Goes through the whole menu by number, so a new action placed before Preview is covered
        // as well.
        for (uint uType = 1; uType <= uint(Choice::Preview); ++uType)
            rig.Choose(Choice(uType));
        Drag(rig.pPane, {10, 10}, {90, 90});
        rig.pBar->OnTimeSliderClicked(rig.tPlay);
        QVERIFY(!rig.pPane->IsDrawOpened(DrawType::DigitalZoom));
        QVERIFY(!rig.pPane->IsInstantPlaybacking() && !rig.pPane->Snapshot());
    }

    void APaneMayGoInTheMiddleOfAZoomDrag()
    {
        PaneRig rig;
        QVERIFY(rig.Play());
        rig.Choose(Choice::DigitalZoom);
        QTest::mousePress(rig.pPane, Qt::LeftButton, {}, {10, 10});
        MoveHeld(rig.pPane, {200, 200});
        QSignalSpy soundEnable(rig.pPane, &Pane::SignalSoundEnable);

        // The button is still down and the zoom frame is open. The pane leaves its parent window
        // as it is deleted, so the window does not delete it again. The spy outlives the pane and
        // shows that nothing is announced on the way out.
        delete rig.pPane;
        QVERIFY(soundEnable.isEmpty());
        VIDEO_VERIFY(!Video::FindSurface(rig.window));
    }

    void TheBarShowsTheRecordsFollowsAndSeeks()
    {
        PaneRig rig;
        auto* pSlider = rig.pBar->findChild<Tesselkit::CMultiTimeSlider*>();
        QVERIFY(!pSlider->isVisible());
        QSignalSpy heights(rig.pBar, &Bar::SignalChangedToolBarHeight);
        // The range begins only a minute before the playing moment, which leaves the left part of
        // the slider without records.
        QVERIFY(rig.pPane->StartInstantPlayback(rig.Camera(), rig.tPlay - 60, rig.tPlay + 600,
                                                rig.tPlay));
        VIDEO_VERIFY(std::abs(pSlider->GetCurrentTime() - rig.tPlay) < 100);
        QVERIFY(pSlider->isVisible());
        QCOMPARE(heights.last(), {50});

        // The view spans ten minutes, so the records begin between the two.
        const QImage picture = pSlider->grab().toImage();
        const int y = picture.height() - 5;
        // At 400 pixels for 600 seconds a pixel is 1.5 seconds, with the present moment at 200.
        // Pixel 5 lies about 292 seconds earlier, before the records begin, and pixel 300 lies 150
        // seconds later, among them.
        QCOMPARE(picture.pixelColor(5, y), pSlider->palette().base().color());
        QVERIFY(picture.pixelColor(300, y) != pSlider->palette().base().color());

        const time_t tCentre = pSlider->GetCurrentTime();
        QTest::mouseClick(pSlider, Qt::LeftButton, {}, {300, y});
        // A click 100 pixels right of the centre means 100 * 1.5 = 150 seconds later.
        QCOMPARE(rig.Last("seek", "to").toDouble(), double(tCentre + 150));
        rig.pBar->OnUpdateTimeSlider(tCentre + 150);
        // After the click, this update leaves the view where it was. Once the playback has
        // stopped, a further update does move it.
        QCOMPARE(pSlider->GetCurrentTime(), tCentre);

        rig.pBar->OnStopPlayBack();
        QVERIFY(pSlider->isVisible());
        rig.pBar->OnUpdateTimeSlider(tCentre + 160);
        QCOMPARE(pSlider->GetCurrentTime(), tCentre + 160);

        // Another playback's records do not stay, and the view moves to its days.
        const QDate day(2020, 5, 17);
        rig.pBar->ChangeTimeRange(day, day);
        // The view goes to the end of the range, which is the midnight after its last day.
        QCOMPARE(pSlider->GetCurrentTime(), day.addDays(1).startOfDay().toSecsSinceEpoch());
        rig.pBar->ChangeTimeRange(day, QDate::currentDate());
        // Goes back to where records were drawn a moment ago. The wider range includes that day,
        // so an empty background means that the old records are gone and not merely out of range.
        pSlider->SetCurrentTime(tCentre);
        QCOMPARE(pSlider->grab().toImage().pixelColor(300, y), pSlider->palette().base().color());
    }

    void TheBarAsksForItsHeightUntilFrozen()
    {
        CSiteFixture site;
        // A bar without parent, menu or pane must still work out its height.
        Bar bar(nullptr, nullptr, nullptr, nullptr);
        QSignalSpy heights(&bar, &Bar::SignalChangedToolBarHeight);
        for (const QString strShown : {"false", "true"}) {
            site.Run("set showToolbar=" + strShown);
            bar.SetPlayMode(PlayMode::Playback, false);
            bar.SetPlayMode(PlayMode::LiveView, false);
        }
        bar.FreezePlayMode();
        bar.SetPlayMode(PlayMode::Playback, false);
        // The slider takes 24 pixels and the toolbar 26. Playback without the toolbar needs 24 and
        // live view 0; with it they need 50 and 26. Once frozen, the bar ignores the change to
        // playback, so there is no fifth signal and the height remains 26.
        QVERIFY(heights == QList<QVariantList>({{24}, {0}, {50}, {26}}));
        QCOMPARE(bar.GetToolBarHeight(), 26);
    }
};

QTEST_MAIN(PlaybackPaneTest)
#include "PlaybackPaneTest.moc"
