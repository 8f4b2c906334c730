/*
 * Brings alarms from the listeners to the canvas and clears them again. A beginning or ending
 * alarm first updates the hot zone that leads to its map, so that it is noticed from the map
 * above, and then the hotspot itself if its map is the current one. The listeners keep the state,
 * and the canvas items are only updated when they are present, so a missing item is normal and not
 * an error. Face alarms also fetch pictures, through the device of the camera that raised them.
 */
#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/ui/alarm/AlarmPictureLoader.h"
#include "Cartolane/ui/alarm/AlarmTypes.h"
#include "Cartolane/ui/alarm/FacePictures.h"
#include "Cartolane/ui/alarm/HotspotAlarmListener.h"
#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "Cartolane/ui/canvas/ElementIcons.h"
#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/InformationDlg.h"
#include "ovraclient/Camera.h"
#include "ovraclient/Device.h"
#include "ui_ElectronicMap.h"

namespace Cartolane {

namespace {

constexpr QSize PictureSize(88, 120);
constexpr QSize EmptyPictureSize(88, 111);

void ShowPictures(CHotspotNode& item, const FacePictures& pictures)
{
    item.SetAlarmPixmaps(ScaleAlarmPicture(pictures.face, PictureSize, EmptyPictureSize),
                         ScaleAlarmPicture(pictures.library, PictureSize, EmptyPictureSize));
}

void ShowTexts(CHotspotNode& item, const HotspotAlarmInfoStruct& struAlarmInfo)
{
    item.SetAlarmEventType(struAlarmInfo.nEventType);
    item.UpdateAlarmDisplay(struAlarmInfo.listAlarmText);
}

} // namespace

void CElectronicMap::InitAlarms()
{
    using Listener = CHotspotAlarmListener;
    // A queued connection copies its arguments by their registered type, so both types must be
    // known before such a signal can reach the page from another thread.
    qRegisterMetaType<HotspotAlarmInfoStruct>("HotspotAlarmInfoStruct");
    qRegisterMetaType<DoorStatus>("DoorStatus");

    const Listener* pListener = Listener::Instance();
    // Lasting and pulse alarms share their slots; what differs between them is decided from nPulse
    // in the alarm itself.
    for (const auto signal : {&Listener::SignalBeginAlarm, &Listener::SignalPulseStartAlarm})
        connect(pListener, signal, this, &CElectronicMap::OnEmapBeginAlarm);
    for (const auto signal : {&Listener::SignalEndAlarm, &Listener::SignalPulseEndAlarm})
        connect(pListener, signal, this, &CElectronicMap::OnEmapEndAlarm);
    connect(pListener, &Listener::SignalUpdateDoorState, this, &CElectronicMap::OnDoorStateUpdate);
    connect(m_ui->m_pBtnClearAlarm, &QAbstractButton::clicked, this,
            &CElectronicMap::OnClearAlarmClicked);
}

// Also false while no tree model is set, which is why OnEmapBeginAlarm can use the model freely
// after this check.
bool CElectronicMap::IsEmapInTree(int nEmapID) const
{
    return m_pEmapMgrModel && m_pEmapMgrModel->FindEmapIndex(nEmapID).isValid();
}

// Empty without a model, and for a map that no hot zone leads to; callers then leave out the hot
// zone step.
std::optional<uint> CElectronicMap::FindLinkingHotzone(int nEmapID) const
{
    uint uHotzoneID = 0;
    if (m_pEmapMgrModel
        && m_pEmapMgrModel->GetLinkedHotzone(m_pEmapMgrModel->FindEmapIndex(nEmapID), uHotzoneID))
        return uHotzoneID;
    return std::nullopt;
}

// Null for an alarm on another map, even when the hotspot exists, because the pool holds the items
// of the current map.
CHotspotNode* CElectronicMap::FindAlarmItem(const HotspotAlarmInfoStruct& struAlarmInfo) const
{
    return struAlarmInfo.nEmapID == m_nCurrentEmapID
               ? m_hotspots.FindByOwnID(struAlarmInfo.nHotspotID)
               : nullptr;
}

// Needs a tree model, which is not checked here. The device is looked up by its GUID, and by its
// number only when the camera has no GUID. An unknown camera or device gives an empty result.
std::optional<ovraclient::DeviceStruct> CElectronicMap::FindCameraDevice(int nCameraID) const
{
    const ovraclient::ICamera* pCamera = m_pEmapMgrModel->GetCameraByID(nCameraID);
    const auto* pDevices = Strativa::ClientController()->GetVelquinDeviceManager();
    if (!pCamera || !pDevices)
        return std::nullopt;

    ovraclient::DeviceStruct struDevice;
    const bool bFound = pCamera->GetDeviceGUID().empty()
                            ? pDevices->GetDeviceStructByID(pCamera->GetDeviceID(), struDevice)
                            : pDevices->GetDeviceStruct(pCamera->GetDeviceGUID(), struDevice);
    return bFound ? std::optional(struDevice) : std::nullopt;
}

void CElectronicMap::OnEmapBeginAlarm(const HotspotAlarmInfoStruct& struAlarmInfo)
{
    if (m_bEditMode || !IsEmapInTree(struAlarmInfo.nEmapID))
        return;

    if (const std::optional<uint> hotzoneID = FindLinkingHotzone(struAlarmInfo.nEmapID)) {
        const QString strName =
            CEmapMgrInterface::GetHotspotName(struAlarmInfo.nEmapID, struAlarmInfo.nHotspotID);
        CHotzoneAlarmListener* pZones = CHotzoneAlarmListener::Instance();
        pZones->AddHotzoneRecord(*hotzoneID);
        // The listener is told even if the zone is not on the canvas, and only the item's display
        // depends on that. For a hotspot named Gate the untranslated text is "Gate_Alarm".
        pZones->AddAlarm(*hotzoneID, struAlarmInfo.nHotspotID, strName + '_' + tr("Alarm"));
        if (CHotzoneNode* pZoneItem = m_hotzones.FindByOwnID(*hotzoneID))
            pZoneItem->SyncAlarmState();
    }

    // The history and the hotspot show the same pictures.
    const CAlarmPictureLoader::CSameAlarm sameAlarm;
    // Pictures are for pulse alarms of a picture type; a lasting alarm never counts as a face
    // alarm here, whatever its type.
    const bool bFace = struAlarmInfo.nPulse && IsPictureAlarmType(struAlarmInfo.nAlarmType);
    if (bFace)
        UpdateHistoryAlarm(struAlarmInfo);

    CHotspotNode* pItem = FindAlarmItem(struAlarmInfo);
    if (!pItem)
        return;
    pItem->SetAlarmTime(CHotspotAlarmListener::Instance()->GetAlarmTime(struAlarmInfo.nHotspotID));
    if (bFace)
        ShowNewAlarmPictures(*pItem, struAlarmInfo);
    // Lasting alarms always show their texts, pulse alarms only if their type is a picture or a
    // plain one. A pulse alarm of another type gets its time set but no texts.
    if (bFace || !struAlarmInfo.nPulse || IsPlainAlarmType(struAlarmInfo.nAlarmType))
        ShowTexts(*pItem, struAlarmInfo);
}

// Unlike a beginning, an end is handled in edit mode too, so an alarm that began before editing
// does not linger in the zone's list.
void CElectronicMap::OnEmapEndAlarm(const HotspotAlarmInfoStruct& struAlarmInfo)
{
    if (const std::optional<uint> hotzoneID = FindLinkingHotzone(struAlarmInfo.nEmapID)) {
        CHotzoneAlarmListener* pZones = CHotzoneAlarmListener::Instance();
        pZones->RemoveAlarm(*hotzoneID, struAlarmInfo.nHotspotID);
        QList<QString> listTexts;
        // Read after the removal, so the list holds what is still running: if two hotspots are in
        // alarm and one ends, the zone goes on showing the other's text.
        pZones->GetAlarmTexts(*hotzoneID, &listTexts);
        if (CHotzoneNode* pZoneItem = m_hotzones.FindByOwnID(*hotzoneID))
            pZoneItem->UpdateAlarmDisplay(listTexts);
    }
    if (CHotspotNode* pItem = FindAlarmItem(struAlarmInfo))
        ShowTexts(*pItem, struAlarmInfo);
}

void CElectronicMap::ShowNewAlarmPictures(CHotspotNode& item,
                                          const HotspotAlarmInfoStruct& struAlarmInfo)
{
    // Stays empty when the camera's device is not found; the item is then given empty pictures
    // instead of keeping those of an earlier alarm.
    FacePictures pictures;
    if (const auto device = FindCameraDevice(struAlarmInfo.nCameraID)) {
        pictures = FetchFacePictures(device->struNet, struAlarmInfo.strPictureUrl,
                                     struAlarmInfo.struIntelAlarmInfo.struFaceRect,
                                     struAlarmInfo.nAlarmType == ovraclient::Alarm::FaceComparison);
    }
    ShowPictures(item, pictures);
    // Tells of each failed download separately, so one alarm can raise more than one notice.
    for (int i = 0; i < pictures.nFailures; ++i) {
        Tesselkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Failed to download the alarm image."), this);
    }
}

void CElectronicMap::GetHotspotAlarmPictures(CHotspotNode& item)
{
    // The listener remembers the pictures of an alarm that was cleared.
    if (!item.IsInAlarm())
        return;

    // Starts as "no picture alarm", so if the listener has nothing to fill in, the check below
    // ends the method before anything is fetched.
    int nKind = CHotspotAlarmListener::NoPictureAlarm;
    AlarmPictureInfo info;
    CHotspotAlarmListener::Instance()->GetAlarmPictureInfo(
        item.GetOwnID(), info.nCameraID, info.strPictureUrl, nKind, info.struFaceRect);
    if (nKind != CHotspotAlarmListener::FacePictures)
        return;

    const auto device = FindCameraDevice(info.nCameraID);
    // The last argument is true in every case here, while ShowNewAlarmPictures sets it only for a
    // face comparison.
    ShowPictures(item, device ? FetchFacePictures(device->struNet, info.strPictureUrl,
                                                  info.struFaceRect, true)
                              : FacePictures());
}

void CElectronicMap::OnDoorStateUpdate(uint nHotSpotID, DoorStatus enumStatus)
{
    static const std::map<DoorStatus, int> s_mapIcons = {
        {DoorStatus::Open, IconCode::DoorOpen},
        {DoorStatus::Closed, IconCode::DoorClosed},
        {DoorStatus::AlwaysOpen, IconCode::DoorAlwaysOpen},
        {DoorStatus::AlwaysClosed, IconCode::DoorAlwaysClosed},
    };
    CHotspotNode* pItem = m_hotspots.FindByOwnID(nHotSpotID);
    // A status without an entry leaves the icon as it is, and so does a door whose hotspot is not
    // on the canvas.
    if (const auto it = s_mapIcons.find(enumStatus); pItem && it != s_mapIcons.end())
        pItem->SetIconIndex(it->second);
}

void CElectronicMap::OnClearHotspotAlarm(CHotspotNode& item)
{
    item.ClearAlarm();
    // The item lies on the current map, so the zone to quiet is the one that leads to this map,
    // not one drawn on it.
    if (const std::optional<uint> hotzoneID = FindLinkingHotzone(m_nCurrentEmapID))
        CHotzoneAlarmListener::Instance()->ClearAlarm(*hotzoneID);
}

void CElectronicMap::OnClearHotzoneAlarm(CHotzoneNode& item)
{
    item.ClearAlarm();
    QList<EmapHotspotInfo> listHotspots;
    // The bound id of a hot zone is the map it leads to. The clearing goes one map deep: hot zones
    // on that map are not followed.
    CEmapMgrInterface::GetEmapHotspotList(item.GetBoundID(), listHotspots);
    for (const EmapHotspotInfo& info : qAsConst(listHotspots))
        CHotspotAlarmListener::Instance()->ClearAlarm(info.ID);
}

// Clears whatever the canvas holds, whether in alarm or not; through the hot zones it also reaches
// hotspots of maps that are not on show.
void CElectronicMap::OnClearAlarmClicked()
{
    for (CHotspotNode* pItem : m_hotspots)
        OnClearHotspotAlarm(*pItem);
    for (CHotzoneNode* pItem : m_hotzones)
        OnClearHotzoneAlarm(*pItem);
}

} // namespace Cartolane
