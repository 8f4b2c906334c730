/*
 * Tests steering, switches and binding of the panel, and the floating dialog around it. Input
 * comes as mouse clicks, keys or direct requests; the results are compared as device commands,
 * signals to the owner, messages and the look of the buttons. Much of it is about state that
 * outlives a click: moves that must be ended, switches that panels of one camera share, and
 * abilities kept from an earlier binding. Messages and log entries are looked at before the
 * commands, because reading those clears the journal.
 */
#include "Featrin/Cache.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlDialog.h"
#include "PtzPanelFixture.h"
#include "ovraclient/OperationLog.h"

#include <QSlider>

using namespace Test;
using Emissions = QList<QVariantList>;
using ovraclient::LogType;

class PtzPanelTest : public QObject, CPtzPanelFixture
{
    Q_OBJECT

    bool IsLit(const char* pName, const Panel& pOther = {})
    {
        // Judges by the absence of the resting image, so any other style sheet counts as lit, an
        // empty one included.
        return !Find(pName, pOther)->styleSheet().contains("/Button.png");
    }

private slots:
    void init()
    {
        // The cache is not part of the site, so without this the abilities read in one test would
        // still be there in the next.
        Featrin::ClearCapabilityCache();
        SetUp();
    }

    void cleanup() { TearDown(); }

    void buttonsAndRequestsMoveUntilReleased()
    {
        const std::tuple<const char*, Type, int> moves[] = {
            {"m_pBtnLeftUp", Type::UpLeft, 25},
            {"m_pBtnUp", Type::Up, 21},
            {"m_pBtnRightUp", Type::UpRight, 26},
            {"m_pBtnLeft", Type::Left, 23},
            {"m_pBtnRight", Type::Right, 24},
            {"m_pBtnLeftDown", Type::DownLeft, 27},
            {"m_pBtnDown", Type::Down, 22},
            {"m_pBtnRightDown", Type::DownRight, 28},
            {"m_pBtnFocusDistanceAdd", Type::ZoomIn, 11},
            {"m_pBtnFocusDistanceSub", Type::ZoomOut, 12},
            {"m_pBtnFocusPointAdd", Type::FocusNear, 13},
            {"m_pBtnFocusPointSub", Type::FocusFar, 14},
            {"m_pBtnApertureAdd", Type::IrisOpen, 15},
            {"m_pBtnApertureSub", Type::IrisClose, 16},
        };
        // Differs from the 4 that the other tests get without touching the slider, so the commands
        // show that the slider is read.
        Find<QSlider>("m_pSliderSpeed")->setValue(6);
        for (const auto& [pButton, enumType, iCode] : moves) {
            // Both places of %1 take the code: Up gives "ptz 21 start 6, ptz 21 stop 6". A click
            // is one press and one release, and thus a start and a stop, but only one log entry.
            const QString strExpected = QString("ptz %1 start 6, ptz %1 stop 6").arg(iCode);
            Click(pButton);
            QCOMPARE(Journal::LogTypes(), QList<int>{LogType::PtzControl});
            QCOMPARE(Sent(), strExpected);
            QVERIFY(Request(enumType) && Request(enumType, true));
            QCOMPARE(Sent(), strExpected);
        }
    }

    void arrowKeysMoveWhileHeld()
    {
        QTest::keyPress(m_pPanel.get(), Qt::Key_Left);
        // These are auto-repeat events, as a held key produces them. Neither may count: the
        // release would stop the camera, the press would start it a second time.
        for (const QEvent::Type enumType : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(enumType, Qt::Key_Left, {}, {}, true);
            qApp->sendEvent(m_pPanel.get(), &repeat);
        }
        QVERIFY(IsMoving());
        // The release arrives at a child widget and not at the panel that saw the press, and still
        // has to end the move.
        QTest::keyRelease(Find<QWidget>("m_pSliderSpeed"), Qt::Key_Left);
        QCOMPARE(Sent(), "ptz 23 start 4, ptz 23 stop 4");

        // Walking through the presets is no command.
        QTest::keyClick(Find<QWidget>("m_pTreeViewPreset"), Qt::Key_Down);
        QCOMPARE(Sent(), "");
    }

