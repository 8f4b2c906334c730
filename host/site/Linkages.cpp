/*
 * Turns an element's linkages into a map that is const once built, from which both forms of `Get`
 * answer by event type, the alarm input form by way of the region form.
 */
#include "host/site/Linkages.h"

#include "host/site/AlarmTypes.h"
#include "host/site/JsonNode.h"

using namespace ovraclient;

namespace Host {

CLinkages::CLinkages(const CJsonNode& node)
{
    if (!node.Exists())
        return;
    ByEventType mapByEventType;
    for (const CJsonNode& entry : node.ToList()) {
        std::optional<int> iEventType;
        if (entry["event"].Exists())
            iEventType = ReadAlarmType(entry["event"]).iCode;
        RegionLinkageInfo struLinkage{entry["map"].ToBool(true), {}};
        for (const CJsonNode& camera : entry["cameras"].ToList())
            struLinkage.vcCameraIDs.push_back(camera.ToID());
        // An entry without "event" has the key `nullopt`, so two such entries clash just as two
        // for the same type do.
        if (!mapByEventType.emplace(iEventType, std::move(struLinkage)).second)
            entry.Fail("this event has a linkage already");
    }
    m_pByEventType = std::make_unique<const ByEventType>(std::move(mapByEventType));
}

bool CLinkages::Get(RegionLinkageInfo& struLinkage, int iEventType) const
{
    if (!m_pByEventType) {
        struLinkage = {true, {}};
        return true;
    }
    // With entries for 5 and for no type, event 5 gets its own and 7 the typeless one; with only
    // 5, event 7 returns false and `struLinkage` stays untouched.
    auto it = m_pByEventType->find(iEventType);
    if (it == m_pByEventType->end())
        it = m_pByEventType->find(std::nullopt);
    if (it == m_pByEventType->end())
        return false;
    struLinkage = it->second;
    return true;
}

bool CLinkages::Get(AlarmInputLinkageInfo& struLinkage, int iEventType) const
{
    RegionLinkageInfo struAll;
    if (!Get(struAll, iEventType))
        return false;
    struLinkage = {struAll.bMapLinkage,
                   struAll.vcCameraIDs.empty() ? InvalidID : struAll.vcCameraIDs.front()};
    return true;
}

} // namespace Host
