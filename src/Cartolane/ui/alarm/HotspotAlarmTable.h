#pragma once

#include "Cartolane/ui/alarm/AlarmRecords.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <unordered_map>

namespace Cartolane {

/// Where the pictures of a face alarm are to be had.
struct AlarmPictureInfo
{
    int nCameraID = -1;
    std::string strPictureUrl;
    int nAlarmType = 0;
    ovraclient::FaceRectStruct struFaceRect;
};

/// The registered hotspots, one entry for each id, indexed by everything that an alarm may name,
/// so that a look-up costs the same however many there are.
class CHotspotAlarmTable
{
public:
    struct Entry
    {
        HotspotAlarmInfoStruct record;
        AlarmPictureInfo latestPicture;
        QDateTime latestAlarmTime;
        /// Lower for the one registered earlier.
        quint64 nOrder = 0;
    };

    enum class Field {
        DeviceID,
        DeviceGUID,
        ObjectID,
        ChannelGUID,
        AlarmInputGUID,
        RegionGUID,
        DoorGUID,
        DeviceAndObjectID,
    };

    using Condition = std::function<bool(const HotspotAlarmInfoStruct&)>;

    /// The value under which `Field::DeviceAndObjectID` lists an entry. The other numbers are
    /// listed by their decimal text.
    static std::string DeviceAndObject(int nDeviceID, int nObjectID);

    /// Keeps an entry that has the same keys. One that only has the same id is left over from a
    /// deleted hotspot, and is replaced.
    void Add(const HotspotAlarmInfoStruct& record);
    void Remove(uint nHotspotID);
    void RemoveIf(const Condition& condition);

    Entry* Find(uint nHotspotID);
    const Entry* Find(uint nHotspotID) const;
    /// The earliest registered entry with that value that also meets the condition, if one is
    /// given.
    Entry* FindFirst(Field enumField, const std::string& strValue,
                     const Condition& condition = {}) const;

private:
    std::unordered_map<uint, Entry> m_entries;
    std::map<Field, std::unordered_map<std::string, std::map<quint64, Entry*>>> m_indexes;
    quint64 m_nNextOrder = 0;
};

} // namespace Cartolane
