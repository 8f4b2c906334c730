#pragma once

#include <algorithm>
#include <chrono>

namespace Cartolane {

/// How long the GUI thread may still be kept waiting. Waits draw on it, and it grows back with a
/// share of the time between them. The last wait may overdraw it.
class CWaitBudget
{
public:
    using Clock = std::chrono::steady_clock;

    /// It regains one part in `iRegainDivisor` of the time that passes.
    CWaitBudget(Clock::duration capacity, int iRegainDivisor)
        : m_capacity(capacity), m_iRegainDivisor(iRegainDivisor), m_left(capacity)
    {}

    bool IsSpent(Clock::time_point now) const { return Left(now) <= Clock::duration::zero(); }
    bool IsFull(Clock::time_point now) const { return Left(now) == m_capacity; }

    void Charge(Clock::time_point begin, Clock::time_point end)
    {
        m_left = Left(begin) - (end - begin);
        m_lastCharge = end;
    }

private:
    Clock::duration Left(Clock::time_point now) const
    {
        return std::min(m_capacity, m_left + (now - m_lastCharge) / m_iRegainDivisor);
    }

    Clock::duration m_capacity;
    int m_iRegainDivisor;
    Clock::duration m_left;
    Clock::time_point m_lastCharge;
};

} // namespace Cartolane
