#pragma once

#include "Strativa/ClientAlarmEventPool.h"
#include "support/Random.h"

#include <vector>

namespace Test {

using AlarmEvent = Strativa::ClientAlarmEventStruct;

/// One of the sound events with one to three fields missing, huge, senseless or taken from another
/// of them. No picture address in it leads away from this machine.
AlarmEvent MutateAlarm(const std::vector<AlarmEvent>& vcSound, CRandom& random);

} // namespace Test
