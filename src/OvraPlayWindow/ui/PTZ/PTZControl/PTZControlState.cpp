// What the device and the client know of the camera's PTZ unit.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControl.h"

#include "Fundix/Log.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"
#include "ovraclient/Camera.h"

using ovraclient::IPtzState;
using ovraclient::ShowNoPrivilegeWay;

namespace {

// Also the answer of the status methods here when there is no usable camera or, for deicing, no
// right to change it.
constexpr int Unknown = Livora::CPTZCtrlStream::StatusUnknown;

} // namespace

bool CPTZControl::GetPresetName(SARNIC_PRESET_NAME* pRecords, int iCount)
{
    // The camera is checked first, so the stream is not asked without one. A successful read is
    // written to the operation log, unlike the other queries here.
    if (!GetCamera() || !m_ptz.GetPresetName(pRecords, iCount))
        return false;
    WriteLog();
    return true;
}

bool CPTZControl::GetPTZPatrol(long lRoute, SARNIC_PATROL_ROUTE& struRoute, int iFlag)
{
    if (!GetCamera())
        return false;
    // These two device types are not asked for patrols; the caller gets false and nothing is
    // logged.
    const int iType = m_pCamera->GetDeviceType();
    if (iType == ovraclient::DeviceType::StreamServer || iType == ovraclient::DeviceType::Cloud)
        return false;
    if (m_ptz.GetCruise(struRoute, lRoute, iFlag))
        return true;

    // The error goes to the program's log and not to the operator. It is fetched straight after
    // the failed call, before another request can replace it.
    const QString strError = Strativa::ClientController()->GetErrorInfo();
    FUNDIX_LOG_ERROR("PTZ", "Failed to get patrol information.Camera Name is "
                                + m_pCamera->GetName() + ". Error Info is "
                                + Tesselkit::ConvertFromUnicode(strError));
    return false;
}

int CPTZControl::GetLinkageStatus()
{
    return GetCamera() ? m_ptz.GetLinkageStatus() : Unknown;
}

bool CPTZControl::SetLinkageStatus(bool bOn)
{
    // Silent, so a missing right looks to the caller just like a refusal by the device.
    return MayControl(ShowNoPrivilegeWay::Silent) && m_ptz.SetLinkageStatus(bOn);
}

int CPTZControl::GetManualDeicingStatus()
{
    return GetCamera() ? m_ptz.GetManualDeicingStatus() : Unknown;
}

int CPTZControl::SetManualDeicingStatus(bool bOn)
{
    // Unknown here means that nothing was sent; otherwise the stream's own result is passed on, so
    // the answer must not be read as a bool.
    return MayControl(ShowNoPrivilegeWay::Silent) ? m_ptz.SetManualDeicingStatus(bOn) : Unknown;
}

bool CPTZControl::GetManualFaceSnap()
{
    return GetCamera() && m_ptz.GetManualFaceSnap();
}

bool CPTZControl::IsAutoPanOn() const
{
    // This getter and its neighbours differ just in the member they name; ReadState does the
    // camera and null checks for all of them.
    return ReadState(&IPtzState::IsAutoPanOn);
}

bool CPTZControl::IsLightOn() const
{
    return ReadState(&IPtzState::IsLightOn);
}

bool CPTZControl::IsWiperOn() const
{
    return ReadState(&IPtzState::IsWiperOn);
}

bool CPTZControl::IsPatternRecording() const
{
    return ReadState(&IPtzState::IsPatternRecording);
}

bool CPTZControl::IsPatternRunning() const
{
    return ReadState(&IPtzState::IsPatternRunning);
}

bool CPTZControl::IsPatrolRunning() const
{
    return ReadState(&IPtzState::IsPatrolRunning);
}

// The speed is ignored. Like the other state setters, this changes the client's record and sends
// no command, so the caller has to send that separately.
bool CPTZControl::SetAutoPanState(bool bOn, int)
{
    return WriteState(&IPtzState::SetAutoPanOn, bOn);
}

void CPTZControl::SetLightState(bool bOn)
{
    WriteState(&IPtzState::SetLightOn, bOn);
}

void CPTZControl::SetWiperState(bool bOn)
{
    WriteState(&IPtzState::SetWiperOn, bOn);
}

void CPTZControl::SetPatternRecordingState(bool bRecording)
{
    WriteState(&IPtzState::SetPatternRecording, bRecording);
}

void CPTZControl::SetPatternRunningState(bool bRunning)
{
    WriteState(&IPtzState::SetPatternRunning, bRunning);
}

void CPTZControl::SetPatrolRunningState(bool bRunning)
{
    WriteState(&IPtzState::SetPatrolRunning, bRunning);
}

QString CPTZControl::GetCameraPresetName(int iPreset) const
{
    const IPtzState* pState = GetState();
    // Without a state the result is a null string, which isEmpty() does not tell apart from a
    // preset without a name.
    return pState ? Tesselkit::ConvertToUnicode(pState->GetPresetName(iPreset)) : QString();
}

bool CPTZControl::SetCameraPresetName(const QString& strName, int iPreset)
{
    IPtzState* pState = GetState();
    if (pState)
        pState->SetPresetName(Tesselkit::ConvertFromUnicode(strName), iPreset);
    // Tells whether there was a state to write to, not whether the camera took the name;
    // SetPresetName of the command part is what sends names to the device.
    return pState != nullptr;
}

IPtzState* CPTZControl::GetState() const
{
    // Null without a usable camera, and whatever the camera returns otherwise, so callers test the
    // pointer before using it.
    return GetCamera() ? m_pCamera->GetPtzState() : nullptr;
}

bool CPTZControl::ReadState(bool (IPtzState::*isOn)() const) const
{
    const IPtzState* pState = GetState();
    // False means either off or no state at all; callers cannot tell the two apart.
    return pState && (pState->*isOn)();
}

bool CPTZControl::WriteState(void (IPtzState::*set)(bool), bool bOn)
{
    // The light, wiper, pattern and patrol setters drop the result, so without a state their
    // change is lost silently.
    IPtzState* pState = GetState();
    if (pState)
        (pState->*set)(bOn);
    return pState != nullptr;
}
