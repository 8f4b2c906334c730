#pragma once

#include "ovraclient/Records.h"

#include <map>
#include <memory>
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
    using ByEventType = std::map<std::optional<int>, ovraclient::RegionLinkageInfo>;

    /// The entry without a type holds for all others. None without "linkages", which most
    /// elements of a large site are.
    std::unique_ptr<const ByEventType> m_pByEventType;
};

} // namespace Host
