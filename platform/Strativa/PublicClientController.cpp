/*
 * Forwards what plug-ins ask to the attached client and its managers, and gives a fixed answer
 * such as null or false when there is none. What it remembers sits in one State object that Attach
 * replaces as a whole: the client, the window, the map service and the trees. Look-ups by id go
 * through Peek, which hands the element back at once. The trees are made on first request and then
 * reused. Since Attach starts a fresh State, the main window and the map service have to be set
 * after it.
 */
#include "Strativa/PublicClientController.h"

#include "Fundix/FileUtil.h"
#include "Fundix/Journal.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientControllerState.h"
#include "Tesselkit/Text.h"
#include "ovraclient/Camera.h"
#include "ovraclient/Device.h"
#include "ovraclient/Group.h"

#include <QDateTime>
#include <QFileInfo>

using namespace ovraclient;
using Tesselkit::ConvertToUnicode;

namespace Strativa {

namespace {

/// The client's elements live as long as the client, so one can be handed back and still be used.
template <class Element>
Element* Peek(IGroupManager* pManager, ID id, Element* (IGroupManager::*get)(ID),
              bool (IGroupManager::*release)(Element*))
{
    Element* pElement = pManager ? (pManager->*get)(id) : nullptr;
    // Pairs each successful get with one release, so callers owe nothing. The two member functions
    // passed in must belong together, as GetDoor and ReleaseDoor do.
    if (pElement)
        (pManager->*release)(pElement);
    return pElement;
}

// Fills the given slot once and answers the same tree from then on. Without a manager nothing is
// made and the slot stays empty, so a later call can still succeed. The tree keeps the manager's
// pointer, which is why it lives in State and goes when the client is replaced.
CLogicModel* GetOrMakeTree(std::unique_ptr<CLogicModel>& pTree, IGroupManager* pManager,
                           ElementKind enumKind)
{
    if (!pTree && pManager)
        pTree = std::make_unique<CLogicModel>(LogicNodeParam{{enumKind}}, pManager);
    return pTree.get();
}

} // namespace

CPublicClientController::CPublicClientController() : m_pState(std::make_unique<State>()) {}

// Defaulted here because the header only declares State, and the unique_ptr needs the full type to
// delete it.
CPublicClientController::~CPublicClientController() = default;

void CPublicClientController::Attach(IClient* pClient)
{
    // The map service still uses the former client while it is destroyed.
    m_pState->pEmapInfo.reset();
    // The pointer moves to the new State before the old one is deleted. Without the reset above,
    // the map service would be destroyed while this object already showed a State that has no
    // client set.
    m_pState = std::make_unique<State>();
    m_pState->pClient = pClient;
}

void CPublicClientController::SetMainWindow(QWidget* pWindow)
{
    m_pState->pMainWindow = pWindow;
}

IEmap* CPublicClientController::GetEmapInfo() const
{
    return m_pState->pEmapInfo.get();
}

QWidget* CPublicClientController::GetMainWindowPtr() const
{
    return m_pState->pMainWindow;
}

IGroupManager* CPublicClientController::GetIGroupManager() const
{
    return m_pState->pClient ? m_pState->pClient->GetGroupManager() : nullptr;
}

IDeviceManager* CPublicClientController::GetVelquinDeviceManager() const
{
    return m_pState->pClient ? m_pState->pClient->GetDeviceManager() : nullptr;
}

IPersonelManager* CPublicClientController::GetPersonelManager() const
{
    return m_pState->pClient ? m_pState->pClient->GetPersonelManager() : nullptr;
}

IToolbarConfig* CPublicClientController::GetToolbarConfig() const
{
    return m_pState->pClient ? m_pState->pClient->GetToolbarConfig() : nullptr;
}

ISystemConfig* CPublicClientController::GetSystemConfig() const
{
    return m_pState->pClient ? m_pState->pClient->GetSystemConfig() : nullptr;
}

CLogicModel* CPublicClientController::GetEncodeGroupMgrModel()
{
    return GetOrMakeTree(m_pState->pCameraTree, GetIGroupManager(), ElementKind::Camera);
}

// The site is asked on each call, not just when the tree is made. If the last access controller
// goes, the answer turns null while the tree stays in its slot, and the same tree is answered
// again once a controller is back.
CLogicModel* CPublicClientController::GetDoorGroupMgrModel()
{
    if (!IsSupportAccessControl())
        return nullptr;
    return GetOrMakeTree(m_pState->pDoorTree, GetIGroupManager(), ElementKind::Door);
}

ICamera* CPublicClientController::GetICameraByID(ID idCamera) const
{
    return Peek(GetIGroupManager(), idCamera, &IGroupManager::GetCamera,
                &IGroupManager::ReleaseCamera);
}

IAlarmInput* CPublicClientController::GetIAlarmInputByID(ID idInput) const
{
    return Peek(GetIGroupManager(), idInput, &IGroupManager::GetAlarmInput,
                &IGroupManager::ReleaseAlarmInput);
}

IRegion* CPublicClientController::GetIRegionInputByID(ID idRegion) const
{
    return Peek(GetIGroupManager(), idRegion, &IGroupManager::GetRegion,
                &IGroupManager::ReleaseRegion);
}

IDoor* CPublicClientController::GetIDoorByID(ID idDoor) const
{
    return Peek(GetIGroupManager(), idDoor, &IGroupManager::GetDoor, &IGroupManager::ReleaseDoor);
}

IDoor* CPublicClientController::GetIDoorByDeviceAndDoorNo(const std::string& strDevice,
                                                          int iDeviceType, int iDoorNo) const
{
    return m_pState->pClient ? m_pState->pClient->FindDoor(strDevice, iDeviceType, iDoorNo)
                             : nullptr;
}

std::vector<IRegion*>
CPublicClientController::GetAllIRegionByDeviceAndRegionNo(const std::string& strDevice,
                                                          int iDeviceType, int iRegionNo) const
{
    if (!m_pState->pClient)
        return {};
    return m_pState->pClient->FindRegions(strDevice, iDeviceType, iRegionNo);
}

IAbstractDevice* CPublicClientController::GetIDeviceByGUID(const std::string& strGUID) const
{
    // Two steps can lack an answer: without a client there is no manager, and that gives null here
    // too.
    IDeviceManager* pManager = GetVelquinDeviceManager();
    return pManager ? pManager->GetDeviceByGUID(strGUID) : nullptr;
}

bool CPublicClientController::IsZeroChannel(const ICamera* pCamera) const
{
    return pCamera && pCamera->IsZeroChannel();
}

int CPublicClientController::AlarmTypeToEventType(Alarm::AlarmType enumType) const
{
    return m_pState->pClient ? m_pState->pClient->AlarmTypeToEventType(enumType)
                             : EventType::Dropped;
}

bool CPublicClientController::IsSupportAlarmHost() const
{
    // Counted anew on each call, so the answer follows devices that come and go.
    return m_pState->pClient && m_pState->pClient->CountDevices(DeviceType::AlarmHost) > 0;
}

bool CPublicClientController::IsSupportAccessControl() const
{
    return m_pState->pClient && m_pState->pClient->CountDevices(DeviceType::AccessController) > 0;
}

bool CPublicClientController::IsEnableWheelControlZoom() const
{
    const ISystemConfig* pConfig = GetSystemConfig();
    return pConfig && pConfig->IsEnableWheelControlZoom();
}

bool CPublicClientController::IsShowPlayWindowToolbar() const
{
    const ISystemConfig* pConfig = GetSystemConfig();
    // Without settings the toolbar is shown, whereas the wheel zoom above is off; the negation
    // here is deliberate and must not be aligned with it.
    return !pConfig || pConfig->IsShowPlayWindowToolbar();
}

ISystemConfig::SnapshotPicType CPublicClientController::GetSnapshotPicType() const
{
    const ISystemConfig* pConfig = GetSystemConfig();
    return pConfig ? pConfig->GetSnapshotPicType() : ISystemConfig::Jpeg;
}

// A right that concerns no camera is checked as one on InvalidID with an empty name, so both kinds
// share one path, one journal record and one message.
bool CPublicClientController::CheckOtherOperRight(Right enumRight, QWidget* pParent,
                                                  ShowNoPrivilegeWay enumWay) const
{
    return CheckCameraOperRight(enumRight, InvalidID, {}, pParent, enumWay);
}

bool CPublicClientController::CheckCameraOperRight(Right enumRight, ID idCamera,
                                                   const std::string& strName, QWidget* pParent,
                                                   ShowNoPrivilegeWay enumWay) const
{
    // Without a client HasRight is not reached and the right counts as refused.
    const bool bAllowed = m_pState->pClient && m_pState->pClient->HasRight(enumRight, idCamera);
    QJsonObject record{{"command", "check-right"},
                       {"right", static_cast<int>(enumRight)},
                       {"way", static_cast<int>(enumWay)},
                       {"allowed", bAllowed}};
    // The field is left out for a check without a camera, so that InvalidID does not appear in the
    // journal as if it were a real id.
    if (idCamera != InvalidID)
        record.insert("camera", static_cast<qint64>(idCamera));
    // Written for granted and refused checks alike, and before a message is shown.
    Fundix::Journal::Write(Fundix::Journal::Kind::Client, record);
    // With another way the refusal is only returned, and telling the user is left to the caller.
    if (!bAllowed && enumWay == ShowNoPrivilegeWay::Message)
        InformationMgr()->ShowLastErrorInfo(tr("No permission."), ConvertToUnicode(strName), {},
                                            pParent);
    return bAllowed;
}

void CPublicClientController::SetEmapInfo(IEmap* pEmapInfo)
{
    // Deletes the service held before. Null merely drops it, after which GetEmapInfo answers null.
    m_pState->pEmapInfo.reset(pEmapInfo);
}

// An absolute path that exists is answered as it is. Otherwise only the file name counts:
// "2/yard.png" becomes "map/yard.png" below the folder that GetCurExeDirUtf8 names, and the
// subfolder "2" is dropped. If no such file is there either, the stored path comes back unchanged,
// so a caller can still get a path that leads nowhere.
std::string CPublicClientController::GetEmapPath(const std::string& strStoredPath) const
{
    const QFileInfo stored(ConvertToUnicode(strStoredPath));
    if (stored.isAbsolute() && stored.exists())
        return strStoredPath;
    const std::string strMoved = Fundix::FileUtil::GetCurExeDirUtf8() + "map/"
                                 + Tesselkit::ConvertFromUnicode(stored.fileName());
    // Asks for a file, not for mere existence: an empty stored path yields the "map/" folder
    // itself, which must not pass as a picture.
    return QFileInfo(ConvertToUnicode(strMoved)).isFile() ? strMoved : strStoredPath;
}

void CPublicClientController::SetGroupTreeSelectIndex(int iID, bool bAlarmInOrDoor)
{
    // Journaled before the signal, so the record precedes whatever the directly connected slots
    // write.
    Fundix::Journal::Write(
        Fundix::Journal::Kind::Client,
        {{"command", "select-in-tree"}, {"number", iID}, {"alarmInOrDoor", bAlarmInOrDoor}});
    emit SignalSelectIndex(iID, bAlarmInOrDoor);
}

void CPublicClientController::ShowDealAlarmFrame()
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Client, {{"command", "show-alarm-handling"}});
}

void CPublicClientController::ShowStatusMonitorFrame()
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Client, {{"command", "show-status-monitor"}});
}

bool CPublicClientController::AcsDoorControl(ID idDoor, DoorCommand enumCommand, bool bOpen)
{
    return m_pState->pClient && m_pState->pClient->ControlDoor(idDoor, enumCommand, bOpen);
}

PictureFileStruct CPublicClientController::FindPictureFileByPath(const std::string& strPath) const
{
    // A missing path and a folder both give a default struct. For a file, the time is that of its
    // last change, in seconds since the epoch.
    const QFileInfo picture(ConvertToUnicode(strPath));
    if (!picture.isFile())
        return {};
    return {strPath, picture.lastModified().toSecsSinceEpoch()};
}

} // namespace Strativa
