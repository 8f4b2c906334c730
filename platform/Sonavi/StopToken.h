#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Sonavi {

using Clock = std::chrono::steady_clock;

/// Tells background work that nobody waits for it any more.
class CStopToken
{
public:
    void Stop();
    bool IsStopped() const { return m_bStopped; }
    /// Ends the current sleep, or else the next one, early.
    void Wake();

    /// False when the work is to stop.
    bool SleepUntil(Clock::time_point until) const;
    bool Sleep(Clock::duration duration) const { return SleepUntil(Clock::now() + duration); }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable bool m_bWoken = false;
    std::atomic<bool> m_bStopped = false;
};

} // namespace Sonavi
