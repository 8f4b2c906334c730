#pragma once

#include "Cartolane/ui/alarm/AlarmRecords.h"

#include <optional>

namespace Cartolane {

/// Whether the map takes alarms of this type as pulses only; all others must have an end.
bool IsPulseAlarmType(int nAlarmType);
/// Whether alarms of this type come with pictures.
bool IsPictureAlarmType(int nAlarmType);
/// Whether pulse alarms of this type show on their hotspot by their text alone.
bool IsPlainAlarmType(int nAlarmType);
/// The state in which a door event leaves its door; nothing for an event that does not tell.
std::optional<DoorStatus> DoorStatusOfEvent(int nAlarmType);
/// The event type that an alarm panel's code stands for, or else `nEventType`.
int EventTypeOfCIDCode(const std::string& strCode, int nEventType);

} // namespace Cartolane
