#pragma once

#include "ovraclient/Records.h"

#include <map>
#include <optional>

namespace Host {

class CJsonNode;

/// What each event type of one element sets off.
class CLinkages
{
public:
    /// Reads an element's "linkages". Without them every event shows on the map.
    explicit CLinkages(const CJsonNode& node);

    bool Get(ovraclient::RegionLinkageInfo& struLinkage, int iEventType) const;
    /// The first of the cameras is the trigger camera.
    bool Get(ovraclient::AlarmInputLinkageInfo& struLinkage, int iEventType) const;

private:
    /// Without "linkages", which most elements of a large site are.
    const bool m_bShowAll;
    /// The entry without a type holds for all others.
    std::map<std::optional<int>, ovraclient::RegionLinkageInfo> m_mapByEventType;
};

} // namespace Host
