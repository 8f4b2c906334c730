/*
 * Turns steering requests into movements of the motion that the channel shares with its pictures.
 * Requests go through the gate, and their actions end in Move or Travel if the camera has to move.
 * These two call Record while the old movement still runs, then replace the movement, the velocity
 * held by hand and the current activity together. Those three must agree, because StartMove,
 * StopMove and End decide by them.
 */
#include "host/devices/SimulatedPtzUnit.h"

#include "Sarnic/PtzCode.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Sarnic;

namespace Host {

namespace {

constexpr int MaxSpeed = 7;
constexpr int DefaultSpeed = 4;
// Per second, for each step of the speed.
constexpr double DegreesPerSpeed = 5;
// Speed 5 gives two doublings a second, a factor of 4.
constexpr double DoublingsPerSpeed = 0.4;
/// In degrees a second.
constexpr double TravelSpeed = 180;
/// A frame narrower than this fraction of the picture is a click.
constexpr double SmallestFrame = 0.02;

// Signs for the pan and the tilt, to be multiplied by the speed; right and up are positive.
struct Direction
{
    int iCode;
    int iRight;
    int iUp;
};

constexpr Direction Directions[] = {
    {PtzCode::Up, 0, 1},         {PtzCode::Down, 0, -1},      {PtzCode::Left, -1, 0},
    {PtzCode::Right, 1, 0},      {PtzCode::UpLeft, -1, 1},    {PtzCode::UpRight, 1, 1},
    {PtzCode::DownLeft, -1, -1}, {PtzCode::DownRight, 1, -1},
};

const char* GetRequest(PtzSwitch enumSwitch)
{
    static const std::map<PtzSwitch, const char*> s_mapRequests = {
        {PtzSwitch::Linkage, Request::Linkage},
        {PtzSwitch::Deicing, Request::Deicing},
        {PtzSwitch::FaceSnap, Request::FaceSnap},
        {PtzSwitch::OneTouchPatrol, Request::OneTouchPatrol},
        {PtzSwitch::OneTouchPark, Request::OneTouchPark},
        {PtzSwitch::Tracking, Request::Tracking},
    };
    // Throws for a switch that is not in the map, so a new PtzSwitch needs an entry above.
    return s_mapRequests.at(enumSwitch);
}

bool IsFraction(double dValue)
{
    // NaN fails both comparisons and is refused as well.
    return dValue >= 0 && dValue <= 1;
}

} // namespace

CSimulatedPtzUnit::CSimulatedPtzUnit(CCommandGate& gate, int iChannel,
                                     std::shared_ptr<CPtzMotion> pMotion)
    : m_gate(gate), m_iChannel(iChannel), m_pMotion(std::move(pMotion))
{}

Result CSimulatedPtzUnit::Control(int iCode, bool bStop, int iSpeed)
{
    return Command(Request::Ptz, {{"code", iCode}, {"stop", bStop}, {"speed", iSpeed}}, [&] {
        // These are accepted without any effect on the pose.
        if (iCode == PtzCode::Light || iCode == PtzCode::Wiper || iCode == PtzCode::OpenMenu)
            return Error::None;
        if (!PtzCode::IsDirection(iCode) && !PtzCode::IsLens(iCode) && iCode != PtzCode::AutoPan)
            return Error::NotSupported;
        // A speed outside 1 to 7 moves at the default: 0 and 8 both run at 4, while the field
        // "speed" keeps what was asked for.
        if (bStop)
            StopMove(iCode);
        else
            StartMove(iCode, iSpeed >= 1 && iSpeed <= MaxSpeed ? iSpeed : DefaultSpeed);
        return Error::None;
    });
}

Result CSimulatedPtzUnit::Step(const SARNIC_PTZ_3D_CONTROL& struStep)
{
    const auto [fPan, fTilt, fZoom] = struStep;
    const QJsonObject fields{{"pan", fPan}, {"tilt", fTilt}, {"zoom", fZoom}};
    return Command(Request::Step3D, fields, [&] {
        // Turns offsets from the centre into fractions of the picture from its top left corner.
        // Pan 0.5 gives 0.75, tilt 0.5 gives 0.25 because up is towards 0, and zoom 1 magnifies
        // twice.
        return Aim((1 + struStep.fPan) / 2, (1 - struStep.fTilt) / 2, std::exp2(struStep.fZoom));
    });
}

Result CSimulatedPtzUnit::Frame(const SARNIC_POINT_FRAME& struFrame)
{
    const QJsonArray corners{struFrame.iXStart, struFrame.iYStart, struFrame.iXEnd,
                             struFrame.iYEnd};
    return Command(Request::Position3D, {{"frame", corners}}, [&] {
        constexpr double Scale = SARNIC_POINT_FRAME::Scale;
        const double dWidth = struFrame.iXEnd / Scale - struFrame.iXStart / Scale;
        const double dHeight = struFrame.iYEnd / Scale - struFrame.iYStart / Scale;
        // The longer side decides. A frame over a quarter of the picture magnifies 4 times if
        // drawn to the right, and shrinks to 0.25 if drawn to the left.
        const double dSize = std::max(std::abs(dWidth), std::abs(dHeight));
        const double dMagnify = dWidth < 0 ? dSize : 1 / dSize;
        // The signed width and height lead to the centre whichever corner the frame starts from. A
        // click centres without zooming; an empty frame counts as one, so its infinite 1 / 0 is
        // not used.
        return Aim(struFrame.iXStart / Scale + dWidth / 2, struFrame.iYStart / Scale + dHeight / 2,
                   dSize < SmallestFrame ? 1 : dMagnify);
    });
}

Result CSimulatedPtzUnit::Follow(SARNIC_POINT struStart, SARNIC_POINT struEnd, int iType)
{
    const QJsonArray corners{struStart.fX, struStart.fY, struEnd.fX, struEnd.fY};
    return Command(Request::ManualTrack, {{"frame", corners}, {"type", iType}}, [&] {
        return Aim((struStart.fX + struEnd.fX) / 2, (struStart.fY + struEnd.fY) / 2, 1);
    });
}

Result CSimulatedPtzUnit::AdjustLens(LensAction enumAction)
{
    const bool bReset = enumAction == LensAction::Reset;
    return Command(Request::Lens, {{"action", bReset ? "reset" : "focus"}}, [&] {
        const PtzPose pose = m_pMotion->GetPose();
        // Resetting keeps the direction and goes back to zoom 1. Focusing leaves the pose alone.
        if (bReset)
            Travel(Activity::Manual, {pose.dPan, pose.dTilt, 1});
        return Error::None;
    });
}

Result CSimulatedPtzUnit::SetSwitch(PtzSwitch enumSwitch, bool bOn)
{
    return Command(GetRequest(enumSwitch), {{"on", bOn}}, [&] {
        if (bOn)
            m_setSwitchedOn.insert(enumSwitch);
        else
            m_setSwitchedOn.erase(enumSwitch);

        // Switching the patrol off ends just a patrol, not a movement that has replaced it since.
        // Parking goes to the default pose, and switching it off moves nothing. The other switches
        // are merely remembered for GetSwitch.
        if (enumSwitch == PtzSwitch::OneTouchPatrol && bOn)
            RunOneTouchPatrol();
        else if (enumSwitch == PtzSwitch::OneTouchPatrol)
            End(Activity::Patrol);
        else if (enumSwitch == PtzSwitch::OneTouchPark && bOn)
            Travel(Activity::Manual, {});
        return Error::None;
    });
}

Result CSimulatedPtzUnit::GetSwitch(PtzSwitch enumSwitch, bool& bOn)
{
    return m_gate.Query(GetRequest(enumSwitch), [&] {
        bOn = m_setSwitchedOn.count(enumSwitch) > 0;
        return Error::None;
    });
}

Result CSimulatedPtzUnit::Command(const char* pRequest, QJsonObject fields,
                                  const CCommandGate::Action& action)
{
    fields["channel"] = m_iChannel;
    return m_gate.Command(pRequest, fields, action);
}

// Speed 4 turns at 20 degrees a second at zoom 1 and at 5 at zoom 4. The zoom is read once, so the
// pace stays as it is if the zoom changes during the movement.
void CSimulatedPtzUnit::StartMove(int iCode, int iSpeed)
{
    // Zoomed in, it turns more slowly, so that the picture passes at the same pace.
    const double dDegrees = iSpeed * DegreesPerSpeed / m_pMotion->GetPose().dZoom;
    if (iCode == PtzCode::AutoPan) {
        Move(Activity::AutoPan, {dDegrees, 0, 0});
        return;
    }
    // Starts from what is already held, so that zooming while panning does both. A new direction
    // replaces pan and tilt but keeps the zoom.
    CPtzMotion::Velocity velocity = m_held;
    for (const Direction& direction : Directions) {
        if (direction.iCode == iCode)
            velocity = {direction.iRight * dDegrees, direction.iUp * dDegrees, m_held.dZoom};
    }
    if (PtzCode::IsZoom(iCode))
        velocity.dZoom = (iCode == PtzCode::ZoomIn ? iSpeed : -iSpeed) * DoublingsPerSpeed;
    Move(Activity::Manual, velocity);
}

// Ending the zoom lets a held pan or tilt go on. Without a held zoom the request is ignored, since
// Move would break off a journey or a patrol.
void CSimulatedPtzUnit::StopMove(int iCode)
{
    if (PtzCode::IsDirection(iCode))
        Move(Activity::Manual, {0, 0, 0});
    else if (iCode == PtzCode::AutoPan)
        End(Activity::AutoPan);
    else if (PtzCode::IsZoom(iCode) && m_held.dZoom != 0)
        Move(Activity::Manual, {m_held.dPan, m_held.dTilt, 0});
}

Result CSimulatedPtzUnit::Aim(double dX, double dY, double dMagnify)
{
    // Checked before anything moves, so a refused request leaves the current movement running.
    if (!IsFraction(dX) || !IsFraction(dY) || !std::isfinite(dMagnify))
        return Error::InvalidParameter;
    const PtzPose pose = m_pMotion->GetPose();
    // A point's distance from the centre covers fewer degrees the further the camera is zoomed in:
    // `dX` 0.75 at zoom 2 is 0.25 * 64 / 2, or 8 degrees to the right. Tilt and zoom may overshoot
    // here, as CPtzMotion limits the target.
    Travel(Activity::Manual,
           {pose.dPan + (dX - 0.5) * PtzPose::ViewWidth / pose.dZoom,
            pose.dTilt + (0.5 - dY) * PtzPose::ViewHeight / pose.dZoom, pose.dZoom * dMagnify});
    return Error::None;
}

void CSimulatedPtzUnit::Move(Activity enumActivity, const CPtzMotion::Velocity& velocity)
{
    Record();
    m_pMotion->Move(velocity);
    // Just a movement by hand is held. A zoom started during AutoPan therefore begins from zero
    // and does not carry the panning on.
    m_held = enumActivity == Activity::Manual ? velocity : CPtzMotion::Velocity();
    m_enumActivity = enumActivity;
}

void CSimulatedPtzUnit::Travel(Activity enumActivity, const PtzPose& target, const Path& loop)
{
    Record();
    // The time is taken from the present pose, so a pan of 90 degrees takes half a second. With an
    // empty loop the camera stays at the target.
    m_pMotion->Travel(
        {target, CPtzMotion::GetTravelTime(m_pMotion->GetPose(), target, TravelSpeed)}, loop);
    m_held = {};
    m_enumActivity = enumActivity;
}

void CSimulatedPtzUnit::End(Activity enumActivity)
{
    // If another activity has taken over, there is nothing left to end, and stopping would cut
    // that one short.
    if (m_enumActivity == enumActivity)
        Move(Activity::Manual, {0, 0, 0});
}

} // namespace Host
