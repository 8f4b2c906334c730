// What the unit stores: presets, patrols and patterns.
#include "host/devices/SimulatedPtzUnit.h"

#include "Sarnic/PtzCode.h"

#include <algorithm>

using namespace Sarnic;

namespace Host {

namespace {

/// In degrees a second, for each step of a patrol point's speed.
constexpr double DegreesPerPatrolSpeed = 3;
// In seconds, since a stop's dwell becomes the length of a leg.
constexpr int OneTouchDwell = 3;
// In patrol speed steps: 30 * 3 makes 90 degrees a second.
constexpr int OneTouchSpeed = 30;

// The longest leg of a recording. The last one before `now` may be shorter.
constexpr std::chrono::milliseconds RecordingStep{250};
/// Ten minutes of steps.
constexpr std::size_t MaxPatternLegs = 2400;
/// In degrees a second, from a pattern's end back to its start.
constexpr double RewindSpeed = 90;

bool IsPreset(int iPreset)
{
    return iPreset >= 1 && iPreset <= CSimulatedPtzUnit::PresetCount;
}

} // namespace

Result CSimulatedPtzUnit::Preset(int iCode, int& iPreset)
{
    // The fields are built before the action runs, so they hold the number that was asked for, not
    // the one that `ChangePreset` may pick.
    return Command(Request::Preset, {{"code", iCode}, {"preset", iPreset}},
                   [&] { return ChangePreset(iCode, iPreset); });
}

// `iPreset` goes both ways: storing under 0 picks the lowest free number and hands it back. With
// 1, 2 and 4 stored, that is 3.
Result CSimulatedPtzUnit::ChangePreset(int iCode, int& iPreset)
{
    if (iCode == PtzCode::StorePreset && iPreset == 0) {
        for (iPreset = 1; m_mapPresets.count(iPreset) > 0;)
            ++iPreset;
    }
    // Comes after the search, so that it also refuses 301, which the search reaches when all 300
    // are taken.
    if (!IsPreset(iPreset))
        return Error::InvalidParameter;

    switch (iCode) {
    case PtzCode::StorePreset:
        // Sets only the pose, so a preset that is stored again keeps its name.
        m_mapPresets[iPreset].pose = m_pMotion->GetPose();
        break;
    case PtzCode::ClearPreset:
        m_mapPresets.erase(iPreset);
        break;
    case PtzCode::GotoPreset:
        // An empty preset is a journey to the present pose: the call succeeds and the unit stays
        // put.
        Travel(Activity::Manual,
               m_mapPresets.count(iPreset) ? m_mapPresets[iPreset].pose : m_pMotion->GetPose());
        break;
    default:
        return Error::NotSupported;
    }
    return Error::None;
}

Result CSimulatedPtzUnit::SetPresetName(int iPreset, const std::string& strName)
{
    const QJsonObject fields{{"preset", iPreset}, {"name", QString::fromStdString(strName)}};
    return Command(Request::PresetName, fields, [&] {
        if (!IsPreset(iPreset))
            return Error::InvalidParameter;
        // Replaces the whole entry: naming a preset also stores the present pose under it, and an
        // empty name brings back the default one.
        m_mapPresets[iPreset] = {m_pMotion->GetPose(), strName};
        return Error::None;
    });
}

Result CSimulatedPtzUnit::GetPresetNames(std::vector<std::string>& vcNames)
{
    return m_gate.Query(Request::PresetName, [&] {
        vcNames.clear();
        // The answer has an entry for every number, stored or not, so preset n is at index n - 1.
        for (int iPreset = 1; iPreset <= PresetCount; ++iPreset) {
            const auto it = m_mapPresets.find(iPreset);
            const bool bNamed = it != m_mapPresets.end() && !it->second.strName.empty();
            vcNames.push_back(bNamed ? it->second.strName : "Preset " + std::to_string(iPreset));
        }
        return Error::None;
    });
}

Result CSimulatedPtzUnit::GetStoredPresets(std::vector<int>& vcPresets)
{
    return m_gate.Query(Request::Preset, [&] {
        vcPresets.clear();
        for (const auto& entry : m_mapPresets)
            vcPresets.push_back(entry.first);
        return Error::None;
    });
}

// Only editing looks at `iPoint` and `iValue`; running and stopping ignore them.
Result CSimulatedPtzUnit::Patrol(int iCode, int iRoute, int iPoint, int iValue)
{
    const QJsonObject fields{
        {"code", iCode}, {"route", iRoute}, {"point", iPoint}, {"value", iValue}};
    return Command(Request::Patrol, fields, [&] {
        if (iRoute < 1)
            return Error::InvalidParameter;
        // An unknown route runs as an empty one, which `RunRoute` turns into staying in place.
        // `count` comes first because `operator[]` alone would add the route to those that
        // `GetRoutes` lists.
        if (iCode == PtzCode::RunPatrol)
            RunRoute(m_mapRoutes.count(iRoute) ? m_mapRoutes[iRoute] : PatrolRoute());
        else if (iCode == PtzCode::StopPatrol)
            End(Activity::Patrol);
        else
            return EditPoint(iCode, iRoute, iPoint, iValue);
        return Error::None;
    });
}

// Each setting takes effect at once, so the calls that begin and end a point change nothing.
// `operator[]` creates the route and the point on first use, which lets preset, dwell and speed
// arrive in any order.
Result CSimulatedPtzUnit::EditPoint(int iCode, int iRoute, int iPoint, int iValue)
{
    if (iPoint < 1 || iPoint > SARNIC_PATROL_ROUTE::MaxPoints)
        return Error::InvalidParameter;

    switch (iCode) {
    case PtzCode::BeginPoint:
    case PtzCode::EndPoint:
        break;
    case PtzCode::SetPointPreset:
        if (!IsPreset(iValue))
            return Error::InvalidParameter;
        m_mapRoutes[iRoute][iPoint].iPreset = iValue;
        break;
    case PtzCode::SetPointDwell:
        m_mapRoutes[iRoute][iPoint].iDwell = iValue;
        break;
    case PtzCode::SetPointSpeed:
        m_mapRoutes[iRoute][iPoint].iSpeed = iValue;
        break;
    case PtzCode::ClearPoint:
        // This may create the route just to erase from it; the check after it removes a route
        // without points, so that clearing leaves no empty one behind.
        m_mapRoutes[iRoute].erase(iPoint);
        if (m_mapRoutes[iRoute].empty())
            m_mapRoutes.erase(iRoute);
        break;
    default:
        return Error::NotSupported;
    }
    return Error::None;
}

Result CSimulatedPtzUnit::GetRoutes(std::map<int, PatrolRoute>& mapRoutes)
{
    return m_gate.Query(Request::Patrol, [&] {
        mapRoutes = m_mapRoutes;
        return Error::None;
    });
}

// Turns the points, by ascending number, into a closed circuit of two legs a stop: a wait, then
// the way to the next. Stops A and B give A for its dwell, B after the travel time, B for its
// dwell, A after the travel time.
void CSimulatedPtzUnit::RunRoute(const PatrolRoute& route)
{
    std::vector<PatrolPoint> vcStops;
    for (const auto& [iPoint, point] : route) {
        // Leaves out points whose preset is not stored, so the lookups below find every pose.
        if (m_mapPresets.count(point.iPreset))
            vcStops.push_back(point);
    }

    Path loop;
    for (std::size_t i = 0; i < vcStops.size(); ++i) {
        // The remainder leads the last stop back to the first. A single stop is its own successor.
        const PatrolPoint& next = vcStops[(i + 1) % vcStops.size()];
        const PtzPose& from = m_mapPresets[vcStops[i].iPreset].pose;
        const PtzPose& to = m_mapPresets[next.iPreset].pose;
        // The speed belongs to the point being approached. Speed 10 means 30 degrees a second; 0
        // or less counts as 1, so the travel time is never asked for at no speed.
        const double dSpeed = std::max(next.iSpeed, 1) * DegreesPerPatrolSpeed;
        // A leg to where the unit already is: that is how it waits.
        loop.push_back({from, static_cast<double>(vcStops[i].iDwell)});
        loop.push_back({to, CPtzMotion::GetTravelTime(from, to, dSpeed)});
    }
    // The unit first has to get to the first stop, from wherever it is; the circuit is what
    // follows.
    Travel(Activity::Patrol, loop.empty() ? m_pMotion->GetPose() : loop.front().target, loop);
}

// Visits all stored presets by ascending number. The route is a temporary one: it does not show up
// in `GetRoutes`, and the point limit of `EditPoint` does not apply to it.
void CSimulatedPtzUnit::RunOneTouchPatrol()
{
    PatrolRoute route;
    for (const auto& entry : m_mapPresets)
        route[entry.first] = {entry.first, OneTouchDwell, OneTouchSpeed};
    RunRoute(route);
}

Result CSimulatedPtzUnit::Pattern(int iCode, int iPattern)
{
    return Command(Request::Pattern, {{"code", iCode}, {"pattern", iPattern}},
                   [&] { return ChangePattern(iCode, iPattern); });
}

Result CSimulatedPtzUnit::ChangePattern(int iCode, int iPattern)
{
    switch (iCode) {
    case PtzCode::StartPatternRecording:
        // Recording starts from manual movement with the buttons that are held now, not from a
        // patrol or pattern.
        Move(Activity::Manual, m_held);
        // The leg of no duration holds the starting pose, so a path is never empty and `front()`
        // and `back()` are valid wherever it is used. A recording still under way is dropped.
        m_recording = {iPattern, {{m_pMotion->GetPose(), 0}}, CPtzMotion::Clock::now()};
        break;
    case PtzCode::EndPatternRecording:
        if (m_recording) {
            // Adds what has happened since the last sample; it must come before the path is moved
            // out.
            Record();
            Path& path = m_mapPatterns[m_recording->iPattern] = std::move(m_recording->path);
            const PtzPose start = path.front().target;
            // Leads back to the start, so that the pattern can repeat without a jump.
            path.push_back(
                {start, CPtzMotion::GetTravelTime(path.back().target, start, RewindSpeed)});
            m_recording.reset();
        }
        break;
    case PtzCode::RunPattern:
        if (const auto it = m_mapPatterns.find(iPattern); it != m_mapPatterns.end())
            Travel(Activity::Pattern, it->second.front().target, it->second);
        else
            Move(Activity::Manual, {0, 0, 0});
        break;
    case PtzCode::ClearPattern:
        m_mapPatterns.erase(iPattern);
        End(Activity::Pattern);
        break;
    case PtzCode::ClearAllPatterns:
        m_mapPatterns.clear();
        End(Activity::Pattern);
        break;
    case PtzCode::StopPattern:
        End(Activity::Pattern);
        break;
    default:
        return Error::NotSupported;
    }
    return Error::None;
}

// Catches up from the last sample to now. After 600 ms it adds legs of 250, 250 and 100 ms.
void CSimulatedPtzUnit::Record()
{
    if (!m_recording)
        return;
    const CPtzMotion::Clock::time_point now = CPtzMotion::Clock::now();
    // These names refer to the members of the recording, so moving `until` on is remembered for
    // the next call.
    auto& [iPattern, path, until] = *m_recording;
    // Once the path is full, later movement is left out; the recording can still be ended and run.
    while (until < now && path.size() < MaxPatternLegs) {
        const CPtzMotion::Clock::time_point next = std::min(until + RecordingStep, now);
        path.push_back(
            {m_pMotion->GetPose(next), std::chrono::duration<double>(next - until).count()});
        until = next;
    }
}

} // namespace Host
