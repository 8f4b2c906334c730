#include "Cartolane/ui/alarm/HotspotAlarmListener.h"

#include "Cartolane/ui/alarm/AlarmTypes.h"
#include "Cartolane/ui/alarm/ClientAlarmEventInfo.h"
#include "Strativa/ClientAlarmEventPool.h"

using ovraclient::IAlarm;
using ovraclient::InvalidID;

namespace Cartolane {

namespace {

using Field = CHotspotAlarmTable::Field;

/// Its devices have their decimal id for a GUID, and its events may name them either way.
constexpr char AlarmPanelPlugin[] = "BrackwellDevicePlugin";

CHotspotAlarmTable::Condition OfPlugin(const std::string& strPluginID)
{
    return
        [&](const HotspotAlarmInfoStruct& record) { return record.strDeviceGUID == strPluginID; };
}

ID ObjectIDOf(const Strativa::CClientAlarmEventPool& event)
{
    return event.GetObjectType() == IAlarm::WithObjectID ? event.GetObjectID() : InvalidID;
}

/// The element GUIDs that the event gives.
std::vector<std::pair<Field, std::string>> ElementsOf(const Strativa::CClientAlarmEventPool& event)
{
    const std::pair<Field, const std::string&> all[] = {
        {Field::ChannelGUID, event.GetChannelGUID()},
        {Field::AlarmInputGUID, event.GetAbstractAlarmInputGUID()},
        {Field::RegionGUID, event.GetAbstractRegionGUID()},
        {Field::DoorGUID, event.GetAbstractDoorGUID()},
    };
    std::vector<std::pair<Field, std::string>> vcElements;
    for (const auto& [enumField, strGUID] : all) {
        if (!strGUID.empty())
            vcElements.emplace_back(enumField, strGUID);
    }
    return vcElements;
}

} // namespace

void CHotspotAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pAlarm = qobject_cast<const Event*>(pEvent);
    if (!pAlarm)
        return;
    const Event& event = *pAlarm;

    if (event.IsAlarmPulse() && event.GetObjectType() == IAlarm::DoorEvent)
        UpdateDoorStateFromEvent(event.GetPluginID(), event.GetAbstractDoorGUID(),
                                 event.GetAlarmType());
    if (IsPulseAlarmType(event.GetAlarmType()) != event.IsAlarmPulse() || IsFiltered(event))
        return;
    const std::optional<ClientAlarmEventInfo> info = ClientAlarmEventInfo::Read(event);
    if (!info)
        return;

    const bool bHasGUID = !event.GetAbstractDeviceGUID().empty();
    if (bHasGUID)
        DispatchAlarmByGuid(event, event.GetAbstractDeviceGUID(), *info);
    if (event.GetAbstractDeviceID() == InvalidID)
        return;
    if (event.GetPluginID() != AlarmPanelPlugin)
        DispatchAlarmById(event, *info);
    else if (!bHasGUID)
        DispatchAlarmByGuid(event, std::to_string(event.GetAbstractDeviceID()), *info);
}

bool CHotspotAlarmListener::IsFiltered(const Event& event) const
{
    const std::string& strDeviceGUID = event.GetAbstractDeviceGUID();
    if (!strDeviceGUID.empty() && FilterByDeviceChannelGuid(strDeviceGUID, event.GetPluginID()))
        return true;
    const ID idDevice = event.GetAbstractDeviceID();
    if (idDevice != InvalidID && FilterByDeviceId(idDevice, event.GetPluginID()))
        return true;
    const ID idObject = ObjectIDOf(event);
    if (idObject != InvalidID && FilterByObjectId(idObject))
        return true;

    const auto isUnknown = [this](const std::string& strGUID, auto filter) {
        return !strGUID.empty() && (this->*filter)(strGUID);
    };
    using Self = CHotspotAlarmListener;
    return isUnknown(event.GetChannelGUID(), &Self::FilterByChannelGuid)
           || isUnknown(event.GetAbstractAlarmInputGUID(), &Self::FilterByAlarmInGuid)
           || isUnknown(event.GetAbstractRegionGUID(), &Self::FilterByRegionGuid)
           || isUnknown(event.GetAbstractDoorGUID(), &Self::FilterByDoorGuid)
           || (idObject == InvalidID && ElementsOf(event).empty());
}

