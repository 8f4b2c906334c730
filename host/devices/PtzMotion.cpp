/*
 * Works out a camera's pose from the clock whenever it is asked for; nothing ticks in between. The
 * state is an origin, a start time and either one velocity or a list of legs. Move and Travel both
 * pass through Restart, which makes the pose reached so far the new origin before the old movement
 * is dropped. Zoom is counted in doublings, so equal times give equal factors.
 */
#include "host/devices/PtzMotion.h"

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

constexpr double FullTurn = 360;
/// How many degrees of panning take as long as doubling the zoom.
constexpr double DegreesPerDoubling = 30;

PtzPose Limit(const PtzPose& pose)
{
    // Folds the pan into one turn, so 190 becomes -170, while tilt and zoom stop at their ends.
    return {std::remainder(pose.dPan, FullTurn),
            std::clamp(pose.dTilt, -PtzPose::MaxTilt, PtzPose::MaxTilt),
            std::clamp(pose.dZoom, 1.0, PtzPose::MaxZoom)};
}

/// The velocity that covers the way in one second.
CPtzMotion::Velocity GetWay(const PtzPose& from, const PtzPose& to)
{
    // From 170 to -170 the difference is -340, which folds to 20, the short way to the right. The
    // logarithm needs both zooms above zero, which Limit ensures.
    return {std::remainder(to.dPan - from.dPan, FullTurn), to.dTilt - from.dTilt,
            std::log2(to.dZoom / from.dZoom)};
}

PtzPose Advance(const PtzPose& pose, const CPtzMotion::Velocity& velocity, double dSeconds)
{
    return Limit({pose.dPan + velocity.dPan * dSeconds, pose.dTilt + velocity.dTilt * dSeconds,
                  pose.dZoom * std::exp2(velocity.dZoom * dSeconds)});
}

PtzPose Along(const PtzPose& from, const CPtzMotion::Leg& leg, double dSeconds)
{
    // Callers come here only with `dSeconds` below the leg's own time, so the divisor is above
    // zero.
    return Advance(from, GetWay(from, leg.target), dSeconds / leg.dSeconds);
}

} // namespace

double CPtzMotion::GetTravelTime(const PtzPose& from, const PtzPose& to, double dDegreesPerSecond)
{
    const Velocity way = GetWay(from, Limit(to));
    // The slowest axis decides. Zooming from 1 to 4 is two doublings and counts as 60 degrees, a
    // third of a second at 180 degrees a second.
    return std::max(
               {std::abs(way.dPan), std::abs(way.dTilt), std::abs(way.dZoom) * DegreesPerDoubling})
           / dDegreesPerSecond;
}

PtzPose CPtzMotion::GetPose(Clock::time_point time) const
{
    const std::lock_guard lock(m_mutex);
    return ComputePose(time);
}

void CPtzMotion::Move(const Velocity& velocity)
{
    const std::lock_guard lock(m_mutex);
    Restart();
    m_velocity = velocity;
}

void CPtzMotion::Travel(const Leg& first, std::vector<Leg> vcLoop)
{
    const std::lock_guard lock(m_mutex);
    Restart();
    m_vcLegs = std::move(vcLoop);
    m_vcLegs.insert(m_vcLegs.begin(), first);
    for (Leg& leg : m_vcLegs)
        leg.target = Limit(leg.target);
}

void CPtzMotion::Restart()
{
    const Clock::time_point now = Clock::now();
    // Must come before the fields below are overwritten, as it reads the old movement from them.
    // The caller holds the lock.
    m_origin = ComputePose(now);
    m_start = now;
    m_velocity = {};
    m_vcLegs.clear();
}

PtzPose CPtzMotion::ComputePose(Clock::time_point time) const
{
    double dSeconds = std::max(0.0, std::chrono::duration<double>(time - m_start).count());
    if (m_vcLegs.empty())
        return Advance(m_origin, m_velocity, dSeconds);

    const Leg& first = m_vcLegs.front();
    if (dSeconds < first.dSeconds)
        return Along(m_origin, first, dSeconds);

    double dRound = 0;
    for (std::size_t i = 1; i < m_vcLegs.size(); ++i)
        dRound += m_vcLegs[i].dSeconds;
    if (dRound <= 0)
        return first.target;

    // With a first leg of 1 s and a loop of 2 s and 3 s, 9 s leave 8, which is 3 into a round and
    // so 1 s into the last leg. Each round sets out from the first leg's target, so a loop that
    // does not end there makes the pose jump.
    dSeconds = std::fmod(dSeconds - first.dSeconds, dRound);
    for (std::size_t i = 1; i < m_vcLegs.size(); ++i) {
        if (dSeconds < m_vcLegs[i].dSeconds)
            return Along(m_vcLegs[i - 1].target, m_vcLegs[i], dSeconds);
        dSeconds -= m_vcLegs[i].dSeconds;
    }
    return m_vcLegs.back().target;
}

} // namespace Host
