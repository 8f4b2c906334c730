#pragma once

#include "Tesselkit/UiSingleton.h"
#include "ovraclient/Client.h"
#include "ovraclient/Config.h"
#include "ovraclient/OperationLog.h"
#include "ovraclient/Records.h"
#include "ovraclient/Rights.h"

#include <QObject>

#include <ctime>
#include <memory>

class QWidget;

namespace ovraclient {
class IAbstractDevice;
class IAlarmInput;
class IAlarmOutput;
class IEmap;
} // namespace ovraclient

namespace Strativa {

class CLogicModel;

/// The client as its plug-ins see it. GUI thread only. Without a client attached, look-ups answer
/// null and rights are refused.
class CPublicClientController : public QObject
{
    Q_OBJECT

public:
    enum TrackState { TrackUnknown = 0, TrackOn = 1, TrackOff = 2 };
    /// What a cloud camera reports of its voice talk.
    enum SkylumeVoiceMessage { SkylumeVoiceOpened = 1, SkylumeVoiceClosed = 2 };

    CPublicClientController();
    ~CPublicClientController() override;

    // For the host.
    /// Null detaches, and forgets all that belonged to the former client.
    void Attach(ovraclient::IClient* pClient);
    void SetMainWindow(QWidget* pWindow);
    ovraclient::IEmap* GetEmapInfo() const;

    // The client's services.
    QWidget* GetMainWindowPtr() const;
    ovraclient::IGroupManager* GetIGroupManager() const;
    ovraclient::IDeviceManager* GetVelquinDeviceManager() const;
    ovraclient::IPersonelManager* GetPersonelManager() const;
    ovraclient::IToolbarConfig* GetToolbarConfig() const;
    ovraclient::ISystemConfig* GetSystemConfig() const;
    /// The groups with their cameras. It announces a removal while it still finds the camera.
    CLogicModel* GetEncodeGroupMgrModel();
    /// The groups with their doors; null on a site without access control.
    CLogicModel* GetDoorGroupMgrModel();

    // Look-ups. What they answer stays readable while the client is attached.
    ovraclient::ICamera* GetICameraByID(ID idCamera) const;
    ovraclient::IAlarmInput* GetIAlarmInputByID(ID idInput) const;
    ovraclient::IRegion* GetIRegionInputByID(ID idRegion) const;
    ovraclient::IDoor* GetIDoorByID(ID idDoor) const;
    ovraclient::IDoor* GetIDoorByDeviceAndDoorNo(const std::string& strDevice, int iDeviceType,
                                                 int iDoorNo) const;
    std::vector<ovraclient::IRegion*> GetAllIRegionByDeviceAndRegionNo(const std::string& strDevice,
                                                                       int iDeviceType,
                                                                       int iRegionNo) const;
    ovraclient::IAbstractDevice* GetIDeviceByGUID(const std::string& strGUID) const;
    bool IsZeroChannel(const ovraclient::ICamera* pCamera) const;
    /// May answer `EventType::None` and `EventType::Dropped`.
    int AlarmTypeToEventType(ovraclient::Alarm::AlarmType enumType) const;

    // Settings.
    bool IsSupportAlarmHost() const;
    bool IsSupportAccessControl() const;
    bool IsShowPlayWindowToolbar() const;
    bool IsEnableWheelControlZoom() const;
    ovraclient::ISystemConfig::SnapshotPicType GetSnapshotPicType() const;

    // Rights. Each check and its answer go into the journal.
    bool CheckOtherOperRight(ovraclient::Right enumRight, QWidget* pParent,
                             ovraclient::ShowNoPrivilegeWay enumWay) const;
    bool CheckCameraOperRight(ovraclient::Right enumRight, ID idCamera, const std::string& strName,
                              QWidget* pParent, ovraclient::ShowNoPrivilegeWay enumWay) const;

    // Error texts.
    /// The text of the calling thread's `Fundix::Error`.
    QString GetErrorInfo() const;
    QString GetErrorInfoByCode(int iModule, int iCode) const;

