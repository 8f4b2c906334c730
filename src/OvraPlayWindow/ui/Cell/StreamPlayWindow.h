#pragma once

#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"
#include "OvraPlayWindow/controller/Thermometry/LiveManualThermometryData.h"
#include "OvraPlayWindow/controller/Thermometry/ThermometricData.h"
#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"
#include "OvraPlayWindow/ui/PTZ/OnScreen/OnScreenPtzController.h"

#include <QDateTime>
#include <QFrame>
#include <QPointer>

class CLiveViewEventTip;
class CLiveViewPlaybackPlugin;
class CStreamPlayStateBar;
class QLabel;
class QPushButton;
class QTimer;
class QTouchEvent;

namespace OvraPlayWindow {
class CInstantPlaybackDisplayWnd;
class CPlaybackMenuManager;
class CStreamKeyConfigWindow;
class CStreamPlayStateBarSupportTimeSlider;
} // namespace OvraPlayWindow

/// One cell of a video grid: a camera's live video or, in its place, an instant playback, with the
/// menus, bars and mouse modes that go with them. It does little itself, and wires its companions
/// to one another. What it shows follows the engines' notifications, which come through the event
/// loop. GUI thread only.
class CStreamPlayWindow : public QFrame
{
    Q_OBJECT

public:
    enum class DisplayScale : int { Fill = 0, Ratio4To3 = 1, Ratio16To9 = 2, Native = 3 };
    enum class FrameState : int { NotSelected = 0, Selected = 1, SelectedAndNoFocused = 2 };

    /// The two lists name the menus' items; without `LiveViewAction::Playback` there is no instant
    /// playback. The plug-ins stay the owner's, and the second may be null.
    CStreamPlayWindow(const QList<LiveViewAction>& listLiveViewActions,
                      const QList<OvraPlayWindow::PlaybackActionType>& listPlaybackActions,
                      CLiveViewControllerPlugin* pControllerPlugin,
                      CLiveViewPlaybackPlugin* pPlaybackPlugin, QWidget* pParent, int iReserved = 1,
                      int iFireInfoMode = CLiveViewMenuMgr::FireInfoWithTemperature);
    ~CStreamPlayWindow() override;

    /// To be called before the plug-ins are deleted.
    void ClearPlugins();
    CLiveViewController* GetLiveViewController() const { return m_pLiveViewController; }

    // Live view.
    bool StartPreview(ID idCamera, int iStreamType);
    /// Ends live view, playback and search alike; harmless on an idle cell.
    void StopPreview();
    /// The same, and ends the panoramic view and the temperature display at once.
    void StopPreviewAndReset();
    /// The camera is about to be deleted: whatever shows it ends.
    void RemoveCamera(ID idCamera);
    bool StartCycle(const std::vector<ID>& vcCameraIDs, int iStreamType, uint uSeconds);
    /// Ends playback and cycle.
    void StopAll();
    /// From the start to the stop.
    bool IsLiveViewing() const { return m_pLiveViewController->IsPreview(); }
    /// The same, but false while the stream is lost.
    bool IsPreview() const { return IsLiveViewing() && !m_pLiveViewController->IsReconnecting(); }
    ovraclient::ICamera* GetPreviewCamera() const
    {
        return m_pLiveViewController->GetPreviewCamera();
    }
    std::vector<ovraclient::ICamera*> GetCycleCameras() const;
    std::string GetSkylumeSession() const { return m_pLiveViewController->GetSkylumeSession(); }

    // The controller's commands.
    bool Snapshot() { return m_pLiveViewController->Snapshot(); }
    bool CustomSnapshot() { return m_pLiveViewController->CustomSnapshot(); }
    bool EMailSnapshot() { return m_pLiveViewController->EMailSnapshot(); }
    bool PrintSnapshot() { return m_pLiveViewController->PrintSnapshot(); }
    bool StartRecord() { return m_pLiveViewController->StartRecord(); }
    void StopRecord() { m_pLiveViewController->StopRecord(); }
    bool IsRecording() const { return m_pLiveViewController->IsRecord(); }
    bool OpenSound() { return m_pLiveViewController->OpenSound(); }
    void CloseSound() { m_pLiveViewController->CloseSoundIfOpen(); }
    bool IsLiveSoundOpen() const { return m_pLiveViewController->IsOpenSound(); }
    /// Of what is shown, live or playback.
    bool IsSoundOpen() const
    {
        return IsPlaybackShown() ? IsPlaybackSoundOpen() : IsLiveSoundOpen();
    }
    bool StartVoiceTalk() { return m_pLiveViewController->VoiceTalk(true); }
    void ClearAllBuffer() { m_pLiveViewController->ClearAllBuffer(); }
    bool IsZeroChannelZoomOpen() const { return m_pLiveViewController->GetZeroZoomFirstFlag(); }
    bool IsZeroChannelZoomSupported() const
    {
        return m_pLiveViewController->GetZeroZoomSecondFlag();
    }
    void SyncDeviceTime();

