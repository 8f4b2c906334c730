#pragma once

#include "Sarnic/Error.h"
#include "Sarnic/Records.h"

#include <map>
#include <string>
#include <vector>

namespace Sarnic {

enum class PtzSwitch { Linkage, Deicing, FaceSnap, OneTouchPatrol, OneTouchPark, Tracking };
enum class LensAction { Focus, Reset };

struct PatrolPoint
{
    /// 0 while the point has none.
    int iPreset = 0;
    int iDwell = 0;
    int iSpeed = 0;
};

/// By point number.
using PatrolRoute = std::map<int, PatrolPoint>;

/// What steers one channel. Codes are `PtzCode`s; presets, routes, points and patterns count
/// from 1.
class IPtzUnit
{
public:
    virtual Result Control(int iCode, bool bStop, int iSpeed) = 0;
    virtual Result Step(const SARNIC_PTZ_3D_CONTROL& struStep) = 0;
    virtual Result Frame(const SARNIC_POINT_FRAME& struFrame) = 0;
    /// `iType` is 0 for manual tracking, 1 for linkage.
    virtual Result Follow(SARNIC_POINT struStart, SARNIC_POINT struEnd, int iType) = 0;
    virtual Result AdjustLens(LensAction enumAction) = 0;
    virtual Result SetSwitch(PtzSwitch enumSwitch, bool bOn) = 0;
    virtual Result GetSwitch(PtzSwitch enumSwitch, bool& bOn) = 0;

    /// Storing preset 0 takes the first free one, and answers it in `iPreset`.
    virtual Result Preset(int iCode, int& iPreset) = 0;
    /// Stores the position too.
    virtual Result SetPresetName(int iPreset, const std::string& strName) = 0;
    /// The name of every preset, stored or not; the first is preset 1's.
    virtual Result GetPresetNames(std::vector<std::string>& vcNames) = 0;
    virtual Result GetStoredPresets(std::vector<int>& vcPresets) = 0;

    virtual Result Patrol(int iCode, int iRoute, int iPoint, int iValue) = 0;
    /// The routes that have points, by route number.
    virtual Result GetRoutes(std::map<int, PatrolRoute>& mapRoutes) = 0;
    virtual Result Pattern(int iCode, int iPattern) = 0;

protected:
    ~IPtzUnit() = default;
};

} // namespace Sarnic