    // The operation log.
    void WriteEmapManageLog(ovraclient::LogType enumType, const std::string& strGroup,
                            const std::string& strName);
    void WriteEncodeCameraHotSpotManageLog(ovraclient::LogType enumType,
                                           const std::string& strGroup, const std::string& strName);
    void WriteAlarmInputHotSpotManageLog(ovraclient::LogType enumType, const std::string& strGroup,
                                         const std::string& strName);
    void WriteRegionHotSpotManageLog(ovraclient::LogType enumType, const std::string& strGroup,
                                     const std::string& strName);
    void WriteDoorHotSpotManageLog(ovraclient::LogType enumType, const std::string& strGroup,
                                   const std::string& strName);
    void WriteHotZoneManageLog(ovraclient::LogType enumType, const std::string& strGroup,
                               const std::string& strName);
    void WriteLiveViewLog(ovraclient::LogType enumType, const ovraclient::CameraStruct& struCamera);
    void WritePlaybackLog(ovraclient::LogType enumType, const ovraclient::CameraStruct& struCamera);
    void WriteGroupCycleLog(ovraclient::LogType enumType, const std::string& strGroup, ID idGroup);
    void WriteSnapshotLog(ovraclient::LogType enumType, const ovraclient::CameraStruct& struCamera,
                          const std::string& strPath);
    void WriteVideoLog(ovraclient::LogType enumType, std::time_t tLogTime,
                       const ovraclient::CameraStruct& struCamera, const std::string& strPath,
                       const std::string& strPicturePath, std::time_t tBegin, std::time_t tEnd);

    // Maps.
    /// Takes the service over; it lives until the client is detached or another is set.
    void SetEmapInfo(ovraclient::IEmap* pEmapInfo);
    /// Where a stored picture path points now: into the data folder's "map/", should the folder
    /// have been moved and the path be relative or stale.
    std::string GetEmapPath(const std::string& strStoredPath) const;
    /// Journaled, and passed on to the page's tree as `SignalSelectIndex`.
    void SetGroupTreeSelectIndex(int iID, bool bAlarmInOrDoor);
    void ShowDealAlarmFrame();
    void ShowStatusMonitorFrame();

    // Devices.
    bool AcsDoorControl(ID idDoor, ovraclient::DoorCommand enumCommand, bool bOpen);
    /// Sets the device's clock to ours and says how that went.
    bool CheckCameraTime(ovraclient::ICamera* pCamera, QWidget* pParent);
    TrackState GetTrackEnable(ovraclient::ICamera* pCamera, QWidget* pParent);
    /// Switches tracking over, which takes the PTZ right; answers the new state.
    TrackState TrackEnable(ovraclient::ICamera* pCamera, QWidget* pParent);

    // Voice talk, with one camera at a time: through its device, or straight to the camera.
    bool StartVoiceTalk(ovraclient::ICamera* pCamera, QWidget* pParent,
                        const std::string& strSession, bool bDeviceTalk);
    void StopVoiceTalk(ovraclient::ICamera* pCamera, const std::string& strSession,
                       QWidget* pParent);
    bool IsCameraVoiceTalk(const ovraclient::ICamera* pCamera, bool bDeviceTalk) const;
    bool IsVoiceTalk() const;
    void SetVoiceChannel(unsigned int uChannel);
    void SetSkylumeVoiceMessage(int iKind, int iErrorCode);

    // Pictures and e-mail.
    ovraclient::PictureFileStruct FindPictureFileByPath(const std::string& strPath) const;
    bool CheckEmailConfigEmpty() const;
    void ShowEMailConfigWindow(QWidget* pParent);

signals:
    /// `pEvent` is a `CClientAlarmEventPool`.
    void SignalClientAlarmEvent(QObject* pEvent);
    void SignalSupportDeviceTypeUpdated();
    void SignalACSDataChanged(int nDevcount);
    void SignalSelectIndex(int iID, bool bAlarmInOrDoor);
    void SignalShowReturnBtn();
    void SignalShowFrame(const std::string& strStart, const std::string& strStartFrame,
                         const std::string& strEndFrame, const std::string& strEndPlugin,
                         unsigned int uNo, bool bAlarmInOrDoor);
    void SignalCameraVoiceTalkStateChanged(ID idCamera, bool bTalk);
    void SignalIPCameraVoiceTalkStateChanged(ID idCamera, bool bTalk);
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& struToolbar);

private:
    void EndVoiceTalk();
    void AnnounceVoiceTalk(ID idCamera, bool bTalk);

    struct State;
    std::unique_ptr<State> m_pState;
};

} // namespace Strativa

extern template class Tesselkit::CUiSingleton<Strativa::CPublicClientController>;

namespace Strativa {

inline CPublicClientController* ClientController()
{
    return Tesselkit::CObjectSingleton<CPublicClientController>::Instance();
}

} // namespace Strativa
