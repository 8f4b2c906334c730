/*
 * Keeps in one guarded map what was allowed or denied, keyed by right and camera. ReadScope turns
 * a JSON entry into such a key, Set stores an answer under it, and Has looks it up, answering true
 * when nothing was set.
 */
#include "host/site/Rights.h"

using namespace ovraclient;

namespace Host {

namespace {

constexpr Word<Right> RightNames[] = {
    {"live-view", Right::LiveView}, {"ptz", Right::Ptz},           {"snapshot", Right::Snapshot},
    {"record", Right::Record},      {"playback", Right::Playback}, {"download", Right::Download},
    {"clip", Right::Clip},          {"talk", Right::VoiceTalk},    {"email", Right::SendEmail},
    {"edit-map", Right::EditMap},
};

} // namespace

CRights::Scope CRights::ReadScope(const CJsonNode& node)
{
    const CJsonNode right = node["right"];
    return {right.IsNumber() ? static_cast<Right>(right.ToInt()) : right.ToRow(RightNames).value,
            node["camera"].ToID(InvalidID)};
}

void CRights::Set(const Scope& scope, bool bAllowed)
{
    m_allowed.With([&](std::map<Scope, bool>& mapAllowed) {
        // The map sorts by right and then by ID, so this range covers all single cameras of the
        // right, provided that 0 sorts first and InvalidID last.
        if (scope.second == InvalidID)
            mapAllowed.erase(mapAllowed.lower_bound({scope.first, 0}),
                             mapAllowed.upper_bound(scope));
        mapAllowed[scope] = bAllowed;
    });
}

bool CRights::Has(Right enumRight, ID idCamera) const
{
    return m_allowed.With([&](const std::map<Scope, bool>& mapAllowed) {
        // A camera's own entry wins over the one for all: after Ptz is denied for all and then
        // allowed for camera 7, camera 7 has it and camera 8 does not.
        auto it = mapAllowed.find({enumRight, idCamera});
        if (it == mapAllowed.end())
            it = mapAllowed.find({enumRight, InvalidID});
        return it == mapAllowed.end() || it->second;
    });
}

} // namespace Host
