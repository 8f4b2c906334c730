#pragma once

#include <string>

namespace Bench {

/// Prints rows of the table that bench.sh begins, and remembers whether a target was missed. A
/// figure in a unit of time or memory that would show fewer than two significant digits is shown
/// in a smaller one.
class CReport
{
public:
    /// Ours may be at most `dMaxRatio` times the floor, which `strFloor` describes.
    void Ratio(const std::string& strJob, double dOurs, const std::string& strFloor, double dFloor,
               double dMaxRatio, const std::string& strUnit = "ms");

    /// Ours may be at most `dLimit`; there is no floor.
    void Limit(const std::string& strJob, double dOurs, double dLimit,
               const std::string& strUnit = "ms");

    /// What a program that missed a target exits with; bench.sh tells it from a failure.
    static constexpr int MissedTarget = 2;

    /// For `main` to return.
    int GetExitCode() const { return m_bMissed ? MissedTarget : 0; }

private:
    void Print(const std::string& strCells, bool bMet);

    bool m_bMissed = false;
};

/// Ends the program when a job did not do its work, since its time would mean nothing.
void Require(bool bCondition, const char* szWhat);

} // namespace Bench
