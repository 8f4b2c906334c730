/*
 * Checks the live view controller mostly through a real cell: starting and stopping, menus,
 * snapshots, recording, talk, zoom and camera cycles. A typical test builds its own rig, changes
 * rights or device behaviour with site commands, acts on the cell, and compares return values with
 * the journal of logs, messages and sent commands. Work that ends later is awaited with the VIDEO_
 * macros, while plain comparisons expect the effect to be there already. The last test leaves the
 * cell out and drives the cycle wrapper directly.
 */
#include "CellRig.h"

#include "OvraPlayWindow/controller/Common/SnapshotDialogs.h"
#include "OvraPlayWindow/controller/LiveView/PreviewCycleWrapper.h"
#include "ovraclient/OperationLog.h"

#include <QLineEdit>

using namespace Test;
using Action = LiveViewAction;
using CycleState = CLiveViewController::CycleState;
using ovraclient::LogType;

class CLiveViewControllerTest : public QObject
{
    Q_OBJECT

    static QStringList Files(CellRig& rig, const QString& strFolder)
    {
        // entryList sorts by name, which the recording test uses to find the .jpg ahead of the
        // .mp4 of the same name.
        return QDir(rig.site.Path(strFolder)).entryList(QDir::Files);
    }

private slots:
    void StartsAndStopsAreLoggedAndNeedTheRight()
    {
        CellRig rig;
        // The site has no camera 99. The failed start leaves no log entry, as the full list below
        // shows.
        QVERIFY(!rig.pCell->StartPreview(99, 0));
        QVERIFY(rig.Start(Cam::Gate));
        // Starting Lobby over the running Gate logs a stop for the first camera before the second
        // start.
        QVERIFY(rig.Start(Cam::Lobby));
        QCOMPARE(Journal::LogTypes(),
                 QList<int>({LogType::LiveViewStarted, LogType::LiveViewStopped,
                             LogType::LiveViewStarted}));

        rig.site.Run("deny live-view camera=1");
        QVERIFY(!rig.pCell->StartPreview(Cam::Gate, 0));
        // The refused start has also ended the Lobby view that was running, hence the final stop
        // entry. The operator is told once.
        QVERIFY(!rig.pCell->IsLiveViewing());
        QCOMPARE(Journal::LogTypes().last(), int(LogType::LiveViewStopped));
        QCOMPARE(Journal::Messages().size(), 1);
    }

    void TheStreamTypeFitsTheCamera()
    {
        CellRig rig;
        // Each row gives the camera, the stream asked for and the stream sent to the device.
        // Mosaic turns 1 into 0, while Cabin maps 0 to 12 and 1 to 10 but passes 100 through
        // unchanged.
        for (const auto& [idCamera, iAsked, iStarted] : {std::tuple{Cam::Gate, 1, 1},
                                                         {Cam::Mosaic, 1, 0},
                                                         {Cam::Cabin, 0, 12},
                                                         {Cam::Cabin, 1, 10},
                                                         {Cam::Cabin, 100, 100}}) {
            QVERIFY(rig.pCell->StartPreview(idCamera, iAsked));
            QCOMPARE(rig.Sent("start-preview").last()["stream"].toInt(), iStarted);
        }
    }

    // The numbers are LiveViewAction values. Types in neither list are not checked for that
    // camera.
    void TheMenuFitsTheCamera_data()
    {
        QTest::addColumn<int>("iCamera");
        QTest::addColumn<QList<int>>("listOffered");
        QTest::addColumn<QList<int>>("listWithheld");
        QTest::newRow("plain") << int(Cam::Gate) << QList{4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20}
                               << QList{19, 25, 30, 34};
        QTest::newRow("zero channel")
            << int(Cam::Mosaic) << QList{11, 14, 20} << QList{10, 12, 13, 15, 16, 17};
        QTest::newRow("transcoded")
            << int(Cam::Relayed) << QList{16, 17} << QList{10, 11, 13, 14, 20};
        QTest::newRow("cloud") << int(Cam::Cabin) << QList{4, 13} << QList{14, 15, 17, 20, 24};
        QTest::newRow("mute device") << int(Cam::Porch) << QList{16} << QList{14, 15};
        QTest::newRow("thermal") << int(Cam::Oven) << QList{30, 31, 32} << QList{15};
        QTest::newRow("linked door") << int(Cam::Lobby) << QList{33, 34} << QList{15};
    }

