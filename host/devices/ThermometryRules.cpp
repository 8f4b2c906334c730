/*
 * Keeps the rules of a channel and works out their temperatures when asked. `Set` validates a rule
 * and stores it under its id; `Measure` fills in copies, so the stored rules stay as they were
 * set. A reading given through `SetReading` takes the place of the computed one until `Delete`
 * drops both.
 */
#include "host/devices/ThermometryRules.h"

#include "host/devices/Temperature.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace Host {

namespace {

/// In degrees Celsius: warm in the middle of the picture, and slowly drifting.
float GetTemperature(SARNIC_POINT point)
{
    // At the centre about 38, at the middle of an edge 38 - 30 * 0.5 = 23, in a corner about 17,
    // each give or take one degree of drift. A drift cycle takes 2 * pi * 5, about 31 seconds.
    constexpr double Warmest = 38;
    constexpr double FallToEdge = 30;
    constexpr double DriftSeconds = 5;
    const double dDistance = std::hypot(point.fX - 0.5, point.fY - 0.5);
    return static_cast<float>(Warmest - FallToEdge * dDistance
                              + std::sin(static_cast<double>(std::time(nullptr)) / DriftSeconds));
}

// Samples the corners only, not the area between them. Needs at least one, which `Set` ensures for
// every rule that is not a point.
void MeasureRegion(CThermometryRules::Rule& rule)
{
    std::vector<float> vcValues(rule.uPointCount);
    // Converted before anything is compared, so the spread is in the rule's unit too: 10 degrees
    // Celsius apart are 18 in Fahrenheit.
    std::transform(
        rule.struPolygon, rule.struPolygon + rule.uPointCount, vcValues.begin(),
        [&](SARNIC_POINT point) { return FromCelsius(GetTemperature(point), rule.byUnit); });
    const auto [itLowest, itHighest] = std::minmax_element(vcValues.begin(), vcValues.end());
    rule.fRegionTemperature = *itHighest;
    rule.fRegionLowest = *itLowest;
    rule.fRegionAverage = std::accumulate(vcValues.begin(), vcValues.end(), 0.0F) / vcValues.size();
    rule.fRegionSpread = *itHighest - *itLowest;
}

} // namespace

Sarnic::Result CThermometryRules::Set(Rule rule)
{
    if (rule.byRuleKind != Rule::Point
        && (rule.uPointCount == 0 || rule.uPointCount > Rule::MaxPoints))
        return Sarnic::Error::InvalidParameter;
    if (rule.byRuleID == Rule::NoRule) {
        for (rule.byRuleID = 1; m_mapRules.count(rule.byRuleID) > 0;)
            ++rule.byRuleID;
    }
    // Refuses a given id above 21 as well as the 22 that the search ends at when all are taken. A
    // known id replaces its rule.
    if (rule.byRuleID > Capacity)
        return Sarnic::Error::RuleLimitReached;
    m_mapRules[rule.byRuleID] = rule;
    return Sarnic::Error::None;
}

Sarnic::Result CThermometryRules::Delete(int iRuleID)
{
    // Otherwise a later rule that gets the same id would inherit the reading.
    m_mapReadings.erase(iRuleID);
    return m_mapRules.erase(iRuleID) > 0 ? Sarnic::Error::None : Sarnic::Error::InvalidParameter;
}

bool CThermometryRules::SetReading(int iRuleID, float fValue)
{
    if (m_mapRules.count(iRuleID) == 0)
        return false;
    m_mapReadings[iRuleID] = fValue;
    return true;
}

std::vector<CThermometryRules::Rule> CThermometryRules::Measure() const
{
    std::vector<Rule> vcRules;
    for (const auto& entry : m_mapRules) {
        Rule& rule = vcRules.emplace_back(entry.second);
        // Set before measuring, because `MeasureRegion` converts by the rule's own unit.
        rule.byUnit = m_byUnit;
        const auto itReading = m_mapReadings.find(entry.first);
        if (itReading != m_mapReadings.end()) {
            const float fValue = itReading->second;
            rule.fPointTemperature = rule.fRegionTemperature = fValue;
            rule.fRegionLowest = rule.fRegionAverage = fValue;
            rule.fRegionSpread = 0;
        } else if (rule.byRuleKind == Rule::Point) {
            rule.fPointTemperature = FromCelsius(GetTemperature(rule.struPoint), m_byUnit);
        } else {
            MeasureRegion(rule);
        }
    }
    return vcRules;
}

} // namespace Host
