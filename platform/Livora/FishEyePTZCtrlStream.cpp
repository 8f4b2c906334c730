/*
 * Translates between the fisheye interface, which counts from 0, and the PTZ unit, which counts
 * from 1: numbers lose one when read and gain one when sent. Requests go through `Send` of the
 * base, so they fail when no camera is bound. Each edit of a patrol changes one point through
 * `EditPoint`.
 */
#include "Livora/FishEyePTZCtrlStream.h"

#include "Sarnic/PtzCode.h"
#include "Sarnic/PtzUnit.h"

#include <algorithm>
#include <climits>

using namespace Sarnic;

namespace Livora {

namespace {

unsigned char ToByte(int iValue)
{
    // Values out of range stick to the ends instead of wrapping: 300 becomes 255, not 44.
    return static_cast<unsigned char>(std::clamp(iValue, 0, UCHAR_MAX));
}

FishEyeCruisePathInfo ToPath(int iRoute, const PatrolRoute& route)
{
    FishEyeCruisePathInfo path{iRoute - 1, {}};
    for (const auto& [iPoint, point] : route) {
        // The upper bound also limits the `resize` below, and a preset below 1 would become a
        // negative index.
        if (iPoint < 1 || iPoint > SARNIC_PATROL_ROUTE::MaxPoints || point.iPreset < 1)
            continue;
        // Gaps are filled with empty points: points 1 and 3 give three entries, the middle one
        // empty. This relies on ascending point numbers, as a smaller one would cut off those
        // already stored.
        path.vcPoints.resize(iPoint);
        path.vcPoints.back() = {{point.iPreset - 1}, ToByte(point.iDwell), ToByte(point.iSpeed)};
    }
    return path;
}

} // namespace

bool CFishEyePTZCtrlStream::GetAllPresets(std::vector<FishEyePresetInfo>& vcPresets)
{
    vcPresets.clear();
    std::vector<int> vcNumbers;
    if (!Send([&](IPtzUnit& unit) { return unit.GetStoredPresets(vcNumbers); }))
        return false;
    for (const int iNumber : vcNumbers)
        vcPresets.push_back({iNumber - 1});
    return true;
}

bool CFishEyePTZCtrlStream::RemovePreset(const FishEyePresetInfo& struPreset)
{
    int iPreset = struPreset.iIndex + 1;
    return Send([&](IPtzUnit& unit) { return unit.Preset(PtzCode::ClearPreset, iPreset); });
}

bool CFishEyePTZCtrlStream::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& vcPaths)
{
    vcPaths.clear();
    std::map<int, PatrolRoute> mapRoutes;
    if (!Send([&](IPtzUnit& unit) { return unit.GetRoutes(mapRoutes); }))
        return false;
    for (const auto& [iRoute, route] : mapRoutes)
        vcPaths.push_back(ToPath(iRoute, route));
    return true;
}

bool CFishEyePTZCtrlStream::AddPresetToCruise(int iRoute, int iPoint,
                                              const FishEyePresetInfo& struPreset)
{
    // The preset is shifted here because `EditPoint` passes its value on unchanged, as dwell time
    // and speed need.
    return EditPoint(PtzCode::SetPointPreset, iRoute, iPoint, struPreset.iIndex + 1);
}

bool CFishEyePTZCtrlStream::SetCruisePtDwell(int iRoute, int iPoint, unsigned char byDwell)
{
    return EditPoint(PtzCode::SetPointDwell, iRoute, iPoint, byDwell);
}

bool CFishEyePTZCtrlStream::SetCruisePtSpeed(int iRoute, int iPoint, unsigned char bySpeed)
{
    return EditPoint(PtzCode::SetPointSpeed, iRoute, iPoint, bySpeed);
}

bool CFishEyePTZCtrlStream::RemovePresetFromCurisePt(int iRoute, int iPoint)
{
    return EditPoint(PtzCode::ClearPoint, iRoute, iPoint, 0);
}

bool CFishEyePTZCtrlStream::EditPoint(int iCode, int iRoute, int iPoint, int iValue)
{
    // Route 0, point 2 goes out as route 1, point 3.
    return Send([&](IPtzUnit& unit) { return unit.Patrol(iCode, iRoute + 1, iPoint + 1, iValue); });
}

} // namespace Livora
