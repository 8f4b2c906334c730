#pragma once

#include "OvraPlayWindow/controller/Event/PlaybackRemoteEvent.h"
#include "OvraPlayWindow/controller/Playback/AbstractPlaybackController.h"
#include "OvraPlayWindow/controller/Playback/PlaybackAbility.h"
#include "OvraPlayWindow/controller/Playback/PlaybackMappedID.h"
#include "OvraPlayWindow/controller/Playback/PlaybackPermission.h"
#include "OvraPlayWindow/controller/Playback/PlaybackStateStruct.h"
#include "OvraPlayWindow/controller/Playback/PlaybackString.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"
#include "Replora/PlaybackCamera.h"
#include "Tesselkit/DataObjectMapper.h"

#include <QMap>
#include <QPointer>
#include <QPolygon>

#include <optional>

class QTimer;

namespace OvraPlayWindow {

class CAbstractCameraPlaybackDelegate;
class CPlaybackMenuManager;
class CPlaybackThermometricData;

/// Plays one camera's records in one widget, and keeps the playback menu in step. GUI thread only.
///
/// An operation that the engine or a missing right refuses has told the operator why when it
/// answers false; one that does not fit the present state answers false silently.
class CBaseCameraPlaybackController : public CAbstractPlaybackController,
                                      public Replora::CPlaybackObserver,
                                      public CPlaybackAbility,
                                      public CPlaybackPermission,
                                      public CPlaybackString,
                                      public Tesselkit::CDataObjectMapper
{
    Q_OBJECT

public:
    static constexpr time_t NoTime = -1;
    /// For `SetEagleEyeState`: the view in which the camera was last played.
    static constexpr int EagleEyeOfCamera = -1;

    explicit CBaseCameraPlaybackController(QObject* pParent = nullptr);
    ~CBaseCameraPlaybackController() override;

    int GetPort() const override { return m_pEngine->GetPlayPort(); }
    void RegisterDrawFun(Sonavi::DrawFun pfnDraw, void* pUser, unsigned int uOption) override;
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom) override;
    /// It stays its maker's.
    virtual void SetPlaybackDelegate(CAbstractCameraPlaybackDelegate* pDelegate);
    /// Stops, and forgets the camera, its records and its abilities.
    virtual void Clear();

    // What is played, and where.
    void SetPlayWnd(QWidget* pPlayWnd) { m_pPlayWnd = pPlayWnd; }
    QWidget* GetPlayWnd() const { return m_pPlayWnd; }
    /// Null is ignored.
    void BindToolBar(CPlaybackMenuManager* pMenu);
    CPlaybackMenuManager* GetPlaybackMenu() const;
    bool SetPlaybackParams(ovraclient::ICamera* pCamera,
                           const std::vector<Replora::CPlaybackFile*>& vcFiles, bool bFlag);
    bool GetParamsFlag() const { return m_bParamsFlag; }
    /// Null without parameters, and once the client has deleted the camera. Do not keep it.
    ovraclient::ICamera* GetCamera() const;
    ovraclient::CameraStruct GetCameraStruct() const { return m_struCamera; }
    Replora::CPlaybackCamera* GetPlaybackCamera() const { return m_pEngine.get(); }
    void SetPlaybackCamera(ovraclient::ICamera* pCamera) { m_pEngine->SetPlaybackCamera(pCamera); }
    void SetSkylumeSession(const std::string& strSession) { m_strSkylumeSession = strSession; }
    std::string GetSkylumeSession() const { return m_strSkylumeSession; }
    void SkylumePlayCallback(int iType, int iErrorModule, int iErrorCode);

    // Start and stop. True means accepted: `SignalPlaybackStarted` or `SignalPlaybackStopped`
    // follows. For the ends of the records see `Replora::PlaybackParam`.
    bool StartPlayback(time_t tStart);
    /// One controller in the process at a time.
    bool ReversePlay(time_t tStart, bool bConvert = false);
    bool ConvertPlayback(int iResolution, int iBitRate, int iFrameRate, time_t tStart);
    /// These two also start a stopped playback.
    bool SetPlaybackTime(time_t tTime);
    bool SetPlaybackByFile(unsigned int uIndex);
    void StopPlayback();

    void GetPlaybackState(PlaybackStateStruct& struState) const;
    /// Goes on as another controller has played; needs the same parameters.
    bool SetPlaybackState(const PlaybackStateStruct& struState);
    /// In step with other windows, whose coordinator then has the play actions.
    void SetSyncPlayback(bool bSync);
    bool IsSyncPlayback() const { return m_bSyncPlayback; }