    // Each end is tried with a held button and with requests, except the last two, which are only
    // tried with the button.
    void noCameraIsLeftMoving_data()
    {
        QTest::addColumn<QString>("strEnd");
        QTest::addColumn<bool>("bByButton");
        for (const char* pEnd : {"hidden", "disabled", "rebound", "unbound", "destroyed"}) {
            QTest::addRow("button, %s", pEnd) << pEnd << true;
            QTest::addRow("requests, %s", pEnd) << pEnd << false;
        }
        for (const char* pEnd : {"released elsewhere", "deactivated"})
            QTest::addRow("button, %s", pEnd) << pEnd << true;
    }

    void noCameraIsLeftMoving()
    {
        QFETCH(QString, strEnd);
        QFETCH(bool, bByButton);
        if (bByButton)
            QTest::mousePress(Find("m_pBtnRight"), Qt::LeftButton);
        else
            QVERIFY(Request(Type::Right) && Request(Type::ZoomIn));
        QVERIFY(IsMoving());
        // The right is taken away while the camera moves. The stop must go out all the same, or
        // the camera would keep turning.
        Run("deny ptz");

        QWidget other;
        QEvent deactivate(QEvent::WindowDeactivate);
        // The names match the data rows. A row without an entry here makes at() throw.
        const std::map<QString, std::function<void()>> ends = {
            {"hidden", [&] { m_pPanel->hide(); }},
            {"disabled", [&] { m_pPanel->SetPtzEnabled(false); }},
            {"rebound", [&] { m_pPanel->SetPtzCamera(Camera(Lobby)); }},
            {"unbound", [&] { m_pPanel->SetPtzCamera(nullptr); }},
            {"destroyed", [&] { m_pPanel.reset(); }},
            {"released elsewhere", [&] { QTest::mouseRelease(&other, Qt::LeftButton); }},
            {"deactivated", [&] { qApp->sendEvent(m_pPanel.get(), &deactivate); }},
        };
        ends.at(strEnd)();
        QVERIFY(!IsMoving());
        QCOMPARE(Sent().count("stop"), bByButton ? 1 : 2);
        // A move that has ended must not be stopped again by the destructor. In the row
        // "destroyed" the panel is already gone and this does nothing.
        m_pPanel.reset();
        QCOMPARE(Sent(), "");
    }

    void autoPanIsRememberedAsTheCameraDoesIt()
    {
        const auto isOn = [this] { return Camera()->GetPtzState()->IsAutoPanOn(); };
        QVERIFY(Request(Type::Left) && Request(Type::AutoPan));
        // Ends moves such as Left but leaves auto-pan on, which belongs to the camera's state. The
        // stop of any direction, here Up, which was never started, does end it.
        m_pPanel->StopStartedMoves();
        QVERIFY(isOn() && IsMoving());
        QVERIFY(Request(Type::Up, true));
        QVERIFY(!isOn() && !IsMoving());

        // An eagle-eye camera scans in the play window, while its device stands still.
        Run("ability camera 1 ChannelInfo \"<ChannelInfo eagleEye='true'/>\"");
        // Binds the camera anew, so that the panel takes notice of the changed channel.
        Describe({});
        QVERIFY(Request(Type::Left) && Request(Type::AutoPan));
        QVERIFY(isOn() && !IsMoving());
    }

