#pragma once

#include "Sonavi/StopToken.h"
#include "Sonavi/Types.h"

namespace Replora {

/// Ties the time of the records to the wall clock.
class CPlayClock
{
public:
    /// It is `time` now, and goes on at `dRate`, which is negative for reverse play.
    void Start(Sonavi::Millis time, double dRate)
    {
        m_start = Sonavi::Clock::now();
        m_origin = time;
        m_dRate = dRate;
    }

    void Stop() { m_dRate = 0; }
    bool IsRunning() const { return m_dRate != 0; }
    /// Leaps over a gap without losing a beat.
    void Shift(Sonavi::Millis by) { m_origin += by; }

    Sonavi::Millis Now() const
    {
        const Duration elapsed = Sonavi::Clock::now() - m_start;
        return m_origin + static_cast<Sonavi::Millis>(elapsed.count() * m_dRate);
    }

    /// How long it is until `time`; negative when that has passed.
    std::chrono::microseconds GetWait(Sonavi::Millis time) const
    {
        const Duration wait =
            m_start - Sonavi::Clock::now() + Duration((time - m_origin) / m_dRate);
        return std::chrono::duration_cast<std::chrono::microseconds>(wait);
    }

private:
    using Duration = std::chrono::duration<double, std::milli>;

    Sonavi::Clock::time_point m_start;
    Sonavi::Millis m_origin = 0;
    double m_dRate = 0;
};

} // namespace Replora