    // The engine's state.
    bool IsEnable() const { return m_pEngine->IsEnable(); }
    /// Accepted, but not yet playing.
    bool IsAbortToPlayback() const { return m_pEngine->IsAbortToPlayback(); }
    bool IsPlaybacking() const { return m_pEngine->IsPlaybacking(); }
    bool IsSequencePlaybacking() const { return m_pEngine->IsSequencePlaybacking(); }
    bool IsReversePlaybacking() const { return m_pEngine->IsReversePlaybacking(); }
    bool IsConvertPlaybacking() const { return m_pEngine->IsConvertPlaybacking(); }
    bool IsPause() const { return m_pEngine->IsPause(); }
    bool IsFrame() const { return m_pEngine->IsFrame(); }
    bool IsPlayingNormally() const { return IsPlaybacking() && !IsPause() && !IsFrame(); }
    /// `NoTime` unless playing.
    time_t GetOSDTime() const { return m_pEngine->GetOSDTime(); }
    int GetStreamHandle() const { return m_pEngine->GetStreamHandle(); }
    bool GetPTZInfo(Sonavi::PTZInfo& struInfo) const { return m_pEngine->GetPTZInfo(struInfo); }

    // Pace; see `Replora::Speed`.
    bool Fast();
    bool Slow();
    bool Normal();
    /// Fails silently.
    bool SetSpeed(int iSpeed) { return IsPlayingNormally() && m_pEngine->SetSpeedTo(iSpeed); }
    int GetPlaybackSpeed() const { return m_pEngine->GetPlaybackSpeed(); }
    bool Pause(bool bPause);
    bool Frame();

    bool SetSmartPlayControl(const std::vector<Replora::TimeSpan>& vcSpans);
    void CancelSmartPlayControl();
    bool SetSmartPlayControlMode(Replora::SmartPlayMode enumMode);
    bool SetSmartPlayControlSpeed(int iSpeed);
    bool SetPlaySmartFileIndex(unsigned int uIndex);

    // Snapshots, clips and sound. Both kinds of snapshot show their notice and write their log.
    bool Snapshot();
    /// Runs a modal dialog, during which the controller may be deleted.
    bool CustomSnapshot();
    std::string GetLastSnapshotPath() const { return m_pEngine->GetLastSnapshotPath(); }
    bool StartClips();
    void StopClips() { m_pEngine->StopClips(); }
    bool IsClips() const { return m_pEngine->IsClips(); }
    bool OpenSound();
    void CloseSound() { m_pEngine->CloseSound(); }
    bool IsOpenSound() const { return m_pEngine->IsOpenSound(); }
    bool IsSoundEnabled() const { return GetMappedValue(PlaybackMappedID::SoundEnabled).toBool(); }
    bool SetVolume(std::uint16_t uVolume);
    std::uint16_t GetVolume() const { return m_pEngine->GetVolume(); }

    // The picture.
    bool GetPictureSize(unsigned int& uWidth, unsigned int& uHeight);
    bool RefreshPlay() { return m_pEngine->RefreshPlay(); }
    bool ClearAllBuffer() { return m_pEngine->ClearAllBuffer(); }
    bool Rotate(Sonavi::Rotation enumRotation) { return m_pEngine->Rotate(enumRotation); }
    /// Until the playback stops. `uIndex` is not 0.
    bool DisplayOnAnotherWindow(unsigned int uIndex, QWidget* pWindow);
    void CloseAnotherWindows();

    /// 1 and 0 ask the display window, by `SignalEagleStateChanged`, to switch the panoramic view.
    void SetEagleEyeState(int iState);
    /// These two store the view with the camera.
    bool EagleEyeSetParam(int iKind, const Sonavi::EagleEyeParam* pParam);
    bool EagleEyeRotate(const StremixTransformParam* pParam);
    bool IsEagleEyeEnabled() const { return m_bEagleEye; }

    void SetTemperatureDisplay(bool bDisplay);
    bool IsTemperatureDisplay() const { return m_bTemperatureDisplay; }
    CPlaybackThermometricData* GetThermometricData() const { return m_pThermometricData.get(); }
    /// The rules' polygons by rule; leaves `mapRects` alone when there are none.
    void GetRealRects(QMap<int, QPolygon>& mapRects) const;
    bool GetTemperatureData(Sonavi::TemperatureData& struData, int iWidth, int iHeight, float fX,
                            float fY) const;

    /// True when the device rejects the key that is stored for the camera.
    static bool VerifyStreamKey(ovraclient::ICamera* pCamera);

signals:
    void SignalInitPlayState();
    void SignalReadyPlayState();
    void SignalPlaybackStarted();
    void SignalSwitchFile();
    /// Stopped, played to the end or failed; also when one kind of play replaces another.
    void SignalPlaybackStopped();
    void SignalUpdateOSDTime(time_t tmOSD);
    /// The first time played after the parameters were set.
    void SignalSetPlayTime(time_t tmPlay);
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSyncPause();
    void SignalCancelPause();
    void SignalRecordChanged(bool bRecord);
    void SignalPictureSizeChanged();
    void SignalPlayStateChanged();
    void SignalAboutToClear(uint uCameraID);
    void SignalEagleStateChanged(bool bState);
    void SignalSkylumePlayException(int iErrorModule, int iErrorCode);
    void SignalSkylumeStreamKeyInput();
    void SignalParamChanged();
    /// Mostly emitted on the engine's thread.
    void SignalPlaybackEvent(const OvraPlayWindow::CPlaybackRemoteEvent& eventPlayback);

public slots:
    void OnDrawDigitalZoom(const QVector<Sonavi::Sharp>& vsSharp);
    /// An empty map is ignored.
    void OnRealRects(const QMap<int, QPolygon>& vcPolygons);

protected:
    /// Waits for a notification in flight. Each derived destructor begins with it.
    void StopObserving();

private:
    using ActionTypes = std::initializer_list<PlaybackActionType>;

