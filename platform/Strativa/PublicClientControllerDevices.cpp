// What the client itself asks of devices: the clock, tracking and voice talk.
#include "Strativa/PublicClientController.h"

#include "Fundix/Journal.h"
#include "Sarnic/Device.h"
#include "Sarnic/PtzUnit.h"
#include "Sarnic/SarnicSDK.h"
#include "Sarnic/Time.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientControllerState.h"
#include "Tesselkit/Text.h"
#include "ovraclient/Camera.h"

using namespace ovraclient;

namespace Strativa {

namespace {

// Takes a reference, so callers let IsUsable accept the camera before they come here.
Sarnic::DeviceAddress GetAddress(const ICamera& camera)
{
    return {camera.GetLoginID(), camera.GetDeviceGUID()};
}

QString GetName(const ICamera& camera)
{
    return Tesselkit::ConvertToUnicode(camera.GetName());
}

void WriteTalk(const char* pCommand, ID idCamera, bool bDeviceTalk)
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Client, {{"command", pCommand},
                                                           {"camera", static_cast<int>(idCamera)},
                                                           {"deviceTalk", bDeviceTalk}});
}

} // namespace

bool CPublicClientController::CheckCameraTime(ICamera* pCamera, QWidget* pParent)
{
    if (!IsUsable(pCamera))
        return false;
    const bool bSet = Sarnic::CallDevice(GetAddress(*pCamera), [](Sarnic::IDevice& device) {
        // The clock is read inside the call, so time spent before the device is at hand does not
        // make the value late.
        return device.SetTime(Sarnic::ToDeviceTime(QDateTime::currentDateTime()));
    });
    if (bSet)
        InformationMgr()->ShowInformationAtScreenRightBottom(
            tr("The time of %1 was synchronized.").arg(GetName(*pCamera)), pParent);
    else
        InformationMgr()->ShowLastErrorInfo(GetErrorInfo(), GetName(*pCamera),
                                            tr("Synchronizing the time failed."), pParent);
    return bSet;
}

CPublicClientController::TrackState CPublicClientController::GetTrackEnable(ICamera* pCamera,
                                                                            QWidget*)
{
    // Counts only when the call below succeeds; a failed read answers TrackUnknown, not TrackOff.
    bool bOn = false;
    const auto read = [&](Sarnic::IPtzUnit& unit) {
        return unit.GetSwitch(Sarnic::PtzSwitch::Tracking, bOn);
    };
    if (!IsUsable(pCamera)
        || !Sarnic::CallPtzUnit(GetAddress(*pCamera), pCamera->GetChannelNo(), read))
        return TrackUnknown;
    return bOn ? TrackOn : TrackOff;
}

// Reads the state, then sets its opposite: TrackOff sends true and answers TrackOn, TrackOn sends
// false and answers TrackOff. The answer is derived from the state read before, not read back from
// the device.
CPublicClientController::TrackState CPublicClientController::TrackEnable(ICamera* pCamera,
                                                                         QWidget* pParent)
{
    // A missing right has already been reported by the check, so no second message follows.
    if (!IsUsable(pCamera)
        || !CheckCameraOperRight(Right::Ptz, pCamera->GetID(), pCamera->GetName(), pParent,
                                 ShowNoPrivilegeWay::Message))
        return TrackUnknown;

    const TrackState enumState = GetTrackEnable(pCamera, pParent);
    const auto toggle = [&](Sarnic::IPtzUnit& unit) {
        return unit.SetSwitch(Sarnic::PtzSwitch::Tracking, enumState == TrackOff);
    };
    // An unknown state must not reach toggle, which would take it for "on" and switch the tracking
    // off. A failed read therefore ends in the same message as a failed switch.
    if (enumState != TrackUnknown
        && Sarnic::CallPtzUnit(GetAddress(*pCamera), pCamera->GetChannelNo(), toggle))
        return enumState == TrackOff ? TrackOn : TrackOff;
    InformationMgr()->ShowLastErrorInfo(GetErrorInfo(), GetName(*pCamera),
                                        tr("Switching the tracking failed."), pParent);
    return TrackUnknown;
}

