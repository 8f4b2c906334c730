#pragma once

#include "Sarnic/PtzUnit.h"
#include "host/devices/CommandGate.h"
#include "host/devices/PtzMotion.h"

#include <memory>
#include <optional>
#include <set>

namespace Host {

/// A PTZ unit that keeps its presets, patrols and patterns, and moves a `CPtzMotion`.
/// As a real one does, it accepts a call of something that was never stored, and stays where it is.
class CSimulatedPtzUnit final : public Sarnic::IPtzUnit
{
public:
    using Result = Sarnic::Result;

    static constexpr int PresetCount = 300;

    CSimulatedPtzUnit(CCommandGate& gate, int iChannel, std::shared_ptr<CPtzMotion> pMotion);

    Result Control(int iCode, bool bStop, int iSpeed) override;
    Result Step(const SARNIC_PTZ_3D_CONTROL& struStep) override;
    Result Frame(const SARNIC_POINT_FRAME& struFrame) override;
    Result Follow(SARNIC_POINT struStart, SARNIC_POINT struEnd, int iType) override;
    Result AdjustLens(Sarnic::LensAction enumAction) override;
    Result SetSwitch(Sarnic::PtzSwitch enumSwitch, bool bOn) override;
    Result GetSwitch(Sarnic::PtzSwitch enumSwitch, bool& bOn) override;

    Result Preset(int iCode, int& iPreset) override;
    Result SetPresetName(int iPreset, const std::string& strName) override;
    Result GetPresetNames(std::vector<std::string>& vcNames) override;
    Result GetStoredPresets(std::vector<int>& vcPresets) override;
    Result Patrol(int iCode, int iRoute, int iPoint, int iValue) override;
    Result GetRoutes(std::map<int, Sarnic::PatrolRoute>& mapRoutes) override;
    Result Pattern(int iCode, int iPattern) override;

private:
    enum class Activity { Manual, AutoPan, Patrol, Pattern };
    using Path = std::vector<CPtzMotion::Leg>;

    struct StoredPreset
    {
        PtzPose pose;
        /// Empty for the default name.
        std::string strName;
    };

    struct Recording
    {
        int iPattern;
        Path path;
        CPtzMotion::Clock::time_point recordedUntil;
    };

    Result Command(const char* pRequest, QJsonObject fields, const CCommandGate::Action& action);

    // Everything below runs inside the gate.
    void StartMove(int iCode, int iSpeed);
    void StopMove(int iCode);
    /// `dX` and `dY` are fractions of the picture; that spot becomes its centre.
    Result Aim(double dX, double dY, double dMagnify);
    Result ChangePreset(int iCode, int& iPreset);
    Result EditPoint(int iCode, int iRoute, int iPoint, int iValue);
    void RunRoute(const Sarnic::PatrolRoute& route);
    void RunOneTouchPatrol();
    Result ChangePattern(int iCode, int iPattern);

    // The only ones that touch the motion, so that a recording misses nothing.
    void Move(Activity enumActivity, const CPtzMotion::Velocity& velocity);
    void Travel(Activity enumActivity, const PtzPose& target, const Path& loop = {});
    void End(Activity enumActivity);
    void Record();

    CCommandGate& m_gate;
    const int m_iChannel;
    const std::shared_ptr<CPtzMotion> m_pMotion;

    Activity m_enumActivity = Activity::Manual;
    /// What the operator's held buttons add up to.
    CPtzMotion::Velocity m_held;
    std::set<Sarnic::PtzSwitch> m_setSwitchedOn;
    std::map<int, StoredPreset> m_mapPresets;
    std::map<int, Sarnic::PatrolRoute> m_mapRoutes;
    std::map<int, Path> m_mapPatterns;
    std::optional<Recording> m_recording;
};

} // namespace Host
