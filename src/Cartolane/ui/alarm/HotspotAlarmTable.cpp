#include "Cartolane/ui/alarm/HotspotAlarmTable.h"

#include <utility>
#include <vector>

namespace Cartolane {

namespace {

using Field = CHotspotAlarmTable::Field;

std::vector<std::pair<Field, std::string>> IndexValues(const HotspotAlarmInfoStruct& record)
{
    return {
        {Field::DeviceID, std::to_string(record.nDeviceID)},
        {Field::DeviceGUID, record.strDeviceKey},
        {Field::ObjectID, std::to_string(record.nSubID)},
        {Field::ChannelGUID, record.strChannelGUID},
        {Field::AlarmInputGUID, record.strAlarmInputGUID},
        {Field::RegionGUID, record.strRegionGUID},
        {Field::DoorGUID, record.strDoorGUID},
        {Field::DeviceAndObjectID,
         CHotspotAlarmTable::DeviceAndObject(record.nDeviceID, record.nSubID)},
    };
}

bool HaveSameKeys(const HotspotAlarmInfoStruct& left, const HotspotAlarmInfoStruct& right)
{
    return left.nEmapID == right.nEmapID && left.strDeviceGUID == right.strDeviceGUID
           && IndexValues(left) == IndexValues(right);
}

} // namespace

std::string CHotspotAlarmTable::DeviceAndObject(int nDeviceID, int nObjectID)
{
    return std::to_string(nDeviceID) + '/' + std::to_string(nObjectID);
}

void CHotspotAlarmTable::Add(const HotspotAlarmInfoStruct& record)
{
    const Entry* pKnown = Find(record.nHotspotID);
    if (pKnown && HaveSameKeys(pKnown->record, record))
        return;
    Remove(record.nHotspotID);

    Entry& entry = m_entries[record.nHotspotID];
    entry.record = record;
    entry.nOrder = m_nNextOrder++;
    for (const auto& [enumField, strValue] : IndexValues(record))
        m_indexes[enumField][strValue][entry.nOrder] = &entry;
}

void CHotspotAlarmTable::Remove(uint nHotspotID)
{
    const Entry* pEntry = Find(nHotspotID);
    if (!pEntry)
        return;
    for (const auto& [enumField, strValue] : IndexValues(pEntry->record)) {
        auto& index = m_indexes[enumField];
        auto& entries = index[strValue];
        entries.erase(pEntry->nOrder);
        if (entries.empty())
            index.erase(strValue);
    }
    m_entries.erase(nHotspotID);
}

void CHotspotAlarmTable::RemoveIf(const Condition& condition)
{
    std::vector<uint> vcHotspotIDs;
    for (const auto& [nHotspotID, entry] : m_entries) {
        if (condition(entry.record))
            vcHotspotIDs.push_back(nHotspotID);
    }
    for (uint nHotspotID : vcHotspotIDs)
        Remove(nHotspotID);
}

CHotspotAlarmTable::Entry* CHotspotAlarmTable::Find(uint nHotspotID)
{
    return const_cast<Entry*>(std::as_const(*this).Find(nHotspotID));
}

const CHotspotAlarmTable::Entry* CHotspotAlarmTable::Find(uint nHotspotID) const
{
    const auto it = m_entries.find(nHotspotID);
    return it == m_entries.end() ? nullptr : &it->second;
}

CHotspotAlarmTable::Entry* CHotspotAlarmTable::FindFirst(Field enumField,
                                                         const std::string& strValue,
                                                         const Condition& condition) const
{
    const auto itIndex = m_indexes.find(enumField);
    if (itIndex == m_indexes.end())
        return nullptr;
    const auto itEntries = itIndex->second.find(strValue);
    if (itEntries == itIndex->second.end())
        return nullptr;
    for (const auto& [nOrder, pEntry] : itEntries->second) {
        if (!condition || condition(pEntry->record))
            return pEntry;
    }
    return nullptr;
}

} // namespace Cartolane
