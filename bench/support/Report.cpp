#include "support/Report.h"

#include <QString>

#include <cstdlib>
#include <iostream>

namespace Bench {

namespace {

std::string Figure(double dValue)
{
    return QString::number(dValue, 'f', 2).toStdString();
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
    Print(strJob + " | " + Figure(dOurs) + " " + strUnit + " | " + Figure(dFloor) + " " + strUnit
              + " (" + strFloor + ") | " + Figure(dRatio) + "x | " + AtMost(dMaxRatio) + "x",
          dRatio <= dMaxRatio);
}

void CReport::Limit(const std::string& strJob, double dOurs, double dLimit,
                    const std::string& strUnit)
{
    Print(strJob + " | " + Figure(dOurs) + " " + strUnit + " | | | " + AtMost(dLimit) + " "
              + strUnit,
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