    // The refused Up does not count as running, so the second is sent. The third repeats a running
    // move and is swallowed, yet reports success: three requests, two commands.
    void repeatedDirectionIsSentOnlyAfterARefusal()
    {
        Run("refuse 1 request=ptz");
        QVERIFY(!Request(Type::Up));
        QVERIFY(Told().startsWith("Gate controls PTZ failed."));
        QVERIFY(Journal::LogTypes().isEmpty());
        Run("obey 1");
        QVERIFY(Request(Type::Up) && Request(Type::Up));
        QCOMPARE(Sent(), "ptz 21 start 4, ptz 21 start 4");
    }

    void nothingReachesTheDeviceWithoutTheRight()
    {
        // Lights the button while the right is still there. Its refused click in the loop must not
        // switch it off, which the last line checks.
        Click("m_pBtnMiddle");
        Run("deny ptz camera=1");
        Journal::Clear();
        for (const char* pName : {"m_pBtnUp", "m_pBtnMiddle", "m_pBtnKeyFocus", "m_pBtnLight",
                                  "m_pBtnMenu", "m_pBtnCurise", "m_pBtnDeicing",
                                  "m_pBtnManualFaceSnap", "m_pBtnPatternRun", "m_pBtnPatrolRun"}) {
            Click(pName);
            // The whole text is compared, so a second message for the same click would fail too.
            QCOMPARE(Told(), "Gate No permission.");
            QCOMPARE(Sent(), "");
        }
        QVERIFY(!m_pPanel->Position3D(0, 0, 99, 99) && !m_pPanel->ManualTrack(0, 0, 1, 1, 0));
        QVERIFY(!m_pPanel->SetLinkageStatus(true) && !Request(Type::GotoPreset, false, 1));
        QCOMPARE(Sent(), "");
        QVERIFY(IsLit("m_pBtnMiddle"));
    }

    void auxiliaryButtonsSendTheirCommands()
    {
        // Most of these are switches, whose second click sends the opposite of the first. The two
        // lens commands have no off state and are just sent twice.
        const std::pair<const char*, const char*> twice[] = {
            {"m_pBtnMiddle", "ptz 29 start 4, ptz 29 stop 4"},
            {"m_pBtnLight", "ptz 2 start 4, ptz 2 stop 4"},
            {"m_pBtnWiper", "ptz 3 start 4, ptz 3 stop 4"},
            {"m_pBtnKeyFocus", "lens focus, lens focus"},
            {"m_pBtnResetPos", "lens reset, lens reset"},
            {"m_pBtnCurise", "one-touch-patrol true, one-touch-patrol false"},
            {"m_pBtnLighthouse", "one-touch-park true, one-touch-park false"},
            {"m_pBtnManualFaceSnap", "face-snap true, face-snap false"},
        };
        QSignalSpy open3D(m_pPanel.get(), &CPTZControlWnd::SignalOpen3DPos);
        for (const auto& [pName, pExpected] : twice) {
            Click(pName);
            Click(pName);
            QCOMPARE(Sent(), pExpected);
        }
        QCOMPARE(Emissions(open3D), (Emissions{{true}, {false}}));

        // The refusal of the menu command is not reported to the user, because the panel then asks
        // for preset 95 instead.
        Run("refuse 1 code=56");
        Click("m_pBtnMenu");
        QCOMPARE(Told(), "");
        QCOMPARE(Sent(), "ptz 56 start -1, preset 39 95");
    }