    // Instant playback. It replaces the live video once it has started; zero channels and
    // transcoded cameras are silently refused. When it fails, or the operator leaves it, an idle
    // cell goes to the live view of the camera that the owner named.
    /// Plays the `iRelaySeconds` up to `dtTime`. False unless the search has begun.
    bool GotoPlayback(ovraclient::ICamera* pCamera, int iRelaySeconds, const QDateTime& dtTime);
    /// Repeats that request.
    void GotoPlayback() { StartPlaybackAtReference(); }
    /// Plays from `iRelaySeconds` ago.
    void GotoRelayPlaybackOfCamera(ovraclient::ICamera* pCamera, int iRelaySeconds);
    void GotoLiveView(bool bStopPlayback);
    /// Ends the playback without starting a live view.
    void StopPlayback();
    /// Ends the playback and leaves its pane shown.
    void StopInstantPlayback();
    /// Only while it plays forwards.
    bool IsPlaybacking() const;
    bool IsPlaybackShown() const;
    bool IsPlaybackClips() const;
    bool IsPlaybackSoundOpen() const;

    // PTZ and thermometry.
    /// The panel carries out the cell's PTZ requests while it is bound to the cell's camera. Null
    /// is ignored.
    void SetPtzControlWnd(CPTZControlWnd* pWnd);
    /// The panel's mode that the cell is in or will re-enter: 3D positioning, manual track or none.
    COnScreenPtzController::Mode GetOnScreenPtzMode() const;
    void Control3DPtz(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop);
    bool IsSupportFishEyeAndEagle() const;
    CLiveManualThermometryData* GetLiveManualThermometryData() const;
    /// Takes `pData` over and hands the former object to the caller. Null is ignored.
    void SetLiveManualThermometryData(CLiveManualThermometryData* pData);
    /// Opens the link for the previewed camera's rules; it closes with the preview.
    bool StartManualThermometry(CLiveManualThermometryData* pData);
    Q_INVOKABLE bool DeleteManualTherData(ovraclient::ICamera* pCamera,
                                          SARNIC_MANUAL_THERMOMETRY& struLiveManual);

    // Looks.
    void SetSelected(bool bSelected);
    void SetFrameStyle(FrameState enumState);
    void SetCloseBtnEnabled(bool bEnabled) { m_bCloseBtnEnabled = bEnabled; }
    void SetShowSelectFrame(bool bShow) { m_bShowSelectFrame = bShow; }
    void SetToolBarAllowed(bool bAllowed) { m_bToolBarAllowed = bAllowed; }
    void SetDisplayScale(DisplayScale enumScale);
    void SetLiveViewUpdatesEnabled(bool bEnabled);
    /// An empty text is ignored.
    void SetEventTipText(const QString& strText);
    void UpdateAlarmState(ovraclient::Alarm::AlarmType enumType, bool bStart,
                          const QString& strName);
    void UpdateSoundState(bool bOpen);
    void RefreshToolbarStruct();
    void FreezePlayMode();
    bool IsStreamKeyWindowHidden() const;
    /// Where the live video lies in the cell.
    QRect GetVideoRect() const;

    // Menus.
    void SetExtendAction(QAction* pAction);
    void SetPlaybackText(const QString& strText) { m_pLiveViewMenuMgr->SetPlaybackText(strText); }
    /// While set, the snapshot items emit `SignalFishEyeSoftSnapshot` instead.
    void SetFishEyeMode(bool bFishEye) { m_bFishEyeMode = bFishEye; }

