/*
 * Starts playback in a cell in two ways, from the menu of a live view and directly for an alarm,
 * and follows it to its end: a return to live view, a stop, a refusal or another camera. The start
 * time is read back from the last start-playback command in the journal and compared with the
 * device's clock, the owner's position or the alarm's time. Where the menu has to be unharmed
 * afterwards, rig.pOther shows the same camera without a playback and serves as the pattern.
 */
#include "CellRig.h"

#include "ovraclient/OperationLog.h"

using namespace Test;
using Cell = CStreamPlayWindow;
using ovraclient::LogType;

/// The cell's own playback: relayed, for an alarm, and what ends it.
class CPlayWindowPlaybackTest : public QObject
{
    Q_OBJECT

    /// The recorder's clock is two hours behind ours (CellSite), and its records follow it.
    static constexpr qint64 RecorderAhead = -7200;
    // Gives an hour ago by the recorder's clock: -7200 - 3600 is 10800 seconds, or three hours,
    // before ours. A time taken from our own clock would miss the records.
    static QDateTime AnHourAgo()
    {
        return QDateTime::currentDateTime().addSecs(RecorderAhead - 3600);
    }

    /// Where the engine was last told to play from.
    static qint64 PlayedFrom()
    {
        return CellRig::Sent("start-playback").last()["from"].toVariant().toLongLong();
    }

private slots:
    // Without a position from the owner, 10min counts back 600 seconds from the device's clock.
    // tDevice is taken before the pick, so the start may come out a little later than tDevice -
    // 600 but not earlier. The cell goes on showing live video until the playback has a picture,
    // and each switch is signalled once.
    void RelayPlaybackCountsBackFromTheDeviceOrTheOwner()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        QSignalSpy changed(rig.pCell, &Cell::SignalPlayTypeChanged);
        const qint64 tDevice = QDateTime::currentSecsSinceEpoch() + RecorderAhead;
        QVERIFY(rig.Pick("10min"));
        QVERIFY(!rig.pCell->IsPlaybackShown());
        VIDEO_VERIFY(rig.pCell->IsPlaybackShown() && rig.HasPicture());
        QVERIFY(PlayedFrom() >= tDevice - 600 && PlayedFrom() < tDevice - 300);
        QVERIFY(rig.IsShown("m_pLabPlaybackState") && !rig.IsShown("m_pLiveViewWindow"));

        QVERIFY(rig.Pick("Preview"));
        QVERIFY(!rig.pCell->IsPlaybacking() && !rig.IsShown("m_pLabPlaybackState"));
        VIDEO_VERIFY(rig.HasPicture());
        QCOMPARE(changed, (QList<QVariantList>{{true}, {false}}));

