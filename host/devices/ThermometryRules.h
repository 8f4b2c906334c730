#pragma once

#include "Sarnic/Error.h"
#include "Sarnic/Records.h"

#include <map>
#include <vector>

namespace Host {

/// The manual thermometry rules of one simulated channel.
class CThermometryRules
{
public:
    using Rule = SARNIC_MANUAL_THERMOMETRY;

    static constexpr int Capacity = 21;

    /// It measures in `byUnit`, one of `Rule::Unit`.
    explicit CThermometryRules(std::uint8_t byUnit = Rule::Celsius) : m_byUnit(byUnit) {}

    /// A rule without an id gets the lowest free one.
    Sarnic::Result Set(Rule rule);
    Sarnic::Result Delete(int iRuleID);
    /// Makes a rule read `fValue`, in the unit of the rules, until it is deleted. False when there
    /// is no such rule.
    bool SetReading(int iRuleID, float fValue);
    /// By ascending id, with the temperatures of this moment.
    std::vector<Rule> Measure() const;

private:
    const std::uint8_t m_byUnit;
    std::map<int, Rule> m_mapRules;
    std::map<int, float> m_mapReadings;
};

} // namespace Host
