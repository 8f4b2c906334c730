#include "Sarnic/Time.h"

namespace Sarnic {

SARNIC_TIME ToDeviceTime(const QDateTime& time)
{
    const auto field = [](int iValue) { return static_cast<std::uint32_t>(iValue); };
    const QDate day = time.date();
    const QTime clock = time.time();
    return {field(day.year()),   field(day.month()),    field(day.day()),
            field(clock.hour()), field(clock.minute()), field(clock.second())};
}

QDateTime FromDeviceTime(const SARNIC_TIME& struTime)
{
    const QDate day(struTime.uYear, struTime.uMonth, struTime.uDay);
    const QTime clock(struTime.uHour, struTime.uMinute, struTime.uSecond);
    return day.isValid() && clock.isValid() ? QDateTime(day, clock) : QDateTime();
}

} // namespace Sarnic
