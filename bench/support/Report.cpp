#include "support/Report.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace Bench {

namespace {

constexpr int Decimals = 2;
/// The least figure that shows two significant digits with `Decimals`.
constexpr double LeastShown = 0.1;

/// Units from the largest down, each `dStep` times the next.
struct Ladder
{
    std::vector<std::string> vcUnits;
    double dStep;
};

const Ladder Ladders[] = {{{"s", "ms", "us", "ns"}, 1000}, {{"GiB", "MiB", "KiB", "B"}, 1024}};

/// A figure with at least two significant digits: in a smaller unit of its kind where it would
/// show fewer, or else with more decimals.
std::string Figure(double dValue, std::string strUnit = {})
{
    for (const Ladder& ladder : Ladders) {
        auto itUnit = std::find(ladder.vcUnits.begin(), ladder.vcUnits.end(), strUnit);
        if (itUnit == ladder.vcUnits.end())
            continue;
        for (; dValue != 0 && std::abs(dValue) < LeastShown && itUnit + 1 != ladder.vcUnits.end();
             ++itUnit)
            dValue *= ladder.dStep;
        strUnit = *itUnit;
    }
    const int nDecimals = dValue != 0 && std::abs(dValue) < LeastShown
                              ? 1 - static_cast<int>(std::floor(std::log10(std::abs(dValue))))
                              : Decimals;
    return QString::number(dValue, 'f', nDecimals).toStdString()
           + (strUnit.empty() ? "" : " " + strUnit);
}

std::string AtMost(double dValue)
{
    return "at most " + QString::number(dValue).toStdString();
}

} // namespace

void CReport::Ratio(const std::string& strJob, double dOurs, const std::string& strFloor,
                    double dFloor, double dMaxRatio, const std::string& strUnit)
{
    const double dRatio = dOurs / dFloor;
    Print(strJob + " | " + Figure(dOurs, strUnit) + " | " + Figure(dFloor, strUnit) + " ("
              + strFloor + ") | " + Figure(dRatio) + "x | " + AtMost(dMaxRatio) + "x",
          dRatio <= dMaxRatio);
}

void CReport::Limit(const std::string& strJob, double dOurs, double dLimit,
                    const std::string& strUnit)
{
    Print(strJob + " | " + Figure(dOurs, strUnit) + " | | | " + AtMost(dLimit) + " " + strUnit,
          dOurs <= dLimit);
}

void CReport::Print(const std::string& strCells, bool bMet)
{
    std::cout << "| " << strCells << " | " << (bMet ? "ok" : "MISSED") << " |" << std::endl;
    m_bMissed = m_bMissed || !bMet;
}

void Require(bool bCondition, const char* szWhat)
{
    if (bCondition)
        return;
    std::cerr << "The benchmark cannot go on: " << szWhat << std::endl;
    std::_Exit(EXIT_FAILURE);
}

} // namespace Bench
