#pragma once

#include <cstdint>
#include <string>

namespace Fundix::TimeUtil {

/// Seconds since the epoch as local "yyyyMMddhhmmss", fit for file names; empty when out of range.
std::string ToShortDateTimeString(std::int64_t iSeconds);

} // namespace Fundix::TimeUtil