bool CPublicClientController::StartVoiceTalk(ICamera* pCamera, QWidget* pParent, const std::string&,
                                             bool bDeviceTalk)
{
    if (!IsUsable(pCamera))
        return false;
    // A talk through the device uses no camera channel but the voice channel chosen earlier; a
    // talk with the camera uses its own channel and talk channel 1. With voice channel 2 and a
    // camera on channel 5, that gives StartTalk(NoChannel, 2) or StartTalk(5, 1).
    const int iChannel = bDeviceTalk ? Sarnic::NoChannel : pCamera->GetChannelNo();
    const int iTalkChannel = bDeviceTalk ? static_cast<int>(m_pState->uVoiceChannel) : 1;
    const auto start = [&](Sarnic::IDevice& device) {
        return device.StartTalk(iChannel, iTalkChannel);
    };
    // Asked first, so that a refusal leaves a running talk alone.
    if (!Sarnic::CallDevice(GetAddress(*pCamera), start)) {
        InformationMgr()->ShowLastErrorInfo(GetErrorInfo(), GetName(*pCamera),
                                            tr("Starting voice talk failed."), pParent);
        return false;
    }
    // Must come before the fields below change: it announces the end of the former talk with that
    // talk's camera id and bDeviceTalk. Starting again on the same camera thus announces false and
    // then true.
    EndVoiceTalk();
    m_pState->idTalkCamera = pCamera->GetID();
    m_pState->bDeviceTalk = bDeviceTalk;
    m_pState->bCloudTalk = pCamera->GetDeviceType() == DeviceType::Cloud;
    AnnounceVoiceTalk(pCamera->GetID(), true);
    return true;
}

void CPublicClientController::StopVoiceTalk(ICamera* pCamera, const std::string&, QWidget*)
{
    // A request for a camera other than the talking one is ignored, so it cannot end someone
    // else's talk.
    if (IsUsable(pCamera) && pCamera->GetID() == m_pState->idTalkCamera)
        EndVoiceTalk();
}

bool CPublicClientController::IsCameraVoiceTalk(const ICamera* pCamera, bool bDeviceTalk) const
{
    // The way of talking has to match as well: a talk through the device does not count as one
    // straight to the same camera.
    return IsUsable(pCamera) && pCamera->GetID() == m_pState->idTalkCamera
           && bDeviceTalk == m_pState->bDeviceTalk;
}

bool CPublicClientController::IsVoiceTalk() const
{
    // InvalidID in idTalkCamera is the mark for "no talk".
    return m_pState->idTalkCamera != InvalidID;
}

void CPublicClientController::SetVoiceChannel(unsigned int uChannel)
{
    // Read when the next talk through a device starts; a running talk keeps its channel.
    m_pState->uVoiceChannel = uChannel;
}

void CPublicClientController::SetSkylumeVoiceMessage(int iKind, int iErrorCode)
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Client,
                           {{"command", "cloud-voice"}, {"message", iKind}, {"error", iErrorCode}});
    // Only a cloud talk reacts. SkylumeVoiceOpened with error 0 changes nothing, while any other
    // error code ends the talk, whatever the message.
    if (m_pState->bCloudTalk && (iKind == SkylumeVoiceClosed || iErrorCode != 0))
        EndVoiceTalk();
}

void CPublicClientController::EndVoiceTalk()
{
    if (IsVoiceTalk())
        AnnounceVoiceTalk(std::exchange(m_pState->idTalkCamera, InvalidID), false);
}

void CPublicClientController::AnnounceVoiceTalk(ID idCamera, bool bTalk)
{
    // Reads bDeviceTalk from the state for both the record and the choice of signal, so it must
    // still describe the talk being announced.
    WriteTalk(bTalk ? "talk-started" : "talk-stopped", idCamera, m_pState->bDeviceTalk);
    if (m_pState->bDeviceTalk)
        emit SignalCameraVoiceTalkStateChanged(idCamera, bTalk);
    else
        emit SignalIPCameraVoiceTalkStateChanged(idCamera, bTalk);
}

} // namespace Strativa
