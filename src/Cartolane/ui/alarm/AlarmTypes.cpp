#include "Cartolane/ui/alarm/AlarmTypes.h"

#include <algorithm>
#include <map>

namespace Cartolane {

bool IsPulseAlarmType(int nAlarmType)
{
    static constexpr std::pair<int, int> Ranges[] = {
        {901, 901},       {904, 904},       {1001, 1004},     {1103, 1110},     {100001, 100018},
        {100020, 100025}, {100029, 100040}, {100101, 100108}, {100301, 100305}, {100505, 100506},
    };
    return std::any_of(std::begin(Ranges), std::end(Ranges), [&](const auto& range) {
        return range.first <= nAlarmType && nAlarmType <= range.second;
    });
}

bool IsPictureAlarmType(int nAlarmType)
{
    return nAlarmType == ovraclient::Alarm::FaceComparison
           || nAlarmType == ovraclient::Alarm::FaceSnapshot;
}

bool IsPlainAlarmType(int nAlarmType)
{
    constexpr int NotShown = 100505;
    return IsPulseAlarmType(nAlarmType) && !IsPictureAlarmType(nAlarmType)
           && nAlarmType != NotShown;
}

std::optional<DoorStatus> DoorStatusOfEvent(int nAlarmType)
{
    static const std::pair<DoorStatus, QList<int>> Events[] = {
        {DoorStatus::Open, {201006, 201008, 201010, 201012, 201013, 201014}},
        {DoorStatus::Closed, {201007, 201011, 201015}},
        {DoorStatus::AlwaysOpen, {201000, 201002, 201016}},
        {DoorStatus::AlwaysClosed, {201004, 201017}},
    };
    for (const auto& [enumStatus, listCodes] : Events) {
        if (listCodes.contains(nAlarmType))
            return enumStatus;
    }
    return std::nullopt;
}

int EventTypeOfCIDCode(const std::string& strCode, int nEventType)
{
    // A code that begins with 1 reports an event, the one with 3 its restoral.
    static const std::map<std::string, int> EventTypes = {
        {"1940", 11}, {"3940", 11}, {"1941", 10}, {"3941", 10}, {"1942", 13}, {"3942", 13},
    };
    const auto it = EventTypes.find(strCode);
    return it == EventTypes.end() ? nEventType : it->second;
}

} // namespace Cartolane
