#include "Sonavi/StopToken.h"

namespace Sonavi {

void CStopToken::Stop()
{
    m_bStopped = true;
    Wake();
}

void CStopToken::Wake()
{
    const std::lock_guard lock(m_mutex);
    m_bWoken = true;
    m_changed.notify_all();
}

bool CStopToken::SleepUntil(Clock::time_point until) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_until(lock, until, [this] { return m_bWoken || m_bStopped; });
    m_bWoken = false;
    return !m_bStopped;
}

} // namespace Sonavi
