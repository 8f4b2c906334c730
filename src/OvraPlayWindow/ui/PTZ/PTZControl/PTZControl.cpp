/*
 * Sends PTZ commands to the bound camera and keeps track of the moves it has started. Most
 * one-shot commands pass through Command, which checks the right, and then Send, which reports a
 * refusal or writes the log. SendPtzCommand does its own check, because stopping a move from
 * m_mapStartedMoves must not depend on the right. SetCamera and the destructor use that map to
 * stop what is still running.
 */
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControl.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"

#include <utility>

using namespace Sarnic;
using ovraclient::ShowNoPrivilegeWay;

namespace {

/// Most cameras that do not know the menu code open their menu on this preset.
constexpr unsigned int MenuPreset = 95;
constexpr int DeviceSpeed = -1;

/// The first code of those that drive the same motor; 0 for a code that is no move.
unsigned int GetAxis(unsigned int uCode)
{
    // All directions share one axis, so starting a second direction replaces the first in the map,
    // and a stop with any direction code ends it.
    if (PtzCode::IsDirection(uCode))
        return PtzCode::Up;
    // Lens codes come in pairs counted from ZoomIn: ZoomIn + 3 has remainder 1 and gives ZoomIn +
    // 2, the first of its pair.
    return PtzCode::IsLens(uCode) ? uCode - (uCode - PtzCode::ZoomIn) % 2 : 0;
}

bool IsLoggedPatternCode(unsigned int uCode)
{
    return uCode == PtzCode::StartPatternRecording || uCode == PtzCode::RunPattern;
}

} // namespace

CPTZControl::CPTZControl(QWidget* pParent, bool bFishEye) : m_pParent(pParent), m_bFishEye(bFishEye)
{}

CPTZControl::~CPTZControl()
{
    // The parent may be going too, and would take the message of a refused stop with it.
    m_pParent = nullptr;
    StopStartedMoves();
}

bool CPTZControl::SetCamera(ovraclient::ICamera* pCamera)
{
    if (pCamera == m_pCamera)
        return true;
    // The stops must go out while the former camera is still bound to the streams.
    StopStartedMoves();
    // A refused stop leaves its entry behind, and that entry must not be carried over to the new
    // camera.
    m_mapStartedMoves.clear();

    const bool bZeroChannel =
        ovraclient::IsUsable(pCamera) && Strativa::ClientController()->IsZeroChannel(pCamera);
    m_pCamera = bZeroChannel ? nullptr : pCamera;
    m_ptz.SetStream(m_pCamera);
    m_fishEyePtz.SetStream(m_pCamera);
    // Otherwise the first direction sent to the new camera could pass for a repeat and be dropped.
    ForgetDirection();
    return true;
}

ovraclient::ICamera* CPTZControl::GetCamera() const
{
    return ovraclient::IsUsable(m_pCamera) ? m_pCamera : nullptr;
}

QString CPTZControl::GetCameraName() const
{
    return OvraPlayWindow::GetCameraName(m_pCamera);
}

bool CPTZControl::MayControl(ShowNoPrivilegeWay enumWay) const
{
    return OvraPlayWindow::CheckCameraRight(ovraclient::Right::Ptz, GetCamera(), m_pParent,
                                            enumWay);
}

bool CPTZControl::SendPtzCommand(unsigned int uCode, int iAction, int iSpeed,
                                 const std::string& strSession)
{
    const bool bStop = iAction == Stop;
    const unsigned int uAxis = GetAxis(uCode);
    const bool bEndsMove = bStop && uAxis != 0;
    const bool bEndsOwnMove = bEndsMove && m_mapStartedMoves.count(uAxis) != 0;
    // A stop for a move that was not started here still needs the right, but is refused silently;
    // everything else is refused with a message.
    if (!bEndsOwnMove
        && !MayControl(bEndsMove ? ShowNoPrivilegeWay::Silent : ShowNoPrivilegeWay::Message))
        return false;
    // Asked after the right, so that a refused command is not remembered as sent. A repeat counts
    // as success.
    if (IsRepeatedDirectionCommand(uCode, bStop, iSpeed))
        return true;

    const auto request = [&] {
        return strSession.empty() ? m_ptz.Control(uCode, bStop, iSpeed)
                                  : m_ptz.Control(strSession, uCode, bStop, iSpeed);
    };
    if (!Send(request, !bStop)) {
        // The direction was remembered before it was sent. Without this, a second try with the
        // same code and speed would be taken for a repeat and never reach the camera.
        ForgetDirection();
        return false;
    }
    // Reached after a success, so a move whose stop was refused stays in the map and can be
    // stopped again.
    if (bEndsMove)
        m_mapStartedMoves.erase(uAxis);
    else if (uAxis != 0)
        m_mapStartedMoves[uAxis] = {uCode, iSpeed, strSession};
    else if (uCode == PtzCode::AutoPan && !bStop)
        m_mapStartedMoves.erase(GetAxis(PtzCode::Up));
    return true;
}

void CPTZControl::StopStartedMoves()
{
    // Works on a copy, because each successful stop erases its entry from m_mapStartedMoves, which
    // would invalidate the iterator of a loop over the map itself.
    const auto mapMoves = m_mapStartedMoves;
    for (const auto& [uAxis, move] : mapMoves)
        SendPtzCommand(move.uCode, Stop, move.iSpeed, move.strSession);
}

bool CPTZControl::Control3D(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop)
{
    return Command([&] { return m_ptz.Control(pStep, bStop); }, !bStop);
}

