// Auto pan, the strip of auxiliary functions, and the rectangles drawn on the video.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "Fundix/Error.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"

using namespace Sarnic;

void CPTZControlWnd::OnAutoTurn()
{
    if (m_bFishEye) {
        emit SignalPTZAutoScanClicked(GetSpeed());
    } else if (IsOperable()) {
        ToggleAutoPan(m_strCloudSession);
        emit SignalPTZAutoScanClicked(0);
    }
}

void CPTZControlWnd::OnClickBtn3D()
{
    if (RefuseCloudCamera())
        return;
    Set3DPositionState(IsOperable() && !m_b3DPosition);
    emit SignalOpen3DPos(m_b3DPosition);
}

void CPTZControlWnd::OnClickManualTrack()
{
    if (RefuseCloudCamera())
        return;
    SetManualTrackState(IsOperable() && !m_bManualTrack);
    emit SignalOpenManualTrack(m_bManualTrack);
}

void CPTZControlWnd::ClickBtnOneKeyFocus()
{
    m_control.FocusOnePush();
}

void CPTZControlWnd::ClickBtnResetPosition()
{
    m_control.ResetLens();
}

void CPTZControlWnd::OnClickBtnLight()
{
    ToggleLight(m_strCloudSession);
}

void CPTZControlWnd::OnClickBtnWiper()
{
    ToggleWiper(m_strCloudSession);
}

void CPTZControlWnd::OnClickBtnMenu()
{
    if (!m_control.OpenOsdMenu())
        return;
    if (m_control.IsPatternRunning())
        OnStopRunPattern();
    if (m_control.IsPatrolRunning())
        OnClickBtnPatrolStop();
}

void CPTZControlWnd::OnClickBtnCurise()
{
    if (!IsOperable())
        return;
    m_bOneTouchPatrol = !m_bOneTouchPatrol;
    m_control.OneTouchCurise(m_bOneTouchPatrol);
}

void CPTZControlWnd::OnClickBtnLightHouse()
{
    if (!IsOperable())
        return;
    m_bOneTouchPark = !m_bOneTouchPark;
    m_control.OneTouchLightHouse(m_bOneTouchPark);
}

void CPTZControlWnd::OnClickBtnDeicing()
{
    if (!RefuseCloudCamera() && IsOperable())
        ToggleDeicing();
}

void CPTZControlWnd::OnClickBtnManualFaceSnap()
{
    const bool bOn = !m_bManualFaceSnap;
    if (m_control.SetManualFaceSnap(bOn)) {
        m_bManualFaceSnap = bOn;
        emit SignalOpen3DPos(bOn);
    }
    UpdateFaceSnapButton();
}

bool CPTZControlWnd::ToggleAutoPan(const std::string& strSession)
{
    const bool bIsOn = m_control.IsAutoPanOn();
    if (m_bEagleEye) {
        // The device hears nothing of this, so a direction dragged from on the video would go on.
        m_control.StopStartedMoves();
        emit SignalEagleAutoScanClicked(bIsOn ? 0 : GetSpeed());
    } else {
        if (!bIsOn)
            StopRunningPtzActions(RunningPattern | RunningPatrol);
        if (!SendToggle(PtzCode::AutoPan, bIsOn, strSession))
            return false;
    }
    m_control.SetAutoPanState(!bIsOn, GetSpeed());
    SyncPtzStateAcrossWindows(SyncKind::AutoPan);
    return true;
}

bool CPTZControlWnd::ToggleLight(const std::string& strSession)
{
    const bool bIsOn = m_control.IsLightOn();
    if (!SendToggle(PtzCode::Light, bIsOn, strSession))
        return false;
    m_control.SetLightState(!bIsOn);
    SyncPtzStateAcrossWindows(SyncKind::Light);
    return true;
}

bool CPTZControlWnd::ToggleWiper(const std::string& strSession)
{
    const bool bIsOn = m_control.IsWiperOn();
    if (!SendToggle(PtzCode::Wiper, bIsOn, strSession))
        return false;
    m_control.SetWiperState(!bIsOn);
    SyncPtzStateAcrossWindows(SyncKind::Wiper);
    return true;
}

bool CPTZControlWnd::SendToggle(int iCode, bool bIsOn, const std::string& strSession)
{
    return m_control.SendPtzCommand(iCode, bIsOn ? CPTZControl::Stop : CPTZControl::Start,
                                    GetSpeed(), strSession);
}

bool CPTZControlWnd::ToggleDeicing()
{
    if (GetPtzCamera() && !m_control.MayControl(ovraclient::ShowNoPrivilegeWay::Message))
        return false;
    const bool bIsOn = m_control.GetManualDeicingStatus() == Livora::CPTZCtrlStream::StatusOn;
    if (!bIsOn
        && !Confirm(tr("Sure to enable manual de-icing heater? Note: Plesase enable manual "
                       "de-icing heater in low temperature environment (Temperature <0%1), or the "
                       "device may be overheated.")
                        .arg(tr("degreeC"))))
        return false;

    const Result result = m_control.SetManualDeicingStatus(!bIsOn);
    if (result == Error::None) {
        SyncPtzStateAcrossWindows(SyncKind::Deicing);
        return true;
    }

    const auto inform = [this](const QString& strText) {
        Strativa::InformationMgr()->ShowMessageInfo(tr("Information"), strText, this);
    };
    const QString strFailed = tr("Failed to enable manual de-icing heater.");
    if (result == Error::DeicingPowerTooLow && bIsOn)
        inform(tr("The de-icing heater is only supported under POE+, 24VAC, or 12VDC power "
                  "supply."));
    else if (result == Error::DeicingPowerTooLow)
        inform(tr("Manual de-icing heater is not supported, switch POE mode to POE+, 24VAC, or "
                  "12VDC power supply mode."));
    else if (bIsOn)
        ShowControlError(Fundix::Error::Module::DeviceSdk, static_cast<int>(result));
    else if (result == Error::DeicingFailed)
        inform(strFailed);
    else
        Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(
            strFailed + Strativa::ClientController()->GetErrorInfo(), this);
    return false;
}

bool CPTZControlWnd::RefuseCloudCamera()
{
    if (m_bCloudCamera)
        ShowControlError(Fundix::Error::Module::CloudPtz,
                         Fundix::Error::CloudPtzCode::NotSupported);
    return m_bCloudCamera;
}

bool CPTZControlWnd::Position3D(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    StopRunningPtzActions(AllRunning);
    const SARNIC_POINT_FRAME struFrame{iXStart, iYStart, iXEnd, iYEnd, 0};
    return m_control.SelZoomIn(&struFrame);
}

bool CPTZControlWnd::Control3DPtz(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop)
{
    const ovraclient::ICamera* pCamera = GetPtzCamera();
    if (!pCamera || pCamera->GetLoginID() == ovraclient::NoLogin
        || !PtzAbility::Supports3DControl(*pCamera) || !pStep || bStop)
        return false;
    StopRunningPtzActions(AllRunning);
    return m_control.Control3D(pStep, false);
}

bool CPTZControlWnd::ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    return m_control.ManualTrack(fStartX, fStartY, fEndX, fEndY, iType);
}

int CPTZControlWnd::GetLinkageStatus()
{
    return m_control.GetLinkageStatus();
}

bool CPTZControlWnd::SetLinkageStatus(bool bOn)
{
    return m_control.SetLinkageStatus(bOn);
}
