#pragma once

#include "Livora/PreviewICamera.h"
#include "OvraPlayWindow/controller/Event/LiveViewEvent.h"
#include "OvraPlayWindow/controller/LiveView/ZeroChannelZoomCfg.h"
#include "ovraclient/OperationLog.h"
#include "ovraclient/Records.h"
#include "ovraclient/ToolbarStruct.h"

#include <QObject>
#include <QVector>

#include <atomic>
#include <memory>

class CLiveManualThermometryData;
class CLiveViewControllerPlugin;
class CLiveViewMenuMgr;
class CThermometricData;

namespace ovraclient {
class IToolbarConfig;
}

namespace OvraPlayWindow {
class CPreviewCycleWrapper;
}

using OvraPlayWindow::CLiveViewEvent;

/// The part of a live play window that is no widget: it runs the preview engine, brings its
/// notifications to the GUI thread and keeps the window's menu in step with the camera. A command
/// checks its right and tells the operator when it fails; one that needs a previewed camera
/// answers false without one. GUI thread only.
class CLiveViewController : public QObject, public Livora::CPreviewObserver
{
    Q_OBJECT

public:
    enum class CycleState : int { Stopped = 0, Cycling = 1, Paused = 2 };
    Q_ENUM(CycleState)

    enum class RecordType : int { None = -1, Motion = 1, Alarm = 2, Event = 3, Manual = 6 };

    /// `pParent` also is the parent of messages and dialogs. Menu and look-up may be null.
    CLiveViewController(QWidget* pParent, QWidget* pPlayWidget, CLiveViewMenuMgr* pMenu,
                        CLiveViewControllerPlugin* pPlugin);
    ~CLiveViewController() override;

    /// Forgets the look-up. Of the notifications still on their way, only a finished recording is
    /// then handled.
    void ClearPlugin() { m_pPlugin = nullptr; }
    /// Null for a camera that the look-up does not know.
    ovraclient::ICamera* FindCamera(ID idCamera) const;

    /// What ran before is stopped even if the right is then refused.
    bool StartPreview(ID idCamera, int iStreamType);
    /// Also ends recording, sound, talk and a cycle.
    void StopPreview();
    /// The camera is about to be deleted: it leaves the window and the cycle.
    void RemoveCamera(ID idCamera);
    void SetStreamType(int iStreamType);

    Livora::CPreviewICamera* GetPreview() const { return m_pPreview.get(); }
    /// Also while the stream is lost.
    bool IsPreview() const { return m_pPreview->IsPreview(); }
    /// Null unless a preview runs.
    ovraclient::ICamera* GetPreviewCamera() const;
    bool IsReconnecting() const { return m_bReconnecting; }
    std::string GetSkylumeSession() const { return m_pPreview->GetSkylumeSession(); }

    /// True when the device rejects the camera's stream key.
    static bool VerifyDeviceCheckInfo(ovraclient::ICamera* pCamera);
    static ovraclient::IToolbarConfig* GetToolbarConfig();

    // Snapshots. The last three run a dialog, and the controller may be gone when they return.
    bool Snapshot(ovraclient::ICamera* pCamera);
    bool Snapshot() { return Snapshot(GetPreviewCamera()); }
    bool CustomSnapshot();
    bool EMailSnapshot();
    bool PrintSnapshot();

    // Recording.
    bool StartRecord();
    void StopRecord() { m_pPreview->StopRecord(); }
    bool IsRecord() const { return m_pPreview->IsRecord(); }
    RecordType GetRecordType() const { return IsRecord() ? RecordType::Manual : RecordType::None; }
    /// Puts the times into a finished file's name, gives it a picture and logs it.
    void SetRecordFinishFileState(const CLiveViewEvent& event);

    // Sound and talk.
    bool OpenSound();
    bool IsOpenSound() const { return m_pPreview->IsOpenSound(); }
    void CloseSoundIfOpen() { m_pPreview->CloseSound(); }
    /// Starts or ends talk through the device, or straight to the camera.
    bool VoiceTalk(bool bDeviceTalk);
    static void SetVoiceChannel(uint uChannel);
    static bool IsVoiceTalk();

    // The picture.
    bool Display(bool bDisplay) { return m_pPreview->Display(bDisplay); }
    bool GetPictureSize(uint& uWidth, uint& uHeight) const;
    bool RefreshPlay() { return m_pPreview->RefreshPlay(); }
    bool ClearAllBuffer() { return m_pPreview->ClearAllBuffer(); }
    bool SetAreaRegion(const QVector<Sonavi::Sharp>& vsSharp);
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    /// Null removes the callback, and waits for a call in flight.
    bool RegisterDrawFun(Sonavi::DrawFun pfnDraw, void* pUser);

    // Zero channels; false for any other camera.
    bool ZeroChannelZoom(float fX, float fY, bool bZoom);
    bool GetZeroZoomFirstFlag() const { return ReadZeroZoom().bFirstFlag; }
    bool GetZeroZoomSecondFlag() const { return ReadZeroZoom().bSecondFlag; }