bool CPTZControl::SelZoomIn(const SARNIC_POINT_FRAME* pFrame)
{
    return Command([&] { return m_ptz.SelZoomIn(pFrame); }, true);
}

bool CPTZControl::ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    return Command([&] { return m_ptz.ManualTrack(fStartX, fStartY, fEndX, fEndY, iType); }, true,
                   tr("manual track failed."));
}

bool CPTZControl::OpenOsdMenu()
{
    // The preset is tried when the menu code is refused. Both attempts form one request, so the
    // operator sees an error just when both fail.
    const auto request = [&] {
        return m_ptz.Control(PtzCode::OpenMenu, false, DeviceSpeed)
               || m_ptz.Preset(PtzCode::GotoPreset, MenuPreset);
    };
    return Command(request, true);
}

bool CPTZControl::FocusOnePush()
{
    return Command([&] { return m_ptz.FocusOnePush(); }, true, tr("Onekey focus failed."));
}

bool CPTZControl::ResetLens()
{
    return Command([&] { return m_ptz.ResetLens(); }, true, tr("Reset length failed."));
}

bool CPTZControl::SetManualFaceSnap(bool bOn)
{
    return Command([&] { return m_ptz.SetManualFaceSnap(bOn); }, true);
}

bool CPTZControl::OneTouchCurise(bool bOn)
{
    return Command([&] { return m_ptz.OneTouchCurise(bOn); }, true);
}

bool CPTZControl::OneTouchLightHouse(bool bOn)
{
    return Command([&] { return m_ptz.OneTouchLightHouse(bOn); }, true);
}

bool CPTZControl::Preset(unsigned int uCode, unsigned int uPreset)
{
    return Command([&] { return m_ptz.Preset(uCode, uPreset); }, true);
}

bool CPTZControl::PresetSkylume(unsigned int uCode, unsigned int& uPreset)
{
    return Command([&] { return m_ptz.PresetSkylume(uCode, uPreset); }, false);
}

bool CPTZControl::SetPresetName(const SARNIC_PRESET_NAME* pRecords, int iCount)
{
    return Command([&] { return m_ptz.SetPresetName(pRecords, iCount); }, true,
                   tr("set preset failed."));
}

bool CPTZControl::Cruise(unsigned int uCode, unsigned char byRoute, unsigned char byPoint,
                         unsigned short uValue)
{
    // Of the three commands that SetPatrolPoint sends, the first alone is logged, which gives one
    // entry per point.
    return Command([&] { return m_ptz.Cruise(uCode, byRoute, byPoint, uValue); },
                   uCode == PtzCode::SetPointPreset || uCode == PtzCode::RunPatrol);
}

bool CPTZControl::SetPatrolPoint(int iRoute, int iPoint, int iPreset, int iDwell, int iSpeed)
{
    return Cruise(PtzCode::SetPointPreset, iRoute, iPoint, iPreset)
           && Cruise(PtzCode::SetPointDwell, iRoute, iPoint, iDwell)
           && Cruise(PtzCode::SetPointSpeed, iRoute, iPoint, iSpeed);
}

bool CPTZControl::Track(unsigned int uCode)
{
    return Command([&] { return m_ptz.Track(uCode); }, IsLoggedPatternCode(uCode));
}

bool CPTZControl::TrackEx(unsigned int uCode, int iPattern)
{
    return Command([&] { return m_ptz.TrackEx(uCode, iPattern); }, IsLoggedPatternCode(uCode));
}

bool CPTZControl::Command(const Request& request, bool bLog, const QString& strFailure)
{
    // The order matters: without the right, the request is not run at all.
    return MayControl(ShowNoPrivilegeWay::Message) && Send(request, bLog, strFailure);
}

bool CPTZControl::Send(const Request& request, bool bLog, const QString& strFailure)
{
    if (!request()) {
        const QString strError = Strativa::ClientController()->GetErrorInfo();
        Strativa::InformationMgr()->ShowLastErrorInfo(
            strError, GetCameraName(),
            strFailure.isEmpty() ? tr("controls PTZ failed.") : strFailure, m_pParent);
        return false;
    }
    if (bLog)
        WriteLog();
    return true;
}

bool CPTZControl::IsRepeatedDirectionCommand(unsigned int uCode, bool bStop, int iSpeed)
{
    // A stop or any other command ends the series, so Up, a zoom and Up again sends Up both times.
    if (bStop || !PtzCode::IsDirection(uCode)) {
        ForgetDirection();
        return false;
    }
    // Two statements, so that both values are always stored; joined by &&, a changed code would
    // leave the old speed behind. Up at speed 4 followed by Up at speed 4 is a repeat, while Up at
    // speed 5 is sent.
    const bool bSameCode = std::exchange(m_uLastDirectionCode, uCode) == uCode;
    const bool bSameSpeed = std::exchange(m_iLastDirectionSpeed, iSpeed) == iSpeed;
    return bSameCode && bSameSpeed;
}

void CPTZControl::ForgetDirection()
{
    m_uLastDirectionCode = 0;
    m_iLastDirectionSpeed = -1;
}

void CPTZControl::WriteLog() const
{
    // Uses m_pCamera unchecked, so callers must have passed MayControl or GetCamera first.
    Strativa::ClientController()->WriteLiveViewLog(ovraclient::LogType::PtzControl,
                                                   m_pCamera->GetCameraStruct());
}