    void TheMenuFitsTheCamera()
    {
        QFETCH(int, iCamera);
        QFETCH(QList<int>, listOffered);
        QFETCH(QList<int>, listWithheld);
        CellRig rig;
        // Relayed comes first so that its limits have to be lifted again: the plain row offers 10,
        // 11, 13, 14 and 20, all withheld for Relayed.
        QVERIFY(rig.Start(Cam::Relayed));
        QVERIFY(rig.Start(iCamera));
        for (int iType : listOffered + listWithheld) {
            const QAction* pItem = rig.Item(Action(iType));
            // An item counts as offered only when it is both visible and enabled, so a withheld
            // one may be hidden or merely greyed out.
            QVERIFY2((pItem->isVisible() && pItem->isEnabled()) == listOffered.contains(iType),
                     qPrintable(pItem->text()));
        }
    }

    void ALossIsReportedOnceAndRecoveryOnlyAfterIt()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        QString strCodes;
        connect(rig.pCell, &CStreamPlayWindow::SignalUpdateLiveViewState, &rig.window,
                [&](const CLiveViewEvent& event) {
                    // The picture size event is left out because it is no part of the sequence
                    // under test.
                    if (event.GetCode() != Livora::PreviewCode::PictureSizeKnown)
                        strCodes += QString::number(int(event.GetCode()));
                });
        // Seven codes go in and six come out: the second 7 in a row is dropped, but the repeated 8
        // passes, which gives 678867.
        for (int iCode : {6, 7, 7, 8, 8, 6, 7})
            rig.site.Run(QString("notify 1 preview %1").arg(iCode));
        VIDEO_COMPARE(strCodes, QString("678867"));
        QCOMPARE(Journal::Messages().count("GateReconnect successful."), 1);
        // After the final 7 the cell still counts as live viewing although it no longer has a
        // preview.
        QVERIFY(rig.pCell->IsLiveViewing() && !rig.pCell->IsPreview());
    }

    void ASnapshotIsAPictureOrAMessage()
    {
        CellRig rig;
        // No camera has been started yet, so there is no picture to take.
        QVERIFY(!rig.pCell->Snapshot());
        QVERIFY(rig.Show(Cam::Gate));
        rig.site.Run("set diskFull=true");
        QVERIFY(!rig.pCell->Snapshot());
        // Show emptied the journal, so this exact match also proves that the full disk caused one
        // message and nothing else.
        QCOMPARE(rig.Told(), "The disk free space is not enough.");
        rig.site.Run("set diskFull=false");
        rig.site.Run("deny snapshot");
        QVERIFY(!rig.pCell->Snapshot());
        QVERIFY(Files(rig, "snapshots").isEmpty());

        rig.site.Run("allow snapshot");
        QVERIFY(rig.Pick("Snapshot"));
        // The count also covers the two refused attempts since Show, so neither of them was
        // logged.
        QCOMPARE(Journal::LogTypes().count(LogType::LiveSnapshot), 1);
        // value(0) yields an empty string when no file exists, so the check fails instead of
        // reading past the list.
        QVERIFY(Video::HasPicture(
            QImage(rig.site.Path("snapshots/" + Files(rig, "snapshots").value(0)))));
    }

    void ACustomSnapshotIsLoggedUnderItsNameOrNotAtAll()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        const CModalAnswer cancel(ClickButton("Cancel"));
        QVERIFY(!rig.pCell->CustomSnapshot());
        // Cancelling the name dialog leaves no log entry behind.
        QVERIFY(Journal::LogTypes().isEmpty());

        const CModalAnswer name([](QWidget* pDialog) {
            pDialog->findChild<QLineEdit*>()->setText("van");
            ClickButton("OK")(pDialog);
        });
        QVERIFY(rig.pCell->CustomSnapshot());
        // The typed name gets its extension from the code: "van" is stored as van.jpg, and the log
        // text carries the same name.
        QCOMPARE(Files(rig, "snapshots"), QStringList{"van.jpg"});
        QCOMPARE(Journal::LogTypes(), QList<int>{LogType::LiveSnapshot});
        QVERIFY(Journal::Text().contains("van.jpg"));
    }

    void AnEmailNeedsItsRightAndOffersTheSettings()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        rig.site.Run("deny email");
        QVERIFY(!rig.pCell->EMailSnapshot());
        // The missing right stops the mail but not the picture, which is still taken and logged.
        QCOMPARE(Journal::LogTypes(), QList<int>{LogType::LiveSnapshot});

        rig.site.Run("allow email");
        const CModalAnswer decline(Dismiss());
        // Declining to configure email makes the command fail; agreeing below makes it succeed,
        // even though the settings dialog is only dismissed.
        QVERIFY(!rig.pCell->EMailSnapshot());
        QVERIFY(decline.GetText().contains("Do you want to configure email?"));

        // All three answers are set up before the call, because EMailSnapshot opens its dialogs
        // before it returns.
        const CModalAnswer agree(ClickButton("OK"));
        const CModalAnswer settings(Dismiss());
        const CModalAnswer message(Dismiss());
        QVERIFY(rig.pCell->EMailSnapshot());
        QVERIFY(message.WasAsked());
    }

    void APictureAboveTheLimitIsNotMailed()
    {
        using Dialogs = OvraPlayWindow::CSnapshotDialogs;
        const CSiteFixture site;
        QFile file(site.Path("large.bmp"));
        // One byte above 5 * 1024 * 1024 = 5,242,880. Only the size matters here, so the file
        // needs no picture in it.
        QVERIFY(file.open(QFile::WriteOnly) && file.resize(5'242'881));
        QVERIFY(!Dialogs::Email(nullptr, "Gate", file.fileName().toStdString()));
        QCOMPARE(CellRig::Told(), "The size of file(s) should be less than 5M.");

        // Exactly at the limit the file is accepted, and the call gets as far as opening a dialog.
        QVERIFY(file.resize(5'242'880));
        const CModalAnswer question(Dismiss());
        Dialogs::Email(nullptr, "Gate", file.fileName().toStdString());
        QVERIFY(question.WasAsked());
    }

    void TheCellMayGoWhileADialogIsOpen()
    {
        using Cell = CStreamPlayWindow;
        for (const auto pCommand :
             {&Cell::CustomSnapshot, &Cell::EMailSnapshot, &Cell::PrintSnapshot}) {
            // Each command needs a fresh rig, since the cell of the previous one has been deleted.
            CellRig rig;
            QVERIFY(rig.Show(Cam::Gate));
            // Deletes the cell while its own command is still waiting for the dialog. The command
            // then resumes and must not touch the cell's members.
            const CModalAnswer answer([&](QWidget*) { delete rig.pCell; });
            (rig.pCell->*pCommand)();
            QVERIFY(answer.WasAsked());
        }
    }

    // Each row names a way to end the recording and the exact log it leaves. Deleting the camera
    // gives no LiveViewStopped entry.
    void ARecordingIsNamedPicturedAndLoggedHoweverItEnds_data()
    {
        QTest::addColumn<QString>("strEnd");
        QTest::addColumn<QList<int>>("listLogs");
        QTest::newRow("preview stopped")
            << "stop"
            << QList<int>{LogType::LiveViewStopped, LogType::RecordStarted, LogType::RecordStopped};
        QTest::newRow("cell destroyed")
            << "destroy"
            << QList<int>{LogType::LiveViewStopped, LogType::RecordStarted, LogType::RecordStopped};
        QTest::newRow("camera deleted")
            << "delete" << QList<int>{LogType::RecordStarted, LogType::RecordStopped};
    }

    void ARecordingIsNamedPicturedAndLoggedHoweverItEnds()
    {
        QFETCH(QString, strEnd);
        QFETCH(QList<int>, listLogs);
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        QVERIFY(rig.Pick("Start Recording"));
        VIDEO_VERIFY(rig.IsShown("m_pLabRecordState"));
        QCOMPARE(rig.Item(Action::Record)->text(), "Stop Recording");
        // The callback is passed together with a void pointer and captures nothing, so its counter
        // has to be static. It outlives a data row and is therefore reset for each one.
        static std::atomic<int> iFrames;
        iFrames = 0;
        rig.Controller()->RegisterDrawFun([](long, HDC, void*) { ++iFrames; }, nullptr);
        // Waits for more than five drawn frames, so that there is something to record before the
        // end.
        VIDEO_VERIFY(iFrames > 5);
        // The recording is already running here, yet the expected logs contain RecordStarted: both
        // record entries are written when it ends.
        Journal::Clear();

        // Created before the recording is ended, so a finish signal sent during that call is
        // counted too.
        QSignalSpy finished(rig.pCell, &CStreamPlayWindow::SignalRecordFinishFileState);
        if (strEnd == "delete") {
            // The cell lets go of the camera before the site deletes it.
            rig.pCell->RemoveCamera(Cam::Gate);
            rig.site.Run("delete camera 1");
        } else {
            rig.pCell->StopPreviewAndReset();
        }
        if (strEnd == "destroy") {
            // The plugins are detached before the cell is destroyed.
            rig.pCell->ClearPlugins();
            delete rig.pCell;
        } else {
            // A destroyed cell can send no signal, so only the other endings wait for one. For
            // "destroy" the logs and files must be complete as soon as delete returns.
            VIDEO_COMPARE(finished.size(), 1);
        }
        QCOMPARE(Journal::LogTypes(), listLogs);
        const QStringList listFiles = Files(rig, "recordings");
        QCOMPARE(listFiles.size(), 2);
        // The name must hold two fields of 14 digits and then a last part without an underscore.
        QVERIFY2(listFiles[0].contains(QRegExp("_\\d{14}_\\d{14}_[^_]*\\.jpg$")),
                 qPrintable(listFiles[0]));
        // chopped(3) removes "jpg" but keeps the dot, so the video must have the very same base
        // name as its picture.
        QCOMPARE(listFiles[1], listFiles[0].chopped(3) + "mp4");
        QVERIFY(Video::Probe(rig.site.Path("recordings/" + listFiles[1])).iFrames > 0);
    }

    void OneKindOfTalkEndsTheOtherAndTheStopEndsBoth()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        QVERIFY(rig.Pick("Start IP Talking"));
        // Picking a voice channel while IP talk runs must end the IP talk, whose item goes back to
        // "Start IP Talking" below.
        QVERIFY(rig.Pick("channel2"));
        QCOMPARE(rig.Sent("talk").last()["talkChannel"].toInt(), 2);
        QCOMPARE(rig.Item(Action::Talk)->text(), "Stop Talking");
        QCOMPARE(rig.Item(Action::IPTalk)->text(), "Start IP Talking");
        VIDEO_VERIFY(rig.IsShown("m_pLabTalkState"));

        rig.pCell->StopPreview();
        // IsVoiceTalk is static, so this asks about the talk state of the class and not of this
        // cell alone.
        QVERIFY(!CLiveViewController::IsVoiceTalk());
        rig.site.Run("deny talk");
        QVERIFY(rig.Start(Cam::Gate));
        QVERIFY(!rig.pCell->StartVoiceTalk());
    }

    void OnlyAZeroChannelZoomsOnTheDevice()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        // Gate is an ordinary camera, so the controller refuses the zoom.
        QVERIFY(!rig.Controller()->ZeroChannelZoom(0.5, 0.25, true));
        QVERIFY(rig.Start(Cam::Mosaic));
        QVERIFY(rig.Controller()->ZeroChannelZoom(0.5, 0.25, true));
        // The filter finds the command only if the vertical position and the switch reached the
        // journal unchanged.
        QCOMPARE(rig.Sent("zero-zoom", {{"y", 0.25}, {"on", true}}).size(), 1);
        QVERIFY(rig.pCell->IsZeroChannelZoomOpen());

        rig.site.Run("refuse 1");
        // A refusal by the device comes back as false and is told with the camera's name.
        QVERIFY(!rig.Controller()->ZeroChannelZoom(0, 0, false));
        QVERIFY(rig.Told().contains("Mosaic Zoom control failure."));
    }

    void ACycleShowsOnlyWhatTheOperatorMaySee()
    {
        CellRig rig;
        CLiveViewController& controller = *rig.Controller();
        QSignalSpy states(rig.pCell, &CStreamPlayWindow::SignalUpdateSingalCycleState);
        rig.site.Run("deny live-view camera=2");
        // Lobby is denied and 99 is unknown, so no camera is left and no cycle starts.
        QVERIFY(!rig.pCell->StartCycle({Cam::Lobby, 99}, 0, 1));
        // The same two are dropped from this list, leaving Stray and Gate, in that order, at one
        // second each.
        QVERIFY(rig.pCell->StartCycle({Cam::Stray, Cam::Lobby, 99, Cam::Gate}, 0, 1));
        QCOMPARE(rig.pCell->GetCycleCameras().size(), 2u);
        // Adding a camera later or showing it for a moment needs the same right as starting the
        // cycle.
        QVERIFY(!controller.InsertCycleCamera(Cam::Lobby, 0));
        QVERIFY(!controller.TemporaryPreview(Cam::Lobby, 0));
        QCOMPARE(rig.pCell->GetPreviewCamera()->GetName(), "Stray");
        VIDEO_COMPARE(rig.pCell->GetPreviewCamera()->GetName(), "Gate");

        QVERIFY(controller.PauseCycle() && controller.IsCyclePaused());
        // PauseCycle is a toggle: the second call resumes, and both return true.
        QVERIFY(controller.PauseCycle() && !controller.IsCyclePaused());
        rig.pCell->RemoveCamera(Cam::Stray);
        // Taking out one camera leaves the cycle running with Gate alone.
        QVERIFY(controller.IsCycle() && !controller.IsInCycle(Cam::Stray));
        rig.pCell->StopPreview();
        QVERIFY(!controller.IsCycle() && !rig.pCell->IsLiveViewing());
        // Neither the refused start nor the changes of camera add an entry; just the four changes
        // of state do.
        QCOMPARE(Journal::LogTypes(), QList<int>({LogType::CycleStarted, LogType::CyclePaused,
                                                  LogType::CycleResumed, LogType::CycleStopped}));
        QVERIFY(Journal::Text().contains("Office"));
        VIDEO_COMPARE(states.size(), 4);
        QCOMPARE(states[1][0].value<CycleState>(), CycleState::Paused);

        Journal::Clear();
        // Stray belongs to no group. This cycle ends with the removal of its only camera, and
        // neither its start nor its end is logged.
        QVERIFY(rig.pCell->StartCycle({Cam::Stray}, 0, 5));
        rig.pCell->RemoveCamera(Cam::Stray);
        QVERIFY(!controller.IsCycle());
        QVERIFY(Journal::LogTypes().isEmpty());
    }

    void AChangeOfStreamReachesThePreviewAndTheCycle()
    {
        CellRig rig;
        CLiveViewController& controller = *rig.Controller();
        // Counts over the whole journal, so the second expected value of 2 includes the switch
        // made for the plain preview.
        const auto switches = [] {
            return CellRig::Sent("set-stream-type", {{"stream", 1}}).size();
        };
        QVERIFY(rig.Start(Cam::Gate));
        controller.SetStreamType(ovraclient::Stream::Sub);
        QCOMPARE(switches(), 1);

        rig.pCell->StopPreview();
        QVERIFY(rig.pCell->StartCycle({Cam::Gate, Cam::Lobby}, ovraclient::Stream::Default, 1));
        controller.SetStreamType(ovraclient::Stream::Sub);
        QCOMPARE(switches(), 2);
        // The next camera of the cycle starts on it.
        VIDEO_COMPARE(rig.pCell->GetPreviewCamera()->GetName(), "Lobby");
        // The cycle was started with the default stream, so the 1 sent for Lobby shows that the
        // change was kept for later cameras.
        QCOMPARE(CellRig::Sent("start-preview").last()["stream"].toInt(), 1);
    }

    void AStepByHandLeavesAPausedCyclePaused()
    {
        EngineRig rig(CellSite());
        Livora::CPreviewICamera preview;
        OvraPlayWindow::CPreviewCycleWrapper cycle;
        // The wrapper's timer is reached as a child object, which lets the test check the clock
        // without waiting for it.
        const auto* pClock = cycle.findChild<QTimer*>();
        // Without parameters there is nothing to step to, and the attempt must not start the
        // clock.
        QVERIFY(!cycle.NextCycle() && !pClock->isActive());
        // One label, one stream and one preview make up a single cycling view over three cameras.
        // The 5 is in seconds, hence the interval of 5000 ms below.
        QVERIFY(cycle.SetParams(
            {&rig.label}, {0}, {&preview},
            {rig.Camera(Cam::Gate), rig.Camera(Cam::Lobby), rig.Camera(Cam::Oven)}, 5));
        QVERIFY(cycle.StartCycle() && cycle.NextCycle());
        QCOMPARE(preview.GetPreviewCamera()->GetName(), "Lobby");
        QVERIFY(pClock->isActive() && pClock->interval() == 5000);

        // From Lobby the first step back reaches Gate, and the second wraps round to Oven, the
        // last of the three.
        QVERIFY(cycle.Pause(true) && cycle.PrevCycle() && cycle.PrevCycle());
        QCOMPARE(preview.GetPreviewCamera()->GetName(), "Oven");
        // Stepping by hand restarts the clock of a running cycle only; here it stays off until
        // Pause(false).
        QVERIFY(!pClock->isActive());
        QVERIFY(cycle.Pause(false) && pClock->isActive());
        cycle.StopCycle();
        QVERIFY(!pClock->isActive() && !preview.IsPreview());
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CLiveViewControllerTest)
#include "LiveViewControllerTest.moc"
