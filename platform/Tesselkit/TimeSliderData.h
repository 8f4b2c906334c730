#pragma once

#include <QBrush>
#include <QDateTime>

namespace Tesselkit {

/// How much time a time slider shows across its width.
enum class TimeSliderOneScale { TenMinutes = 14 };

struct struTimeSliderData
{
    /// A recorded span.
    struct TimeSegmentParam
    {
        QDateTime begin;
        QDateTime end;
        QBrush brush;
        int type = 0;
    };
};

} // namespace Tesselkit