    void panelsOfOneCameraAgree()
    {
        const Panel pSecond = MakePanel();
        const Panel pMovedOn = MakePanel();
        // Was bound to the same camera before, and must no longer follow it.
        pMovedOn->SetPtzCamera(Camera(Lobby));
        for (const char* pName : {"m_pBtnMiddle", "m_pBtnLight", "m_pBtnWiper"}) {
            Click(pName);
            QVERIFY(IsLit(pName) && IsLit(pName, pSecond) && !IsLit(pName, pMovedOn));
        }
        // The button becomes checkable only some time after the click, so this polls.
        QTRY_VERIFY(Find("m_pBtnLight", pSecond)->isCheckable());

        Journal::Clear();
        Click("m_pBtnUp");
        // Moving up puts out the auto-pan button on both panels, but no separate command to stop
        // auto-pan is sent.
        QCOMPARE(Sent(), "ptz 21 start 4, ptz 21 stop 4");
        QVERIFY(!IsLit("m_pBtnMiddle", pSecond));

        // What one panel has started, the other can stop.
        Click("m_pBtnPatrolRun");
        QVERIFY(Find("m_pBtnPatrolStop", pSecond)->isEnabled());
        Click("m_pBtnPatternRun");
        QVERIFY(Find("m_pBtnPatternStop", pSecond)->isEnabled());
        // Starting the pattern ends the patrol, so its stop button goes off as well.
        QVERIFY(!Find("m_pBtnPatrolStop", pSecond)->isEnabled());

        // Refuses everything from here on. The light could not be switched off, so its button
        // stays lit; without a camera it goes dark whatever the state was.
        Run("refuse 1");
        Click("m_pBtnLight");
        QVERIFY(IsLit("m_pBtnLight", pSecond));
        pSecond->SetPtzCamera(nullptr);
        QVERIFY(!IsLit("m_pBtnLight", pSecond) && !Find("m_pBtnUp", pSecond)->isEnabled());
    }

    // strTold is a part of the expected message; an empty one means that nothing may be said. The
    // same result reads differently depending on whether the heater was being switched on or off.
    void deicing_data()
    {
        QTest::addColumn<bool>("bWasOn");
        QTest::addColumn<int>("iResult");
        QTest::addColumn<QString>("strTold");
        QTest::newRow("on") << false << 0 << "";
        QTest::newRow("on, weak power") << false << 3001 << "switch POE mode";
        QTest::newRow("on, failed") << false << 3003 << "Failed to enable";
        QTest::newRow("on, refused") << false << 29 << "heater.The device";
        QTest::newRow("off") << true << 0 << "";
        QTest::newRow("off, weak power") << true << 3001 << "only supported under";
        QTest::newRow("off, refused") << true << 29 << "controls PTZ failed.";
    }

    void deicing()
    {
        QFETCH(bool, bWasOn);
        QFETCH(int, iResult);
        QFETCH(QString, strTold);
        // Brings the heater into the wanted state: confirmed it is on, cancelled it stays off and
        // nothing is sent.
        ClickAndAnswer("m_pBtnDeicing", ClickButton(bWasOn ? "OK" : "Cancel"));
        QCOMPARE(Sent(), bWasOn ? "deicing true" : "");

        Run(QString("deicing 1 %1").arg(iResult));
        // Only switching on asks first; switching off acts at once.
        if (bWasOn)
            Click("m_pBtnDeicing");
        else
            ClickAndAnswer("m_pBtnDeicing", ClickButton("OK"));
        // The state changes only on result 0. From off, 0 gives lit and 3001 stays dark; from on,
        // 0 gives dark and 29 stays lit.
        QCOMPARE(IsLit("m_pBtnDeicing"), bWasOn != (iResult == 0));
        // Compared apart, since every text contains an empty strTold.
        QCOMPARE(Told().isEmpty(), strTold.isEmpty());
        QVERIFY2(Told().contains(strTold), qPrintable(Told()));
        if (IsLit("m_pBtnDeicing"))
            QVERIFY(QTest::qWaitFor([&] { return Find("m_pBtnDeicing")->isCheckable(); }));
    }

    void cloudCameraMovesButRefusesTheRest()
    {
        m_pPanel->SetPtzCamera(Camera(CloudCamera), "session");
        Click("m_pBtnLeft");
        QCOMPARE(Sent(), "ptz 23 start 4, ptz 23 stop 4");
        for (const char* pName : {"m_pBtn3D", "m_pBtnManualTrack", "m_pBtnDeicing"}) {
            Click(pName);
            QVERIFY(Told().startsWith("Cabin controls PTZ failed.") && !IsLit(pName));
            QCOMPARE(Sent(), "");
        }
        // Called directly, as Request passes an empty last argument and this camera was bound with
        // "session".
        QVERIFY(!m_pPanel->ControlPtzByType(Type::GotoPreset, false, 1, -1, false, "session"));
        QCOMPARE(Sent(), "");
    }

