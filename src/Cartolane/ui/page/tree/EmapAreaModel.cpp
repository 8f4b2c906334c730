#include "Cartolane/ui/page/tree/EmapAreaModel.h"

#include "Cartolane/data/EmapMgr.h"
#include "Cartolane/ui/ElementKinds.h"
#include "Cartolane/ui/alarm/HotspotAlarmListener.h"
#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "Cartolane/ui/page/tree/EmapModel.h"
#include "Strativa/ElementListModel.h"
#include "Tesselkit/SharedIcon.h"

using Strativa::CElementListModel;

namespace Cartolane {

namespace {

void RegisterForAlarms(const CHotSpot& hotspot, uint uEmapID, const ovraclient::IElement& element)
{
    CHotspotAlarmListener* pListener = CHotspotAlarmListener::Instance();
    const uint uID = hotspot.GetID();
    const std::string strPlugin = element.GetPluginID();
    const std::string strDevice = element.GetDeviceGUID();
    const std::string strGUID = element.GetGUID();
    switch (hotspot.GetKind()) {
    case HotSpotKind::Camera:
        pListener->AddCameraHotspotRecord(
            uEmapID, uID, strPlugin, strDevice, strGUID, element.GetDeviceID(),
            static_cast<const ovraclient::ICamera&>(element).GetObjectID());
        break;
    case HotSpotKind::AlarmInput:
        pListener->AddAlarmInHotspotRecord(uEmapID, uID, strPlugin, strDevice, strGUID);
        break;
    case HotSpotKind::Region:
        pListener->AddRegionHotspotRecord(uEmapID, uID, strPlugin, strDevice, strGUID);
        break;
    case HotSpotKind::Door:
        pListener->AddDoorHotspotRecord(uEmapID, uID, strPlugin, strDevice, strGUID);
        break;
    case HotSpotKind::AlarmOutput: // raises no alarms
        break;
    }
}

void UnregisterFromAlarms(uint uHotspotID, uint uEmapID)
{
    CHotspotAlarmListener::Instance()->DeleteHotspotRecord(uHotspotID, uEmapID);
    if (const CRefPtr<CHotZone> pZone = CEmapMgr::Instance()->GetLinkedHotZone(uEmapID))
        CHotzoneAlarmListener::Instance()->RemoveAlarm(pZone->GetID(), uHotspotID);
}

/// The icon goes first: the page reads its map again on a change of a row that is still marked.
void ClearMark(CElementListModel& list, const QModelIndex& miRow)
{
    list.setData(miRow, {}, AddedIconRole);
    list.setData(miRow, {}, HotspotIDRole);
}

} // namespace

CEmapAreaModel::CEmapAreaModel(const Strativa::LogicNodeParam& param,
                               ovraclient::IGroupManager* pGroupMgr, uint uAreaID,
                               Strativa::CLogicModelFactory* pFactory, QObject* pParent)
    : CAreaModel(param, pGroupMgr, uAreaID, pFactory, pParent),
      m_pEmapModel(new CEmapModel(pGroupMgr, uAreaID, this))
{
    FollowEmapModel();
    InitHotspotMarks();
}

/// Only a map has a row and hotspots: a large tree follows no map model of a group without one.
void CEmapAreaModel::FollowEmapModel()
{
    if (!GetEmap() || GetModelPosition(m_pEmapModel) >= 0)
        return;
    ConnectHotspotSignals();
    InsertModel(0, m_pEmapModel);
}

void CEmapAreaModel::ConnectHotspotSignals()
{
    using Area = CEmapAreaModel;
    const auto follow = [this](auto signal, auto slot) {
        connect(m_pEmapModel, signal, this, slot);
    };
    follow(&CEmapModel::SignalCameraHotspotAdded, &Area::OnCameraHotspotAdded);
    follow(&CEmapModel::SignalCameraHotspotDeleted, &Area::OnCameraHotspotDeleted);
    follow(&CEmapModel::SignalAlarmInHotspotAdded, &Area::OnAlarmInHotspotAdded);
    follow(&CEmapModel::SignalAlarmInHotspotDeleted, &Area::OnAlarmInHotspotDeleted);
    follow(&CEmapModel::SignalRegionHotspotAdded, &Area::OnRegionHotspotAdded);
    follow(&CEmapModel::SignalRegionHotspotDeleted, &Area::OnRegionHotspotDeleted);
    follow(&CEmapModel::SignalDoorHotspotAdded, &Area::OnDoorHotspotAdded);
    follow(&CEmapModel::SignalDoorHotspotDeleted, &Area::OnDoorHotspotDeleted);
    follow(&CEmapModel::SignalAlarmOutHotspotAdded, &Area::OnAlarmOutHotspotAdded);
    follow(&CEmapModel::SignalAlarmOutHotspotDeleted, &Area::OnAlarmOutHotspotDeleted);
}

void CEmapAreaModel::AddEmapItem(int nEmapID)
{
    m_pEmapModel->AddEmapItem(nEmapID);
    FollowEmapModel();
    // The map may have got hotspots before we heard of it.
    InitHotspotMarks();
}

void CEmapAreaModel::RemoveEmapItem(int nEmapID)
{
    m_pEmapModel->RemoveEmapItem(nEmapID);
}

CRefPtr<CEmap> CEmapAreaModel::GetEmap() const
{
    return m_pEmapModel->GetEmap();
}

int CEmapAreaModel::GetEmapID() const
{
    return m_pEmapModel->GetEmapID();
}

void CEmapAreaModel::SetEmapLinked(bool bLinked)
{
    const QModelIndex miEmap = m_pEmapModel->index(0, 0);
    if (miEmap.data(EmapLinkedRole).isValid() != bLinked)
        m_pEmapModel->setData(miEmap, bLinked ? QVariant(true) : QVariant(), EmapLinkedRole);
}

void CEmapAreaModel::InitHotspotMarks()
{
    const CRefPtr<CEmap> pEmap = GetEmap();
    if (!pEmap)
        return;
    for (HotSpotKind enumKind : AllHotSpotKinds) {
        const CElementListModel* pList = GetChildListModel(enumKind);
        if (!pList)
            continue;
        for (const CRefPtr<CHotSpot>& pHotspot : pEmap->HotSpots(enumKind).Snapshot()) {
            if (!pList->GetElementIndex(pHotspot->GetEntityID()).data(HotspotIDRole).isValid())
                TakeUpHotspot(*pHotspot, pEmap->GetID());
        }
    }
}

bool CEmapAreaModel::HasElementWithoutHotspot(HotSpotKind enumKind) const
{
    const CElementListModel* pList = GetChildListModel(enumKind);
    if (!pList)
        return false;
    for (int iRow = 0; iRow < pList->rowCount(); ++iRow) {
        if (!pList->index(iRow, 0).data(HotspotIDRole).isValid())
            return true;
    }
    return false;
}

void CEmapAreaModel::OnCameraHotspotAdded(uint uHotspotID, uint uEmapID)
{
    OnHotspotAdded(HotSpotKind::Camera, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnCameraHotspotDeleted(uint uHotspotID, uint uEmapID)
{
    OnHotspotDeleted(HotSpotKind::Camera, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnAlarmInHotspotAdded(uint uHotspotID, uint uEmapID)
{
    OnHotspotAdded(HotSpotKind::AlarmInput, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnAlarmInHotspotDeleted(uint uHotspotID, uint uEmapID)
{
    OnHotspotDeleted(HotSpotKind::AlarmInput, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnRegionHotspotAdded(uint uHotspotID, uint uEmapID)
{
    OnHotspotAdded(HotSpotKind::Region, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnRegionHotspotDeleted(uint uHotspotID, uint uEmapID)
{
    OnHotspotDeleted(HotSpotKind::Region, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnDoorHotspotAdded(uint uHotspotID, uint uEmapID)
{
    OnHotspotAdded(HotSpotKind::Door, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnDoorHotspotDeleted(uint uHotspotID, uint uEmapID)
{
    OnHotspotDeleted(HotSpotKind::Door, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnAlarmOutHotspotAdded(uint uHotspotID, uint uEmapID)
{
    OnHotspotAdded(HotSpotKind::AlarmOutput, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnAlarmOutHotspotDeleted(uint uHotspotID, uint uEmapID)
{
    OnHotspotDeleted(HotSpotKind::AlarmOutput, uHotspotID, uEmapID);
}

void CEmapAreaModel::OnHotspotAdded(HotSpotKind enumKind, uint uHotspotID, uint uEmapID)
{
    const CRefPtr<CEmap> pEmap = GetEmap();
    if (!pEmap)
        return;
    if (const CRefPtr<CHotSpot> pHotspot = pEmap->HotSpots(enumKind).FindById(uHotspotID))
        TakeUpHotspot(*pHotspot, uEmapID);
}

void CEmapAreaModel::TakeUpHotspot(const CHotSpot& hotspot, uint uEmapID)
{
    CElementListModel* pList = GetChildListModel(hotspot.GetKind());
    const QModelIndex miRow = pList ? pList->GetElementIndex(hotspot.GetEntityID()) : QModelIndex();
    if (!miRow.isValid())
        return;

    // The listener comes first, here and below: a mark's change makes the page read the alarms.
    RegisterForAlarms(hotspot, uEmapID, *pList->GetElement(hotspot.GetEntityID()));
    pList->setData(miRow, Tesselkit::SharedIcon(KindOfHotspot(hotspot.GetKind()).szAddedIcon),
                   AddedIconRole);
    pList->setData(miRow, static_cast<uint>(hotspot.GetID()), HotspotIDRole);
}

void CEmapAreaModel::OnHotspotDeleted(HotSpotKind enumKind, uint uHotspotID, uint uEmapID)
{
    if (enumKind != HotSpotKind::AlarmOutput)
        UnregisterFromAlarms(uHotspotID, uEmapID);

    CElementListModel* pList = GetChildListModel(enumKind);
    const QModelIndexList listRows =
        pList ? pList->match(pList->index(0, 0), HotspotIDRole, uHotspotID, 1, Qt::MatchExactly)
              : QModelIndexList();
    if (listRows.isEmpty()) {
        // The resource's row has gone ahead of its hotspot, which a page may still be showing.
        m_pEmapModel->AnnounceChange();
    } else {
        ClearMark(*pList, listRows.first());
    }
}

} // namespace Cartolane
