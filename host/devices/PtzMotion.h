#pragma once

#include "host/devices/PtzPose.h"

#include <chrono>
#include <mutex>
#include <vector>

namespace Host {

/// A camera's pose as a function of time. Each new movement takes over from where the last one has
/// got to. Any thread may use it.
class CPtzMotion
{
public:
    using Clock = std::chrono::steady_clock;

    /// Per second; the zoom in doublings.
    struct Velocity
    {
        double dPan = 0;
        double dTilt = 0;
        double dZoom = 0;
    };

    /// Reaches `target` in `dSeconds`, the shorter way round.
    struct Leg
    {
        PtzPose target;
        double dSeconds = 0;
    };

    /// How long the way takes at a pan speed of `dDegreesPerSecond`.
    static double GetTravelTime(const PtzPose& from, const PtzPose& to, double dDegreesPerSecond);

    /// A time before the current movement began gives its starting point.
    PtzPose GetPose(Clock::time_point time = Clock::now()) const;

    void Stop() { Move({0, 0, 0}); }
    void Move(const Velocity& velocity);
    /// Goes along `first`, and then round `vcLoop`, if it takes any time, until further notice.
    void Travel(const Leg& first, std::vector<Leg> vcLoop = {});

private:
    void Restart();
    PtzPose ComputePose(Clock::time_point time) const;

    mutable std::mutex m_mutex;
    Clock::time_point m_start;
    PtzPose m_origin;
    Velocity m_velocity;
    /// Empty unless travelling: the first leg, then the loop.
    std::vector<Leg> m_vcLegs;
};

} // namespace Host
