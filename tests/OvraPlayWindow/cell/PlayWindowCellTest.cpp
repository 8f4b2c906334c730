/*
 * Drives one live view cell through its menu, mouse, focus and drag events, then checks what the
 * cell shows, which signals it emits and what the journal recorded. Nearly all tests build a
 * CellRig, start a camera in rig.pCell and then act on the cell or change the site with a text
 * command; rig.pOther serves as a second cell. Effects that arrive through the event loop are
 * awaited with the VIDEO_ macros or processEvents, so the order of act, wait and check matters.
 */
#include "CellRig.h"

#include "Fundix/Log.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "OvraPlayWindow/ui/Dialog/StreamKeyConfigWindow.h"
#include "ovraclient/OperationLog.h"
#include "support/Mouse.h"
#include "support/VideoServers.h"

#include <QCheckBox>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

using namespace Test;
using namespace OvraPlayWindow;
using Action = LiveViewAction;
using Cell = CStreamPlayWindow;
using ovraclient::LogType;

class CPlayWindowCellTest : public QObject
{
    Q_OBJECT

private slots:
    // The clip is served by a local RTSP server, so stopping and starting that server loses and
    // restores the stream. Nothing is done to the cell in between: it has to get back to a picture
    // by itself.
    void ALostStreamShowsATipUntilItIsBack()
    {
        const QTemporaryDir folder;
        Video::Clip clip;
        clip.iSeconds = 20;
        clip.bPattern = true;
        QVERIFY(Video::MakeClip(folder.filePath("live.mp4"), clip));
        CRtspServer server(folder.filePath("live.mp4"));
        QVERIFY(server.Start());
        CellRig rig(true, Video::SiteWithCamera({{"source", server.GetAddress()}}));
        QVERIFY(rig.Show(Cam::Gate));

        server.Stop();
        VIDEO_VERIFY(rig.IsShown("m_pLiveViewEventTip"));
        QVERIFY(rig.Told().contains("Gate Get stream failed, begin reconnect."));
        QVERIFY(rig.Told().contains("Gate Reconnecting. "));
        QVERIFY(!rig.OpenMenu());

        QVERIFY(server.Start());
        VIDEO_VERIFY(rig.HasPicture() && !rig.IsShown("m_pLiveViewEventTip"));
        QVERIFY(rig.Told().contains("GateReconnect successful."));
        QVERIFY(rig.OpenMenu());
    }

    void ADeadSourceIsReportedWithoutItsLogin()
    {
        const CDeadPort port(CDeadPort::Refusing);
        const QString strSource = port.GetAddress("operator:${TEST_PASSWORD}");
        CellRig rig(true, Video::SiteWithCamera({{"source", strSource}}));
        QVERIFY(rig.Start(Cam::Gate));
        VIDEO_VERIFY(rig.Told().contains("Gate connecting to device. "));
        QVERIFY(rig.Told().contains("Gate Get stream failed, begin reconnect."));
        QVERIFY(rig.IsShown("m_pLiveViewEventTip"));

        // The log file and the journal are searched as one text. A log that cannot be opened
        // counts as empty, and then the journal alone is searched.
        QFile log(QString::fromStdString(Fundix::details::CLog::GetFilePath()));
        const QByteArray logged = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        QVERIFY(!(logged + Journal::Text()).contains(Password));
    }