    void OnPlaybackNotify(const Param& param) override;
    void OnPlaybackEvent(const CPlaybackRemoteEvent& event);
    void OnTimerout();
    void HandleOpened(const CPlaybackRemoteEvent& event);
    void HandleStarted();
    void HandleFileSwitched();
    void HandleStopped(const CPlaybackRemoteEvent& event);
    void HandleClipState(bool bClips);
    void HandleClipSaved(const CPlaybackRemoteEvent& event);
    /// Answers whether the delegate gets the event too.
    bool HandleStreamEncrypted(const CPlaybackRemoteEvent& event);
    /// False for an event that was still on its way when its camera was cleared or replaced.
    bool IsOfPlayedCamera(const CPlaybackRemoteEvent& event) const;

    bool IsIdle() const { return !IsPlaybacking() && !IsAbortToPlayback(); }
    bool HasPlaybackRight();
    bool MaySeek();
    /// Takes the engine's answer to a start, or to a return to normal play.
    bool FinishStart(bool bStarted);
    /// Takes the engine's answer to a seek or a change of speed.
    bool FinishCommand(bool bDone);
    void StopEngine();
    void KeepSoundIf(bool bKeep);
    void ApplyKeptSound();
    void RestoreState(bool bJustStarted);

    bool TakeSnapshot();
    void AnnounceSnapshot(const ovraclient::CameraStruct& struCamera);
    void ResumeOtherWindows();
    bool CanUseEagleEye() const;
    void StoreEagleEye(ovraclient::ICamera& camera,
                       const ovraclient::IAbstractChannel::EagleEyePlayBackStruct& struView);
    void ShowEagleEyeState();
    void DropTemperatures();

    /// Answers `bSucceeded`; if that is false, it shows the last error first.
    bool Check(bool bSucceeded, const QString& strOperation = {});
    void ShowEventError(const CPlaybackRemoteEvent& event, const QString& strOperation);
    void ShowInsufficientSpace();
    QWidget* ParentWindow();

    // The actions in each state. One that the engine is not in changes nothing.
    void UpdateInitState();
    void UpdateReadyState();
    void UpdateOpeningState();
    void UpdatePlayingState();
    void UpdatePauseState();
    void UpdateFrameState();
    void UpdateStoppedState();
    void UpdateSyncPauseState();
    void UpdateSyncState();
    void UpdateCurrentState();
    void UpdateSpeedState();
    void UpdateTagActions();
    void UpdateDownloadAction();
    void UpdatePictureSize() { emit SignalPictureSizeChanged(); }

    void UpdateMappedValue(int iID, const QVariant& value);
    void Map(std::initializer_list<PlaybackMappedID::Type> ids, bool bValue);
    void EnableActions(ActionTypes types, bool bEnabled);
    void ShowActions(ActionTypes types, bool bVisible);
    void OfferPlayActions(bool bEnabled);
    void OfferConvertAction(bool bEnabled);
    void OfferPictureActions(bool bEnabled);
    void OfferViewActions(bool bEnabled);
    void ShowSpeedActions();

    /// The engine writes into it, and so goes first.
    const std::unique_ptr<CPlaybackThermometricData> m_pThermometricData;
    const std::unique_ptr<Replora::CPlaybackCamera> m_pEngine;
    QPointer<CAbstractCameraPlaybackDelegate> m_pDelegate;
    QPointer<QWidget> m_pPlayWnd;
    QPointer<CPlaybackMenuManager> m_pMenu;
    QMap<unsigned int, QPointer<QWidget>> m_mapOtherWindows;
    QTimer* const m_pOSDTimer;

    ovraclient::CameraStruct m_struCamera;
    std::string m_strSkylumeSession;
    QMap<int, QPolygon> m_mapRealRects;
    time_t m_tClipStart;
    /// What the next start applies: a whole state, or else the volume of a sound that was open.
    std::optional<PlaybackStateStruct> m_stateToRestore;
    std::optional<std::uint16_t> m_keptVolume;
    bool m_bSyncPlayback = false;
    bool m_bFirstTimePending = false;
    bool m_bParamsFlag = false;
    bool m_bTemperatureDisplay = false;
    bool m_bPanoramic = false;
    bool m_bEagleEye = false;
    bool m_bCloudPlayback = false;
};

} // namespace OvraPlayWindow