    void eagleEyeAndFishEyeSteerBySignals()
    {
        Run("ability camera 2 ChannelInfo \"<ChannelInfo eagleEye='true'/>\"");
        m_pPanel->SetPtzCamera(Camera(Lobby));
        QSignalSpy start(m_pPanel.get(), &CPTZControlWnd::SignalEagleControl);
        QSignalSpy stop(m_pPanel.get(), &CPTZControlWnd::SignalEagleControlStop);
        QSignalSpy scan(m_pPanel.get(), &CPTZControlWnd::SignalEagleAutoScanClicked);
        Click("m_pBtnMiddle");
        Click("m_pBtnMiddle");
        QTest::mousePress(Find("m_pBtnDown"), Qt::LeftButton);
        // The button is still held here, so the change of camera has to send the one stop that is
        // expected.
        m_pPanel->SetPtzCamera(Camera());
        QCOMPARE(Emissions(start), (Emissions{{22, 4}}));
        QCOMPARE(stop.size(), 1);
        // The scan signal carries the speed when it starts and 0 when it ends.
        QCOMPARE(Emissions(scan), (Emissions{{4}, {0}}));

        // Made without MakePanel, so it has no camera; a fish-eye panel steers by signals even
        // then. The spies above watched the former panel.
        m_pPanel = std::make_unique<CPTZControlWnd>(nullptr, true, true);
        QSignalSpy fishStart(m_pPanel.get(), &CPTZControlWnd::SignalPTZControlStart);
        QSignalSpy fishStop(m_pPanel.get(), &CPTZControlWnd::SignalPTZControlStop);
        Click("m_pBtnLeft");
        QCOMPARE(Emissions(fishStart), (Emissions{{23, 4}}));
        QCOMPARE(fishStop.size(), 1);
        QVERIFY(Find("m_pBtnLeftUp")->isHidden() && Find("m_pBtnApertureAdd")->isHidden());
        QCOMPARE(Sent(), "");
    }

    void cameraWith3DStepsSwallowsJudgedMoves()
    {
        // The fifth argument is what sets these calls apart from Request, which passes false.
        const auto judged = [this](Type enumType) {
            return m_pPanel->ControlPtzByType(enumType, false, -1, 2, true, {});
        };
        const SARNIC_PTZ_3D_CONTROL struStep{0.5f, 0, 0};
        QVERIFY(!m_pPanel->Control3DPtz(&struStep, false));

        Run("ability camera 1 DynChannel \"<DynChannel ptz3D='true'/>\"");
        QVERIFY(judged(Type::Up) && judged(Type::ZoomIn) && judged(Type::IrisOpen));
        QVERIFY(m_pPanel->Control3DPtz(&struStep, false));
        QVERIFY(!m_pPanel->Control3DPtz(&struStep, true));
        // Up and ZoomIn report success but send nothing, as the 3D steps take their place. The
        // iris has no such step and is sent with the given speed 2. Of the two 3D calls, only the
        // one with false goes out.
        QCOMPARE(Sent(), "ptz 15 start 2, step-3d");
    }

    // The reason decides whether the user is told: 23 is silent for both kinds, 1000 is reported
    // for events only, and a document that cannot be parsed is reported as well.
    void failedAbilityReads_data()
    {
        QTest::addColumn<QString>("strAbility");
        QTest::addColumn<QString>("strTold");
        QTest::newRow("no events") << "Event 23"
                                   << "";
        QTest::newRow("events fail") << "Event 1000"
                                     << "Gate Failed to get event ability.";
        QTest::newRow("unsupported") << "Ptz 23"
                                     << "";
        QTest::newRow("undescribed") << "Ptz 1000"
                                     << "";
        QTest::newRow("malformed") << "Ptz <Ptz><Pre"
                                   << "Gate Failed to get PTZ ability.";
    }