    void ACloudCameraAsksForItsKey()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Cabin));
        VIDEO_VERIFY(!rig.pCell->IsStreamKeyWindowHidden());
        QVERIFY(!rig.IsShown("m_pLiveViewEventTip"));
        // Beside the key's field, which has a menu of its own.
        QVERIFY(!rig.OpenMenu(Dismiss(), {20, 150}) && !QApplication::activePopupWidget());

        // Half a key is typed when an error notice arrives and the cell connects anew. The input
        // must survive that, or the user would have to start typing again.
        auto* pInput = rig.pCell->findChild<CStreamKeyConfigWindow*>()->findChild<QLineEdit*>();
        pInput->setText("half");
        rig.site.Run("notify 5 preview 8 module=19 error=104");
        VIDEO_VERIFY(rig.Told().contains("connecting to device."));
        QCOMPARE(pInput->text(), "half");

        rig.EnterStreamKey();
        VIDEO_VERIFY(rig.HasPicture() && rig.pCell->IsPreview());
        QVERIFY(!Journal::Text().contains(StreamKey));
    }

    // Code 13 stands in three rows because its text depends on the camera: camera 1 is sent
    // elsewhere to set the key, camera 5 is asked for it on the spot, and camera 10 is told that
    // its key is wrong.
    void NotificationsBecomeMessages_data()
    {
        QTest::addColumn<int>("iCamera");
        QTest::addColumn<int>("iCode");
        QTest::addColumn<QString>("strText");
        QTest::newRow("disk") << 1 << 5 << "The disk free space is not enough for recording.";
        QTest::newRow("no key") << 1 << 13 << "Gate  stream is encrypted.  Please go to";
        QTest::newRow("cloud key") << 5 << 13 << "Cabin The video is encrypted. Input the";
        QTest::newRow("wrong key") << 10 << 13 << "Vault Invalid encryption key.";
        QTest::newRow("talk") << 1 << 15 << "Voice talk exception.";
        QTest::newRow("ptz") << 1 << 16 << "PTZ Exception.";
        QTest::newRow("control") << 1 << 17 << "controls PTZ failed.";
    }

    void NotificationsBecomeMessages()
    {
        QFETCH(int, iCamera);
        QFETCH(int, iCode);
        QFETCH(QString, strText);
        CellRig rig;
        QVERIFY(rig.Start(iCamera));
        rig.site.Run(QString("notify %1 preview %2").arg(iCamera).arg(iCode));
        VIDEO_VERIFY(rig.Told().contains(strText));
    }

    // Notice 21 makes the cell stop and start its preview, seen as the log pair stopped, started.
    // The second half sends it again and stops the cell at once: a restart still waiting in the
    // event loop must not bring the picture back.
    void ARestartRequestDoesNotUndoAStop()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Gate));
        rig.site.Run("notify 1 preview 21");
        VIDEO_COMPARE(Journal::LogTypes(),
                      QList<int>({LogType::LiveViewStopped, LogType::LiveViewStarted}));

        rig.site.Run("notify 1 preview 21");
        rig.pCell->StopPreview();
        QCoreApplication::processEvents();
        QVERIFY(!rig.pCell->IsLiveViewing());
    }

    void AlarmsOfTheShownCameraGetAnIcon()
    {
        CellRig rig;
        rig.site.Run("raise camera 1");
        QVERIFY(rig.Start(Cam::Gate));
        QVERIFY(rig.IsShown("m_pLabAlarmState"));
        QVERIFY(rig.Start(Cam::Lobby));
        rig.site.Run("raise camera 1 type=tampering");
        QVERIFY(!rig.IsShown("m_pLabAlarmState"));
        rig.site.Run("raise camera 2");
        QVERIFY(rig.IsShown("m_pLabAlarmState"));
        rig.site.Run("end-all");
        QVERIFY(!rig.IsShown("m_pLabAlarmState"));
    }

    // After ClearPlugins neither leftover events nor a new StartPreview may call the look-up; the
    // new start has to fail instead. The count is reset first because the successful start may
    // have asked.
    void AClearedLookUpIsNeverAsked()
    {
        // Counts the questions and passes them on, so the preview works as usual until the look-up
        // is cleared. Declared before the cell, it is destroyed after it, which keeps the cell's
        // pointer valid.
        struct CLookUp : CLiveViewControllerPlugin
        {
            ovraclient::ICamera* GetCameraByID(ID id) override
            {
                ++iAsked;
                return Strativa::ClientController()->GetICameraByID(id);
            }
            int iAsked = 0;
        } lookUp;
        const CSiteFixture site;
        Cell cell({}, {}, &lookUp, nullptr, nullptr);
        QVERIFY(cell.StartPreview(1, 0));
        cell.StopPreviewAndReset();
        cell.ClearPlugins();
        lookUp.iAsked = 0;
        QCoreApplication::processEvents();
        QVERIFY(!cell.StartPreview(1, 0));
        QCOMPARE(lookUp.iAsked, 0);
    }

    // The controls need both a pointer over the cell and a running preview. Starting under a
    // waiting pointer shows them without a new Enter event, and closing takes the button away
    // though no Leave was sent.
    void HoverShowsTheControlsAndTheButtonCloses()
    {
        CellRig rig;
        const auto* pBar = rig.pCell->findChild<CStreamPlayStateBarSupportTimeSlider*>();
        rig.Hover(QEvent::Enter);
        QVERIFY(!pBar->isVisible() && !rig.IsShown("m_pCloseBtn"));
        QVERIFY(rig.Start(Cam::Gate));
        QVERIFY(pBar->isVisible() && rig.IsShown("m_pCloseBtn"));
        // QRect::bottom() is the last row inside the rectangle. In a cell 300 high the rows run
        // from 0 to 299, so a bar ending at 298 leaves one row for the frame.
        QCOMPARE(pBar->geometry().bottom(), CellRig::CellSize.height() - 2);
        rig.Hover(QEvent::Leave);
        QVERIFY(!pBar->isVisible() && !rig.IsShown("m_pCloseBtn"));

        rig.site.Run("set showToolbar=false");
        rig.Hover(QEvent::Enter);
        QVERIFY(!pBar->isVisible());
        QSignalSpy closed(rig.pCell, &Cell::SignalPlayClosedByBtn);
        rig.pCell->findChild<QPushButton*>("m_pCloseBtn")->click();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!rig.pCell->IsLiveViewing() && !rig.IsShown("m_pCloseBtn"));
    }

    // The test sends no Leave when it hides the window, so the cell has to forget the pointer on
    // its own. Otherwise the next preview would start with its controls showing.
    void AWindowHiddenUnderThePointerIsNotHoveredWhenShownAgain()
    {
        CellRig rig;
        const auto* pBar = rig.pCell->findChild<CStreamPlayStateBarSupportTimeSlider*>();
        rig.Hover(QEvent::Enter);
        rig.window.hide();
        rig.window.show();
        QVERIFY(rig.Start(Cam::Gate));
        QVERIFY(!pBar->isVisible() && !rig.IsShown("m_pCloseBtn"));
        rig.Hover(QEvent::Enter);
        QVERIFY(pBar->isVisible() && rig.IsShown("m_pCloseBtn"));
    }

    void TheToolBarFollowsTheClientsLayout()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        rig.Hover(QEvent::Enter);
        const auto shownActions = [&] {
            QStringList listTips;
            for (const auto* pButton : rig.pCell->findChildren<QToolButton*>()) {
                if (pButton->isVisible())
                    listTips << pButton->toolTip();
            }
            return listTips;
        };
        VIDEO_VERIFY(shownActions().contains("Start Recording"));
        rig.site.Run("set toolbarShown=[1]");
        VIDEO_VERIFY(!shownActions().contains("Start Recording"));
        QVERIFY(shownActions().contains("Snapshot"));
    }

    // The point is reported relative to the video's corner, not the cell's, so the click is placed
    // from GetVideoRect() and the bare offset is expected back. The flag is true for Cam::Mosaic
    // and false for Cam::Gate.
    void ADoubleClickIsReportedFromTheVideosCorner()
    {
        CellRig rig;
        rig.pCell->SetDisplayScale(Cell::DisplayScale::Ratio16To9);
        const QPoint ptVideo(50, 60);
        QSignalSpy clicks(rig.pCell, &Cell::SignalLiveViewPlayWindowDoubleClick);
        for (const ID idCamera : {Cam::Gate, Cam::Mosaic}) {
            QVERIFY(rig.Start(idCamera));
            QTest::mouseDClick(rig.pCell, Qt::LeftButton, Qt::ControlModifier,
                               rig.pCell->GetVideoRect().topLeft() + ptVideo);
            // For an empty spy the index is -1 and value() yields an empty list, so a missing
            // signal fails the comparison instead of reading out of range.
            QCOMPARE(clicks.value(clicks.size() - 1),
                     QVariantList({ptVideo.x(), ptVideo.y(), idCamera == Cam::Mosaic}));
        }
    }

    void TheFrameFollowsSelectionAndFocus()
    {
        CellRig rig;
        // Keyboard focus belongs to the active window, so without this wait the focus steps below
        // could have no effect.
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QTest::mouseClick(rig.pCell, Qt::LeftButton);
        QCOMPARE(rig.pCell->objectName(), "m_pStreamPlayWindow_Selected");
        rig.pOther->setFocus();
        QCOMPARE(rig.pCell->objectName(), "m_pStreamPlayWindow_SelectedAndNoFocused");
        rig.pCell->SetShowSelectFrame(false);
        rig.pCell->SetSelected(true);
        QCOMPARE(rig.pCell->objectName(), "m_pStreamPlayWindow_NotSelected");
    }

    // One pixel on each side is left free, so 402 by 202 gives 400 by 200. For 4:3 the height of
    // 200 allows 200 * 4 / 3 = 266 columns, and the left edge is 1 + 134 / 2 = 68. For 16:9 in 320
    // by 300 the height is 320 * 9 / 16 = 180 and the top edge 1 + 120 / 2 = 61. Native fills the
    // height of 300 until a stream has told its size.
    void TheVideoIsFittedIntoTheCell()
    {
        CellRig rig(false);
        rig.pCell->resize(402, 202);
        QCOMPARE(rig.pCell->GetVideoRect(), QRect(1, 1, 400, 200));
        rig.pCell->SetDisplayScale(Cell::DisplayScale::Ratio4To3);
        QCOMPARE(rig.pCell->GetVideoRect(), QRect(68, 1, 266, 200));
        rig.pCell->SetDisplayScale(Cell::DisplayScale::Ratio16To9);
        rig.pCell->resize(322, 302);
        QCOMPARE(rig.pCell->GetVideoRect(), QRect(1, 61, 320, 180));

        rig.pCell->SetDisplayScale(Cell::DisplayScale::Native);
        QCOMPARE(rig.pCell->GetVideoRect().height(), 300);
        QVERIFY(rig.Start(Cam::Gate));
        VIDEO_VERIFY(rig.pCell->GetVideoRect().height() < 300);
    }

    // The siren is switched on from the other cell, which shows the same camera, so this cell's
    // item has to learn a state that it did not set. Opening the menu must not send a second
    // command.
    void OpeningTheMenuReadsTheSirenAndCommandsNothing()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Porch, rig.pOther) && rig.Start(Cam::Porch));
        rig.pOther->findChild<CLiveViewMenuMgr*>()->GetAction(Action::Siren)->trigger();
        QCOMPARE(rig.Sent("aux", {{"output", "siren"}, {"on", true}}).size(), 1);
        QVERIFY(rig.OpenMenu());
        QCOMPARE(rig.Sent("aux").size(), 1);
        QVERIFY(rig.Item(Action::Siren)->isChecked());

        // From here on the switch is refused. The siren is still on, so the item must stay checked
        // and keep its closing label.
        rig.site.Run("refuse 4 queries=false");
        QVERIFY(rig.Pick("Close Siren"));
        QVERIFY(rig.Told().startsWith("Close siren failed!"));
        QVERIFY(rig.Item(Action::Siren)->isChecked());
        QCOMPARE(rig.Item(Action::Siren)->text(), "Close Siren");
    }

    void SoundRecordingLockerAndClockAreWorkedFromTheMenu()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Porch));
        QVERIFY(rig.Pick("Open Sound"));
        VIDEO_VERIFY(rig.pCell->IsSoundOpen() && rig.IsShown("m_pLabVoiceState"));
        QVERIFY(rig.Pick("Close Sound"));
        VIDEO_VERIFY(!rig.pCell->IsSoundOpen() && !rig.IsShown("m_pLabVoiceState"));

        QVERIFY(rig.Pick("Start Recording"));
        VIDEO_COMPARE(rig.Item(Action::Record)->text(), "Stop Recording");
        QVERIFY(rig.Pick("Stop Recording"));
        QVERIFY(!rig.pCell->IsRecording() && rig.pCell->IsPreview());

        QVERIFY(rig.Pick("Open Elec") && rig.Pick("Close Elec"));
        const QList<QJsonObject> listSent = rig.Sent("aux");
        QCOMPARE(listSent.size(), 2);
        QVERIFY(listSent[0]["on"].toBool() && !listSent[1]["on"].toBool());
        QVERIFY(rig.Sent("aux", {{"output", "siren"}}).isEmpty());

        QVERIFY(rig.Pick("Synchronize Time"));
        QVERIFY(rig.Told().contains("The time of Porch was synchronized."));
    }

    // SetDragSources names where a drag may come from. An accepted drop is handed on to the owner,
    // unless its data carries the index of a cell: then an exchange is signalled instead, here
    // from 5 to 2.
    void OnlyAListedSourceMayDrop()
    {
        CellRig rig;
        QSignalSpy exchanged(rig.pCell, &Cell::SignalExchangePlayWindow);
        QSignalSpy selected(rig.pCell, &Cell::SignalPlayWindowSelected);
        int iHandedOn = 0;
        connect(rig.pCell, &Cell::SignalDropEvent, &rig.window, [&] { ++iHandedOn; });
        QMimeData data;
        const auto drop = [&] {
            QDragEnterEvent enter({50, 50}, Qt::MoveAction, &data, Qt::LeftButton, {});
            QDropEvent release({50, 50}, Qt::MoveAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(rig.pCell, &enter);
            QApplication::sendEvent(rig.pCell, &release);
            return enter.isAccepted() && release.isAccepted();
        };

        // These events have no source, like those of a drag from another program.
        QVERIFY(!drop());
        QCOMPARE(iHandedOn, 0);
        // A null entry admits drags without a source, so the very events refused above are now
        // accepted.
        rig.pCell->SetDragSources({nullptr});
        QVERIFY(drop());
        QVERIFY(iHandedOn == 1 && selected.size() == 1 && exchanged.isEmpty());

        rig.pCell->SetWindowIndex(2);
        data.setProperty("CStreamPlayWindowDragFrom", 5);
        QVERIFY(drop());
        QCOMPARE(exchanged, (QList<QVariantList>{{5, 2}}));
        QCOMPARE(iHandedOn, 1);
    }

    void ALiveCellIsDraggedAsItsIndex()
    {
        CellRig rig;
        rig.pCell->SetWindowIndex(3);
        const int iFar = QApplication::startDragDistance();
        // Owning the QDrag removes it from the cell's children once the pointer is destroyed, so
        // the next pull cannot find an old one. A null result means that no drag began.
        const auto pull = [&](Cell* pCell, int iPixels) {
            Drag(pCell, {50, 50}, {50 + iPixels, 50});
            return std::unique_ptr<QDrag>(pCell->findChild<QDrag*>());
        };

        QVERIFY(!pull(rig.pCell, iFar));
        QVERIFY(rig.Start(Cam::Gate));
        QVERIFY(!pull(rig.pCell, iFar - 1));
        std::unique_ptr<QDrag> pDrag = pull(rig.pCell, iFar);
        QVERIFY(pDrag && !pDrag->pixmap().isNull());
        QCOMPARE(pDrag->supportedActions(), Qt::MoveAction);
        QCOMPARE(pDrag->mimeData()->property("CStreamPlayWindowDragFrom"), QVariant(3));
        pDrag.reset();

        rig.pCell->SetDragEnabled(false);
        QVERIFY(!pull(rig.pCell, iFar));
    }

    // The callback runs while the menu is open. It closes the menu at the end in any case, so the
    // test can go on to its check even if removing the camera did not hide it.
    void TheMenuGoesWithItsCamera()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        bool bGone = false;
        QVERIFY(rig.OpenMenu([&](QWidget* pMenu) {
            rig.pCell->RemoveCamera(Cam::Gate);
            bGone = rig.WaitFor([&] { return pMenu->isHidden(); });
            pMenu->close();
        }));
        QVERIFY(bGone);
    }

    void SomeItemsAreLeftToTheOwner()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Porch));
        for (const auto& [pText, pSignal] :
             {std::pair{"Camera State", &Cell::SignalShowStreamState},
              {"Basic", &Cell::SignalProxyWebConfig},
              {"Advanced", &Cell::SignalMoreRemConfig},
              {"FishEye Expansion", &Cell::SignalShowFishEyeWnd}}) {
            ID idTold = 0;
            // Destroyed before idTold at the end of each turn, so the connection does not outlive
            // the variable its lambda writes to.
            const QObject context;
            connect(rig.pCell, pSignal, &context, [&](ID id) { idTold = id; });
            QVERIFY(rig.Pick(pText));
            QCOMPARE(idTold, ID(Cam::Porch));
        }

        QList<uint> listLocks;
        connect(rig.pCell, &Cell::SignalUnlockDoor, &rig.window,
                [&](ID, uint u) { listLocks << u; });
        QVERIFY(rig.Pick("Lock2") && rig.Pick("Lock1"));
        QCOMPARE(listLocks, QList<uint>({1, 0}));

        // In fisheye mode the cell passes the snapshot on by signal and takes none itself, hence
        // no snapshot in the log.
        QSignalSpy diverted(rig.pCell, &Cell::SignalFishEyeSoftSnapshot);
        rig.pCell->SetFishEyeMode(true);
        QVERIFY(rig.Pick("Snapshot"));
        QCOMPARE(diverted.size(), 1);
        QVERIFY(!Journal::LogTypes().contains(LogType::LiveSnapshot));
    }

    void TheLinkedDoorIsCommandedAndCanBeUnlinked()
    {
        CellRig rig;
        QVERIFY(rig.Show(Cam::Lobby));
        QVERIFY(rig.Pick("Remain Closed"));
        QVERIFY(rig.Told().startsWith("The access control point is added"));
        QCOMPARE(rig.Sent("door", {{"door", 1}, {"always", true}, {"open", false}}).size(), 1);

        // Has to exist before the action is triggered, since the trigger opens the dialog that it
        // answers.
        const CModalAnswer answer([](QWidget* pDialog) {
            pDialog->findChild<QCheckBox*>()->click();
            ClickButton("OK")(pDialog);
        });
        rig.Item(Action::LinkageAccessPoint)->trigger();
        QVERIFY(rig.Told().endsWith("It will take effect after reconnecting."));
        QCOMPARE(rig.pCell->GetPreviewCamera()->GetLinkedDoorID(), ovraclient::InvalidID);
    }

    void TheTrackItemOffersTheOppositeOfTheDevicesState()
    {
        CellRig rig;
        QVERIFY(rig.Start(Cam::Gate));
        QVERIFY(rig.Pick("Enable Track"));
        QCOMPARE(rig.Item(Action::Track)->text(), "Disable Track");
        QVERIFY(rig.Pick("Disable Track"));
        QCOMPARE(rig.Sent("tracking").last()["on"].toBool(), false);
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output is included right after;
// without that its meta-object would be missing at link time.
QTEST_MAIN(CPlayWindowCellTest)
#include "PlayWindowCellTest.moc"
