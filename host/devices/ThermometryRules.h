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

    /// A rule without an id gets the lowest free one.
    Sarnic::Result Set(Rule rule);
    Sarnic::Result Delete(int iRuleID);
    /// By ascending id, with the temperatures of this moment.
    std::vector<Rule> Measure() const;

private:
    std::map<int, Rule> m_mapRules;
};

} // namespace Host