        // Now the owner supplies a position, which takes precedence over the clock: 3min starts
        // exactly 180 seconds before tCurrent, with no tolerance needed.
        rig.tBegin = rig.tCurrent = AnHourAgo().toSecsSinceEpoch();
        rig.tEnd = rig.tCurrent + 60;
        QVERIFY(rig.Pick("3min"));
        VIDEO_VERIFY(rig.pCell->IsPlaybackShown());
        QCOMPARE(PlayedFrom(), rig.tCurrent - 180);
    }

    // With the device a day ahead, its past still lies in our future. Counting from our clock
    // would start a day too early, so the start is held to within ten seconds of tDevice - 180.
    void ADeviceAheadOfUsPlaysBackItsOwnPast()
    {
        constexpr qint64 Day = 86400;
        CellRig rig;
        rig.site.Run("clock 1 " + QString::number(Day));
        QVERIFY(rig.Show(Cam::Gate));
        const qint64 tDevice = QDateTime::currentSecsSinceEpoch() + Day;
        QVERIFY(rig.Pick("3min"));
        VIDEO_VERIFY(rig.pCell->IsPlaybackShown() && rig.HasPicture());
        QVERIFY(PlayedFrom() >= tDevice - 180 && PlayedFrom() <= tDevice - 170);
        const QJsonObject search = CellRig::Sent("search-records").value(0);
        QCOMPARE(search["end"].toVariant().toLongLong() - search["begin"].toVariant().toLongLong(),
                 Day);
    }

    // Live view and playback open sound separately, and their messages differ in one capital
    // letter, so the list shows that each path reported its own failure. Later the count of 4 is
    // two refused attempts and two that worked, with no further message.
    void SoundThatFailsToOpenIsToldLiveAndPlayedBack()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        rig.site.Run("refuse-sound 1 on");
        QVERIFY(rig.Pick("Open Sound"));
        QVERIFY(!rig.pCell->IsLiveSoundOpen());

        QVERIFY(rig.Pick("3min"));
        VIDEO_VERIFY(rig.pCell->IsPlaybackShown());
        QVERIFY(rig.Pick("Open Sound"));
        QCOMPARE(Journal::Messages(),
                 QStringList({"Gate Open sound failed. The sound could not be opened.",
                              "Gate open sound failed. The sound could not be opened."}));
        QCOMPARE(CellRig::Sent("open-sound").size(), 2);
        QCOMPARE(CellRig::Sent("open-sound", {{"error", 17}}).size(), 2);

        rig.site.Run("refuse-sound 1 off");
        QVERIFY(rig.Pick("Open Sound"));
        QVERIFY(rig.Pick("Preview"));
        QVERIFY(rig.Pick("Open Sound") && rig.pCell->IsLiveSoundOpen());
        QCOMPARE(CellRig::Sent("open-sound").size(), 4);
        QCOMPARE(Journal::Messages().size(), 2);
    }

    void EndingAnAlarmPlaybackStartsNoLiveView_data()
    {
        QTest::addColumn<int>("iWay");
        QTest::newRow("stop") << 0;
        QTest::newRow("reset") << 1;
        QTest::newRow("stop playback") << 2;
        QTest::newRow("camera removed") << 3;
    }

    // The cell had no live view before the alarm, so there is none to return to. Whichever way the
    // playback ends, even a later GotoLiveView must send no start-preview. Removing a camera that
    // is not being played leaves the playback alone.
    void EndingAnAlarmPlaybackStartsNoLiveView()
    {
        QFETCH(int, iWay);
        const std::function<void(Cell&)> ways[] = {
            &Cell::StopPreview, &Cell::StopPreviewAndReset, &Cell::StopPlayback,
            [](Cell& cell) { cell.RemoveCamera(Cam::Gate); }};
        CellRig rig;
        const QDateTime dtAlarm = AnHourAgo();
        rig.pCell->GotoPlayback(rig.GetCameraByID(Cam::Gate), 30, dtAlarm);
        VIDEO_VERIFY(rig.pCell->IsPlaybackShown());
        QCOMPARE(PlayedFrom(), dtAlarm.toSecsSinceEpoch() - 30);
        rig.pCell->RemoveCamera(Cam::Lobby);
        QVERIFY(rig.pCell->IsPlaybacking());

        ways[iWay](*rig.pCell);
        rig.pCell->GotoLiveView(true);
        QVERIFY(!rig.pCell->IsPlaybacking() && !rig.pCell->IsPlaybackShown());
        QVERIFY(rig.Sent("start-preview").isEmpty());
    }

    void AnAlarmPlaybackGivesWayToTheLiveView()
    {
        CellRig rig;
        rig.pCell->GotoPlayback(rig.GetCameraByID(Cam::Gate), 30, AnHourAgo());
        VIDEO_VERIFY(rig.pCell->IsPlaybackShown());
        QVERIFY(rig.Pick("Preview"));
        VIDEO_VERIFY(rig.pCell->IsPreview() && rig.HasPicture());

        // The second half makes the search for records fail. The cell then falls back to the live
        // view of the alarm's camera instead of staying empty.
        rig.pCell->StopPreviewAndReset();
        rig.site.Run("search 2 failing");
        rig.pCell->GotoPlayback(rig.GetCameraByID(Cam::Lobby), 30, AnHourAgo());
        VIDEO_VERIFY(rig.pCell->GetPreviewCamera() == rig.GetCameraByID(Cam::Lobby));
        QVERIFY(!rig.pCell->IsPlaybackShown());
    }

    // The slow search is still running when the cell changes to another camera. Its late result
    // must be dropped, so the single start-playback in the journal is the one of rig.pOther.
    void AnotherCameraEndsTheSearchForTheFormer()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        rig.site.Run("search 1 slow");
        QVERIFY(rig.Pick("30s"));
        QVERIFY(rig.Start(Cam::Lobby));

        // A search that begins later shows when the first would have ended.
        rig.site.Run("search 1 normal");
        rig.pOther->GotoPlayback(rig.GetCameraByID(Cam::Gate), 30, AnHourAgo());
        VIDEO_VERIFY(rig.pOther->IsPlaybackShown());
        QCOMPARE(rig.Sent("start-playback").size(), 1);
        QVERIFY(!rig.pCell->IsPlaybackShown());
    }

    void ARefusedPlaybackLeavesTheWholeLiveMenu_data()
    {
        QTest::addColumn<ID>("idAfter");
        QTest::newRow("same camera") << ID(Cam::Safe);
        QTest::newRow("another camera") << ID(Cam::Gate);
    }

    /// What the live menu offers is what a cell that never tried the playback offers.
    void ARefusedPlaybackLeavesTheWholeLiveMenu()
    {
        QFETCH(ID, idAfter);
        CellRig rig;
        QVERIFY(rig.Start(Cam::Safe) && rig.Start(Cam::Safe, rig.pOther));
        const QString strWhole = rig.MenuText(rig.pOther);
        for (const char* pItem : {"Snapshot", "Start Recording", "Playback"})
            QVERIFY2(strWhole.split('\n').contains(pItem), pItem);
        QCOMPARE(rig.MenuText(), strWhole);

        QVERIFY(rig.Pick("3min"));
        VIDEO_VERIFY(Journal::LogTypes().contains(LogType::PlaybackStopped));
        QVERIFY(rig.Told().contains("Safe  stream is encrypted.  Please go to the Modify Camera "
                                    "interface to set the Encryption Key and restart playback."));
        QVERIFY(!rig.pCell->IsPlaybackShown() && !rig.pCell->IsPlaybacking());
        QCOMPARE(rig.MenuText(), strWhole);

        // Both cells change camera together, so their menus stay comparable. The second attempt
        // shows that the refusal left nothing behind: the same camera is refused again, which
        // makes two stops in all, and another one plays.
        QVERIFY(rig.Start(idAfter) && rig.Start(idAfter, rig.pOther));
        QCOMPARE(rig.MenuText(), rig.MenuText(rig.pOther));
        QVERIFY(rig.Pick("3min"));
        if (idAfter == Cam::Safe) {
            VIDEO_COMPARE(Journal::LogTypes().count(LogType::PlaybackStopped), 2);
        } else {
            VIDEO_VERIFY(rig.pCell->IsPlaybackShown());
            QVERIFY(rig.MenuText().split('\n').contains("Preview"));
            QVERIFY(rig.Pick("Preview"));
        }
        QCOMPARE(rig.MenuText(), rig.MenuText(rig.pOther));
    }

    void AnotherCameraEndsAPlaybackThatWaitsForItsKey()
    {
        CellRig rig;
        rig.pCell->GotoPlayback(rig.GetCameraByID(Cam::Cabin), 30, AnHourAgo());
        VIDEO_VERIFY(!rig.pCell->IsStreamKeyWindowHidden());
        QVERIFY(rig.Start(Cam::Gate) && rig.Start(Cam::Gate, rig.pOther));
        VIDEO_VERIFY(Journal::LogTypes().contains(LogType::PlaybackStopped));
        QCOMPARE(rig.MenuText(), rig.MenuText(rig.pOther));
    }

    // Nothing at all may reach the journal, neither a message nor a command, through any of the
    // three ways to ask for a playback. The final GotoLiveView checks that no half-begun playback
    // is left to return from.
    void SomePlaybacksAreRefusedSilently()
    {
        for (const auto& [bPane, idCamera] : {std::pair<bool, ID>{true, Cam::Mosaic},
                                              {true, Cam::Relayed},
                                              {true, 99},
                                              {false, Cam::Gate}}) {
            CellRig rig(bPane);
            rig.pCell->GotoPlayback(rig.GetCameraByID(idCamera), 30, AnHourAgo());
            rig.pCell->GotoRelayPlaybackOfCamera(rig.GetCameraByID(idCamera), 30);
            rig.pCell->GotoPlayback();
            rig.pCell->GotoLiveView(true);
            QCOMPARE(Journal::Text(), QByteArray());
        }
    }

    void APlaybackAsksForTheKeyToo()
    {
        CellRig rig;
        rig.pCell->GotoPlayback(rig.GetCameraByID(Cam::Cabin), 30, AnHourAgo());
        VIDEO_VERIFY(!rig.pCell->IsStreamKeyWindowHidden());
        // Stopping withdraws the question for the key as well. The next playback has to ask again
        // and must still accept the key.
        rig.pCell->StopPreview();
        QVERIFY(rig.pCell->IsStreamKeyWindowHidden());

        rig.pCell->GotoPlayback(rig.GetCameraByID(Cam::Cabin), 30, AnHourAgo());
        VIDEO_VERIFY(!rig.pCell->IsStreamKeyWindowHidden());
        rig.EnterStreamKey();
        VIDEO_VERIFY(rig.pCell->IsPlaybackShown() && rig.HasPicture());
    }
};

QTEST_MAIN(CPlayWindowPlaybackTest)
#include "PlayWindowPlaybackTest.moc"