    void failedAbilityReads()
    {
        QFETCH(QString, strAbility);
        QFETCH(QString, strTold);
        Run("ability camera 1 " + strAbility);
        // The same camera is already bound, so nothing is read and nothing told. Only the new
        // panel below runs into the failure.
        m_pPanel->SetPtzCamera(Camera());
        QCOMPARE(Told(), "");
        m_pPanel = MakePanel();
        QCOMPARE(Told().isEmpty(), strTold.isEmpty());
        QCOMPARE(Told().left(strTold.size()), strTold);
        // Moving must work even if the abilities are unknown.
        QVERIFY(Request(Type::Up));
    }

    void cacheModeAsksTheOwnerOnlyOnce()
    {
        // The last argument turns on the mode in which the panel does not read abilities itself
        // but asks its owner by signal.
        CPTZControlWnd panel(nullptr, false, false, true);
        QSignalSpy need(&panel, &CPTZControlWnd::SignalNeedGetAbilityFromDevice);
        panel.SetPtzCamera(Camera());
        QVERIFY(panel.LoadPtzAbilityFromDevice(Camera()));
        panel.SetPtzCamera(nullptr);
        // With the device refusing, the second binding can only succeed from what was loaded
        // before. The count of 1 shows that the owner was not asked again.
        Run("refuse 1 request=ability");
        panel.SetPtzCamera(Camera());
        QCOMPARE(need.size(), 1);
        QVERIFY(!panel.findChild<QWidget*>("btnClearAllPattern")->isHidden());
    }

    void zeroChannelBindsNothing()
    {
        // Replaces the site that init made. The new key is inserted right after Gate's name, so
        // only that camera becomes a zero channel.
        SetUp(DefaultSite().replace(R"("Gate",)", R"("Gate", "zeroChannel": true,)"));
        Click("m_pBtnUp");
        QVERIFY(!Request(Type::Light));
        QCOMPARE(Told() + Sent(), "");
    }

    void keyboardReachesThePagesAndStartsNothing()
    {
        CPTZControlDialog dialog;
        dialog.GetPtzControlWnd()->SetPtzCamera(Camera());
        dialog.GetPtzControlWnd()->SetPtzEnabled(true);
        dialog.show();
        // Return in a dialog can press a default button, which here would start a command.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(Sent(), "");

        dialog.findChild<QWidget*>("m_pBtnDeicing")->setFocus();
        // Each Tab goes to the widget that the previous one reached, so the list is the exact
        // order. The first name is the one Qt gives the tab bar of a QTabWidget.
        for (const char* pName : {"qt_tabwidget_tabbar", "m_pBtnPresetRun", "m_pBtnPresetEdit"}) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(dialog.focusWidget()->objectName(), pName);
        }
    }

    void closingTheFloatingDialogEnds3DPositioning()
    {
        CPTZControlDialog dialog;
        CPTZControlWnd* pPanel = dialog.GetPtzControlWnd();
        pPanel->SetPtzCamera(Camera());
        pPanel->SetPtzEnabled(true);
        dialog.show();
        QSignalSpy open3D(pPanel, &CPTZControlWnd::SignalOpen3DPos);
        pPanel->findChild<QAbstractButton*>("m_pBtn3D")->click();
        // The close button has to switch off the 3D mode that was left on, and to release the
        // camera as well as hide the dialog.
        dialog.GetCloseBtn()->click();
        QCOMPARE(Emissions(open3D), (Emissions{{true}, {false}}));
        QVERIFY(dialog.isHidden() && !pPanel->GetPtzCamera());
    }
};

QTEST_MAIN(PtzPanelTest)
#include "PtzPanelTest.moc"
