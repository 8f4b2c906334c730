/*
 * Formats an epoch time in the local time zone, through `localtime_r` so that concurrent callers
 * share no static buffer.
 */
#include "Fundix/TimeUtil.h"

#include <ctime>

namespace Fundix::TimeUtil {

std::string ToShortDateTimeString(std::int64_t iSeconds)
{
    const std::time_t time = iSeconds;
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    char szText[32];
    return {szText, std::strftime(szText, sizeof szText, "%Y%m%d%H%M%S", &local)};
}

} // namespace Fundix::TimeUtil