    // Drag and drop, between the cells of one group and from the listed sources.
    void SetDragEnabled(bool bEnabled) { m_bDragEnabled = bEnabled; }
    void SetDragGroup(int iGroup) { m_iDragGroup = iGroup; }
    void SetWindowIndex(int iIndex) { m_iWindowIndex = iIndex; }
    void SetDragSources(const QList<QObject*>& listSources) { m_listDragSources = listSources; }

signals:
    void SignalPlayWindowSelected();
    void SignalPlayTypeChanged(bool bPlayback);
    /// After the cell has handled it.
    void SignalUpdateLiveViewState(const CLiveViewEvent& eventLiveView);
    void SignalUpdateSingalCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdatePlaybackSoundState();
    void SignalRecordFinishFileState();
    void SignalPlayClosedByBtn();
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    /// The position counts from the video's corner.
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY,
                                             bool bZeroChannelDisplayCtrl);

    // Menu items that are the owner's to carry out.
    void SignalShowStreamState(ID idCamera);
    void SignalShowStreamConfig(ID idCamera);
    void SignalProxyWebConfig(ID idCamera);
    void SignalMoreRemConfig(ID idCamera);
    void SignalShowStreamVCAConfig(ID idCamera);
    void SignalShowFishEyeWnd(ID idCamera);
    void SignalFishEyeSoftSnapshot();
    void SignalUnlockDoor(ID idCamera, uint uUnLockType);

    // Never emitted by the cell; an owner emits the first to switch manual tracking.
    void SignalOpenManualTrack(bool bOpened);
    void SignalShowData(QPoint& pt);

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    using Mode = COnScreenPtzController::Mode;
    using PtzType = CPTZControlWnd::PtzControlType;
    using RuleShape = CLiveViewMenuMgr::ManualThermomrtryActionType;
    using ManualRules = QMap<int, CLiveManualThermometryData::LiveManualStruct>;

    /// The width of the frame around everything in the cell.
    static constexpr int Margin = 1;

    // StreamPlayWindowSetup.cpp
    void CreateSurfaces(bool bInstantPlayback);
    void CreateOverlays();
    void CreateToolBar();
    void ConnectMenus();
    void ConnectController();

    // StreamPlayWindowActions.cpp
    void OnShowMenu(const QPoint& ptShow);
    void UpdateMenuPtzState();
    void UpdateVoiceChannelMenu();
    void UpdateConfigSubMenu();
    void OnLiveViewActionTriggered(LiveViewAction enumActionType, int iRelayTime,
                                   uint iVoiceChannel);
    void OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumCheckActionType,
                                        bool bChecked);
    void OnCloseBtnClicked();
    void OnToolBarButtonPressed() { SetSelected(true); }
    void ShowFishEyeWnd();
    void ShowStreamState() { EmitForCamera(&CStreamPlayWindow::SignalShowStreamState); }
    void ShowStreamConfig() { EmitForCamera(&CStreamPlayWindow::SignalShowStreamConfig); }
    void ShowStreamVCAConfig() { EmitForCamera(&CStreamPlayWindow::SignalShowStreamVCAConfig); }
    void ShowProxyWebConfig() { EmitForCamera(&CStreamPlayWindow::SignalProxyWebConfig); }
    void ShowMoreRemConfig() { EmitForCamera(&CStreamPlayWindow::SignalMoreRemConfig); }
    void EmitForCamera(void (CStreamPlayWindow::*pSignal)(ID));
    /// Warns the operator when it answers false.
    bool CheckFishEyeAndEagle();

    // StreamPlayWindowDoors.cpp
    void OnGetOtherStatus();
    void OnLiveViewActionToggled(LiveViewAction enumActionType, bool bToggle);
    void OnDoorActionTriggered(LiveViewAction enumActionType);
    void SetElecLocker(bool bOpen);
    void SetSiren(bool bOpen);
    bool SwitchAuxOutput(std::uint32_t uType, bool bOpen, const QString& strFailure);
    void UnlockDoor(uint uUnLockType);
    void ConfigureLinkageAccessPoint();
    void UpdateDoorControls(const ovraclient::ICamera& camera);

    // StreamPlayWindowState.cpp
    void OnUpdateLiveViewState(const CLiveViewEvent& eventLiveView);
    void OnUpdateAlarmState(const ovraclient::StrGUID& guidAlarmChannel,
                            const std::string& strAlarmPID,
                            ovraclient::Alarm::AlarmType enumAlarmType, bool bStart,
                            const QString& strAlarmName);
    void OnUpdateVoiceTalkState(bool bTalk);
    void SetLiveViewStartState(ovraclient::ICamera& camera);
    void SetLiveViewStopState();
    void SetRecordState();
    void StopVoiceTalkIfAny();

    // StreamPlayWindowFailures.cpp
    void ShowReconnecting(ovraclient::ICamera& camera, const CLiveViewEvent& event);
    void ShowConnecting(ovraclient::ICamera& camera, const CLiveViewEvent& event);
    void ShowConnectionState(ovraclient::ICamera& camera, const QString& strState,
                             const CLiveViewEvent& event);
    void RestartAfterReconnect();
    /// False when the device rejects the stored key.
    bool ShowStreamEncrypted(ovraclient::ICamera& camera);
    void SetStreamKeyWindowVisible(bool bShow, ovraclient::ICamera* pCamera = nullptr);
    void ShowError(const QString& strText, const CLiveViewEvent& event);
    void ShowMessage(const QString& strText);

    // StreamPlayWindowPlayback.cpp
    void ConnectPlayback();
    bool TakePlaybackCamera(const ovraclient::ICamera* pCamera, int iRelaySeconds);
    bool StartPlaybackAtReference();
    bool GotoRelayPlayback();
    bool StartInstantPlayback(ovraclient::ICamera* pCamera, std::time_t tBegin, std::time_t tEnd,
                              std::time_t tPlay);
    void ShowPlaybackPane(bool bShow);
    bool IsPlaybackZoomOpen() const;
    void OnPlaybackStarted();
    void OnPlaybackStopped();
    void OnPlaybackFailed() { GotoLiveView(true); }
    void OnPlaybackResolutionChanged() { Layout(false, true); }
    void OnPlaybackSoundOpened(bool bOpened);
    void OnPlaybackSoundValueChanged() { emit SignalUpdatePlaybackSoundState(); }
    void OnPlaybackRecord() { SetRecordState(); }
    void OnPlaybackSpeedChanged() { RefreshPlaybackSpeed(); }
    void OnPlaybackMenu(const OvraPlayWindow::PlaybackMenuParam& struPlaybackMenuParam);
    void RefreshPlaybackSpeed();
    void AskForPlaybackKey();

    // StreamPlayWindowPtz.cpp
    void ConnectOnScreenPtz();
    /// Null unless live video is shown and the panel would reach its camera.
    CPTZControlWnd* GetLivePanel() const;
    /// The same after the PTZ right has been checked, with its message.
    CPTZControlWnd* GetSteeringPanel();
    void OnPtzControl(PtzType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void ForwardPtzControl(PtzType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void OnEZoomControl(float fLeft, float fTop, float fRight, float fBottom);
    void On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY);
    void OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnRestoreMouseCursor() { setCursor(Qt::ArrowCursor); }
    void ToggleOnScreenMode(Mode enumMode);
    void SuspendOnScreenMode();
    void RestoreOnScreenMode();
    void EndOnScreenMode();
    void UpdateBallLinkageState();
    void StartWheelZoom(PtzType enumCommand);

    // StreamPlayWindowPanorama.cpp
    void TogglePanoramicView();
    void OpenPanoramicView();
    void ClosePanoramicView();
    void ForgetPanoramicView();
    void OnEagleControl(int iCommand, int iSpeed);
    void OnEagleControlStop();
    void OnEagleEagleAutoScan(int iSpeed);
    void OnTimerAutoScan() { AutoScanStep(); }
    void AutoScanStep();
    void OnTimerPTZControl();
    void EagleRotate(const StremixTransformElement& struStep);
    void DragPanorama(const QPoint& ptTo);
    void PinchPanorama(const QTouchEvent& event);

    // StreamPlayWindowThermometry.cpp
    void SetShowRegion(bool bOpen);
    void OnCloseShow();
    void OnRealRects(const QMap<int, QPolygon>& mapPolygons);
    void ShowTemperatureTip(const QPoint& ptVideo, const QPoint& ptGlobal);
    void StopManualThermometry();
    void ToggleManualTemperatureDisplay();
    void OnLiveManualThermometryCheckActionTriggered(RuleShape enumShape);
    void SetRuleShape(RuleShape enumShape);
    void OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnManualThermometryData(const std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules);
    void OnManualThermometryRects(const ManualRules& mapLiveManual);
    void DeleteRulesAt(const QPoint& ptVideo);

    // StreamPlayWindowInput.cpp
    bool IsLiveShown() const { return IsLiveViewing() && !IsPlaybackShown(); }
    QPoint MapToVideo(const QPoint& ptCell) const;
    void PressInMode(const QPoint& ptVideo);
    void ZoomByWheel(const QPoint& ptVideo, bool bIn);
    void SetDrawCallback(bool bRegistered);
    static void DrawCallback(long lPort, HDC hDC, void* pUser);
    void DrawOnScreen(HDC hDC) { m_pOnScreenPtzController->Draw(hDC); }

    // StreamPlayWindowDrag.cpp
    void StartDrag();
    bool IsAcceptedDragSource(QObject* pSource) const;

    // StreamPlayWindowLayout.cpp
    void Layout(bool bLayoutLive, bool bLayoutPlayback);
    /// Empty for a surface that fills the cell.
    QSize GetDisplayRatio(bool bPlayback) const;
    QRect FitToRatio(const QSize& ratio) const;
    void UpdateOnScreenRects();
    QRect GetToolBarRect() const;
    void OnChangedToolBarHeight(int iChangedHeight);
    void OnChangedCustomPlayWindowToolBar(const ToolbarStruct& struToolbar);
    void ShowHoverControls();
    void HideHoverControls();
    void ShowCloseButton(bool bShow);

    CLiveViewControllerPlugin* m_pLiveViewControllerPlugin;
    CLiveViewPlaybackPlugin* m_pLiveViewPlaybackPlugin;
    const int m_iFireInfoMode;

    // Children of the cell. Only the playback pane may be null.
    CLiveViewMenuMgr* m_pLiveViewMenuMgr;
    OvraPlayWindow::CPlaybackMenuManager* m_pPlaybackMenuManager;
    QLabel* m_pLiveViewWindow = nullptr;
    OvraPlayWindow::CInstantPlaybackDisplayWnd* m_pInstantPlaybackDisplayWnd = nullptr;
    CLiveViewEventTip* m_pLiveViewEventTip = nullptr;
    CStreamPlayStateBar* m_pStateBar = nullptr;
    OvraPlayWindow::CStreamKeyConfigWindow* m_pStreamKeyConfigWindow = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    OvraPlayWindow::CStreamPlayStateBarSupportTimeSlider* m_pStateBarSupportTimeSlider = nullptr;
    COnScreenPtzController* m_pOnScreenPtzController = nullptr;
    CLiveViewController* m_pLiveViewController = nullptr;

    bool m_bSelected = false;
    bool m_bCloseBtnEnabled = true;
    bool m_bShowSelectFrame = true;
    bool m_bToolBarAllowed = true;
    bool m_bFishEyeMode = false;
    bool m_bDrawCallback = false;
    DisplayScale m_iDisplayScale = DisplayScale::Fill;

    bool m_bDragEnabled = true;
    int m_iDragGroup = 0;
    int m_iWindowIndex = -1;
    QList<QObject*> m_listDragSources;
    /// Null unless a press may become a drag.
    QPoint m_ptPress;

    /// The video label or the playback pane.
    QWidget* m_pCurrentDisplayWnd = nullptr;
    bool m_bAskingPlaybackKey = false;
    /// The camera that the owner asked a playback of, and the one that is searched or played.
    ID m_idPlaybackCamera = ovraclient::InvalidID;
    ID m_idPlayedCamera = ovraclient::InvalidID;
    /// Where the playback begins, in seconds from the reference time: never positive.
    int m_iRelayTime = 0;
    QDateTime m_dtReferenceTime;

    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    bool m_bWheelZooming = false;

    bool m_bPanoramicView = false;
    bool m_bPanoramicDragging = false;
    QPoint m_ptPanoramicLast;
    QTimer* m_pTimerAutoScan;
    QTimer* m_pTimerPTZControl;
    int m_iAutoScanSpeed = 0;
    StremixTransformElement m_struEagleRotate;

    const std::unique_ptr<CThermometricData> m_pThermometricData;
    bool m_bShowRegionOpen = false;
    QMap<int, QPolygon> m_mapRealRects;

    std::unique_ptr<CLiveManualThermometryData> m_pLiveManualThermometryData;
    /// Whose rules the link brings; null while it is closed.
    const ovraclient::ICamera* m_pThermometryCamera = nullptr;
    RuleShape m_iManualThermometryType = RuleShape::None;
    ManualRules m_mapLiveManual;
};
