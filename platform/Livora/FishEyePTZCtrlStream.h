#pragma once

#include "Livora/BasePTZCtrlStream.h"

#include <vector>

namespace Livora {

struct FishEyePresetInfo
{
    int iIndex = 0;
};

/// An empty point has neither dwell time nor speed.
struct FishEyeCruisePoint
{
    FishEyePresetInfo struPreset;
    unsigned char byDwell = 0;
    unsigned char bySpeed = 0;
};

struct FishEyeCruisePathInfo
{
    int iID = 0;
    std::vector<FishEyeCruisePoint> vcPoints;
};

/// The presets and patrols of a fisheye camera. They are those that `CPTZCtrlStream` reaches, but
/// presets, routes and points count from 0 here.
class CFishEyePTZCtrlStream : public CBasePTZCtrlStream
{
public:
    /// The stored ones, in ascending order. A failure leaves the list empty.
    bool GetAllPresets(std::vector<FishEyePresetInfo>& vcPresets);
    bool RemovePreset(const FishEyePresetInfo& struPreset);

    /// The routes that have points. A failure leaves the list empty.
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& vcPaths);
    bool AddPresetToCruise(int iRoute, int iPoint, const FishEyePresetInfo& struPreset);
    bool SetCruisePtDwell(int iRoute, int iPoint, unsigned char byDwell);
    bool SetCruisePtSpeed(int iRoute, int iPoint, unsigned char bySpeed);
    bool RemovePresetFromCurisePt(int iRoute, int iPoint);

private:
    bool EditPoint(int iCode, int iRoute, int iPoint, int iValue);
};

} // namespace Livora