bool CHotspotAlarmListener::FilterByDeviceId(uint nDeviceID, const std::string& strPluginID) const
{
    if (m_table.FindFirst(Field::DeviceID, std::to_string(static_cast<int>(nDeviceID)),
                          OfPlugin(strPluginID)))
        return false;
    return strPluginID != AlarmPanelPlugin
           || FilterByDeviceChannelGuid(std::to_string(nDeviceID), strPluginID);
}

bool CHotspotAlarmListener::FilterByDeviceChannelGuid(const std::string& strDeviceGUID,
                                                      const std::string& strPluginID) const
{
    return !m_table.FindFirst(Field::DeviceGUID, strDeviceGUID, OfPlugin(strPluginID));
}

bool CHotspotAlarmListener::FilterByObjectId(uint nObjectID) const
{
    return !m_table.FindFirst(Field::ObjectID, std::to_string(static_cast<int>(nObjectID)));
}

bool CHotspotAlarmListener::FilterByChannelGuid(const std::string& strChannelGUID) const
{
    return !m_table.FindFirst(Field::ChannelGUID, strChannelGUID);
}

bool CHotspotAlarmListener::FilterByAlarmInGuid(const std::string& strInputGUID) const
{
    return !m_table.FindFirst(Field::AlarmInputGUID, strInputGUID);
}

bool CHotspotAlarmListener::FilterByRegionGuid(const std::string& strRegionGUID) const
{
    return !m_table.FindFirst(Field::RegionGUID, strRegionGUID);
}

bool CHotspotAlarmListener::FilterByDoorGuid(const std::string& strDoorGUID) const
{
    return !m_table.FindFirst(Field::DoorGUID, strDoorGUID);
}

void CHotspotAlarmListener::UpdateDoorStateFromEvent(const std::string& strPluginID,
                                                     const std::string& strDoorGUID, int nAlarmType)
{
    const int nHotspotID = strDoorGUID.empty() ? -1 : FindDoorHotspot(strPluginID, strDoorGUID);
    const std::optional<DoorStatus> status = DoorStatusOfEvent(nAlarmType);
    if (nHotspotID != -1 && status)
        emit SignalUpdateDoorState(nHotspotID, *status);
}

int CHotspotAlarmListener::FindDoorHotspot(const std::string& strPluginID,
                                           const std::string& strDoorGUID) const
{
    const Entry* pEntry = m_table.FindFirst(Field::DoorGUID, strDoorGUID, OfPlugin(strPluginID));
    return pEntry ? pEntry->record.nHotspotID : -1;
}

void CHotspotAlarmListener::DispatchAlarmByGuid(const Event& event,
                                                const std::string& strDeviceGUID,
                                                const ClientAlarmEventInfo& info)
{
    const auto isOfDevice = [&](const HotspotAlarmInfoStruct& record) {
        return record.strDeviceGUID == event.GetPluginID() && record.strDeviceKey == strDeviceGUID;
    };
    Entry* pFirst = nullptr;
    for (const auto& [enumField, strGUID] : ElementsOf(event)) {
        if (event.IsAlarmPulse() && enumField != Field::ChannelGUID)
            continue;
        Entry* pEntry = m_table.FindFirst(enumField, strGUID, isOfDevice);
        if (pEntry && (!pFirst || pEntry->nOrder < pFirst->nOrder))
            pFirst = pEntry;
    }
    if (!pFirst)
        return;

    if (event.IsAlarmPulse())
        StartPulseAlarmByGuid(*pFirst, info);
    else if (event.IsAlarmStart())
        BeginAlarm(*pFirst, info);
    else
        EndAlarm(*pFirst, info);
}

void CHotspotAlarmListener::DispatchAlarmById(const Event& event, const ClientAlarmEventInfo& info)
{
    const ID idObject = ObjectIDOf(event);
    if (idObject == InvalidID)
        return;
    Entry* pEntry = m_table.FindFirst(
        Field::DeviceAndObjectID,
        CHotspotAlarmTable::DeviceAndObject(event.GetAbstractDeviceID(), idObject),
        OfPlugin(event.GetPluginID()));
    if (!pEntry)
        return;

    if (event.IsAlarmPulse())
        StartPulseAlarmById(*pEntry, info);
    else if (event.IsAlarmStart())
        BeginAlarm(*pEntry, info);
    else
        EndAlarm(*pEntry, info);
}

} // namespace Cartolane
