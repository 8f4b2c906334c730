#include "Cartolane/ui/page/tree/EmapModel.h"

#include "Cartolane/data/EmapMgr.h"
#include "Cartolane/ui/EmapRoles.h"
#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "Tesselkit/SharedIcon.h"
#include "Tesselkit/StandardItem.h"
#include "Tesselkit/Text.h"

using Tesselkit::ConvertToUnicode;

namespace Cartolane {

CEmapModel::CEmapModel(ovraclient::IGroupManager* pGroupMgr, uint uAreaID, QObject* pParent)
    : CStandardItemModel(0, 1, pParent),
      m_pGroupMgr(pGroupMgr),
      m_pGroup(pGroupMgr->GetGroup(uAreaID))
{
    // Once for all: a large tree makes a model for each group.
    static const int s_iEventType = qRegisterMetaType<CEmapEvent>("CEmapEvent");
    Q_UNUSED(s_iEventType)
    if (const CRefPtr<CEmap> pEmap = CEmapMgr::Instance()->GetEmapByGroup(m_pGroup))
        AddEmapItem(pEmap->GetID());
}

CEmapModel::~CEmapModel()
{
    if (m_pEmap)
        m_pEmap->AsyncUnregisterObserver(this);
    if (m_pGroup)
        m_pGroupMgr->ReleaseGroup(m_pGroup);
}

void CEmapModel::AddEmapItem(uint uEmapID)
{
    if (m_pEmap)
        return;
    m_pEmap = CEmapMgr::Instance()->GetEmap(uEmapID);
    if (!m_pEmap)
        return;
    // Only a map sends events: a large tree keeps no connection for each group without one.
    connect(this, &CEmapModel::SignalEmapEvent, this, &CEmapModel::OnEmapEvent,
            Qt::UniqueConnection);
    // Before the record is read, so that no change falls in between.
    m_pEmap->RegisterObserver(this);

    const EmapRecord record = m_pEmap->GetRecord();
    auto* pItem = new Tesselkit::CStandardItem(ConvertToUnicode(record.Name));
    pItem->setIcon(Tesselkit::SharedIcon(":/OvraClient/eMap/Images/eMap/EMap.png"));
    pItem->setData(static_cast<int>(Strativa::EmapNode), Strativa::NodeTypeRole);
    pItem->setData(uEmapID, EmapIDRole);
    pItem->setData(ConvertToUnicode(record.MapFilePath), EmapPathRole);
    pItem->setData(QStringList(), HotzoneListRole);
    appendRow(pItem);
}

void CEmapModel::RemoveEmapItem(uint uEmapID)
{
    if (!m_pEmap || m_pEmap->GetID() != static_cast<int>(uEmapID))
        return;
    removeRow(0);
    m_pEmap->AsyncUnregisterObserver(this);
    m_pEmap = nullptr;
}

int CEmapModel::GetEmapID() const
{
    return m_pEmap ? m_pEmap->GetID() : NoID;
}

CRefPtr<CEmap> CEmapModel::GetEmap() const
{
    return m_pEmap;
}

void CEmapModel::AnnounceChange()
{
    if (const QModelIndex miEmap = index(0, 0); miEmap.isValid())
        emit dataChanged(miEmap, miEmap);
}

/// A notice always reaches the views: the map has changed even where the row does not show it.
void CEmapModel::UpdateRow(int iRole, const QVariant& value)
{
    if (index(0, 0).data(iRole) == value)
        AnnounceChange();
    else
        setData(index(0, 0), value, iRole);
}

void CEmapModel::OnEmapStateChanged(const EmapStateParam& param)
{
    emit SignalEmapEvent(CEmapEvent(param));
}

void CEmapModel::OnEmapEvent(const CEmapEvent& eventEmap)
{
    switch (eventEmap.state) {
    case EmapState::NameChanged:
        UpdateRow(Qt::DisplayRole, ConvertToUnicode(eventEmap.name));
        break;
    case EmapState::PathChanged:
        UpdateRow(EmapPathRole, ConvertToUnicode(eventEmap.path));
        break;
    case EmapState::HotZoneAdded:
    case EmapState::HotZoneDeleted:
        OnHotzoneEvent(eventEmap);
        break;
    default:
        OnHotspotEvent(eventEmap);
    }
}

void CEmapModel::OnHotzoneEvent(const CEmapEvent& eventEmap)
{
    // The registry comes first: the row's change makes the page read the zones' alarms.
    QStringList listZones = index(0, 0).data(HotzoneListRole).toStringList();
    if (eventEmap.state == EmapState::HotZoneAdded) {
        CHotzoneAlarmListener::Instance()->AddHotzoneRecord(eventEmap.elementId);
        listZones.append(QString::number(eventEmap.elementId));
    } else {
        CHotzoneAlarmListener::Instance()->DeleteHotzoneRecord(eventEmap.elementId);
        listZones.removeOne(QString::number(eventEmap.elementId));
    }
    UpdateRow(HotzoneListRole, listZones);
}

void CEmapModel::OnHotspotEvent(const CEmapEvent& eventEmap)
{
    static const std::map<EmapState, void (CEmapModel::*)(uint, uint)> Signals = {
        {EmapState::CameraAdded, &CEmapModel::SignalCameraHotspotAdded},
        {EmapState::CameraDeleted, &CEmapModel::SignalCameraHotspotDeleted},
        {EmapState::AlarmInputAdded, &CEmapModel::SignalAlarmInHotspotAdded},
        {EmapState::AlarmInputDeleted, &CEmapModel::SignalAlarmInHotspotDeleted},
        {EmapState::DoorAdded, &CEmapModel::SignalDoorHotspotAdded},
        {EmapState::DoorDeleted, &CEmapModel::SignalDoorHotspotDeleted},
        {EmapState::RegionAdded, &CEmapModel::SignalRegionHotspotAdded},
        {EmapState::RegionDeleted, &CEmapModel::SignalRegionHotspotDeleted},
        {EmapState::AlarmOutputAdded, &CEmapModel::SignalAlarmOutHotspotAdded},
        {EmapState::AlarmOutputDeleted, &CEmapModel::SignalAlarmOutHotspotDeleted},
    };
    if (const auto it = Signals.find(eventEmap.state); it != Signals.end())
        emit(this->*it->second)(eventEmap.elementId, eventEmap.emapId);
}

} // namespace Cartolane