    // Thermometry.
    bool OpenShowRegion() { return m_pPreview->OpenShowRegion(); }
    /// `pData` is called on the engine's thread until it is unregistered.
    bool RegisterThermometricDataFun(CThermometricData* pData);
    void UnregisterThermometricDataFun();
    bool StartManualThermometry(CLiveManualThermometryData* pData);
    /// Also clears the rules; false when no link was open.
    static bool StopManualThermometry(CLiveManualThermometryData* pData);
    bool IsSupportManualThermometry() const;
    bool GetTemperatureData(Sonavi::TemperatureData& struData, int iWidth, int iHeight, float fX,
                            float fY) const;
    bool SetFirePointInfo(int iKind, bool bShow);

    // Panoramic cameras and tracking.
    bool IsSupportFishEyeAndEagleFuc() const { return m_pPreview->IsSupportFishEyeAndEagleFuc(); }
    bool EagleEyeRotate(const StremixTransformParam* pParam);
    bool EagleEyeSetParam(int iKind, const Sonavi::EagleEyeParam* pParam);
    /// Both answer a `CPublicClientController::TrackState`; the second switches it over first.
    int GetTrackEnable();
    int TrackEnable();

    // Cycling. Cameras that are unknown, or that the operator may not see, are left out.
    bool StartCycle(const std::vector<ID>& vcCameraIDs, int iStreamType, uint uSeconds);
    void StopCycle();
    /// Pauses a running cycle and resumes a paused one.
    bool PauseCycle();
    bool InsertCycleCamera(ID idCamera, uint uPosition);
    /// Shows a camera until the cycle moves on.
    bool TemporaryPreview(ID idCamera, int iStreamType);
    bool IsCycle() const;
    bool IsCyclePaused() const;
    bool IsInCycle(ID idCamera) const;
    std::vector<ovraclient::ICamera*> GetCycleCameras() const;

public slots:
    void OnDrawDigitalZoom(const QVector<Sonavi::Sharp>& vsSharp) { SetAreaRegion(vsSharp); }

signals:
    /// Emitted on the engine's thread. A lost stream is reported once, each failed attempt anew.
    void SignalUpdateLiveViewState(const CLiveViewEvent& eventLiveView);
    void SignalUpdateCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdateVoiceTalkState(bool bTalk);
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& struToolbar);
    void SignalRecordFinishFileState();
    /// A stream failure has closed the temperature display.
    void SignalCloseShow();

private:
    // LiveViewController.cpp
    void OnPreviewNotify(const Param& param) override;
    void OnUpdateLiveViewState(const CLiveViewEvent& eventLiveView);
    void HandleStreamFailed(ovraclient::ICamera* pCamera, int iErrorModule, int iErrorCode);
    void ClosePreview();
    /// With the text of the thread's last error. Always false.
    bool ShowFailure(const ovraclient::ICamera* pCamera, const QString& strOperation) const;

    // LiveViewControllerMenu.cpp
    void DisableIdleActions();
    void HandlePreviewStarted(ovraclient::ICamera* pCamera);
    void HandlePreviewStopped(ovraclient::ICamera* pCamera);
    void UpdateDeviceActions(const ovraclient::ICamera& camera);
    void UpdateCameraStateActions(const ovraclient::ICamera& camera);
    void UpdateRecordAction();
    void ShowTrackState(int iState);
    void OnMenuShow();
    void OnUpdateVoiceTalkState(ID idCamera, bool bTalk);
    void OnUpdateIPVoiceTalkState(ID idCamera, bool bTalk);
    void ShowTalkState(ID idCamera, bool bDeviceTalk, bool bIPTalk);

    // LiveViewControllerFiles.cpp
    bool TakeSnapshot(ovraclient::ICamera* pCamera);
    void AnnounceSnapshot(const ovraclient::ICamera& camera, const std::string& strPath);

    // LiveViewControllerCommands.cpp
    void StopTalk(ovraclient::ICamera* pCamera);
    std::optional<CZeroChannelZoomCfg> GetZeroZoom() const;
    CZeroChannelZoomCfg::State ReadZeroZoom() const;

    // LiveViewControllerCycle.cpp
    ovraclient::ICamera* FindViewableCamera(ID idCamera) const;
    ovraclient::ICamera* GetCycleGroupCamera() const;
    void AnnounceCycle(CycleState enumState, ovraclient::LogType enumLog,
                       const ovraclient::ICamera* pGroupCamera);

    QWidget* m_pParent;
    QWidget* m_pPlayWidget;
    const std::unique_ptr<Livora::CPreviewICamera> m_pPreview;
    const std::unique_ptr<OvraPlayWindow::CPreviewCycleWrapper> m_pCycle;
    /// Follows the notifications as the engine raises them.
    std::atomic<bool> m_bReconnecting = false;
    /// The same, as far as the GUI thread has handled them.
    bool m_bFailureShown = false;
    CLiveViewMenuMgr* m_pMenu;
    CLiveViewControllerPlugin* m_pPlugin;
    /// For the log of a recording that has outlived its camera or the look-up.
    ovraclient::CameraStruct m_struRecordedCamera;
    std::time_t m_tRecordStart = std::time(nullptr);
    bool m_bEagleEye = false;
};
