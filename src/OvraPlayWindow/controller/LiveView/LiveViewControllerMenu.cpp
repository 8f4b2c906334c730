#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"

#include "Featrin/ChannelAbilities.h"
#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"
#include "Sarnic/Error.h"
#include "Strativa/PublicClientController.h"

using namespace ovraclient;
using namespace OvraPlayWindow;
using Strativa::ClientController;
using Action = LiveViewAction;

namespace {

/// What any running preview offers, before the camera's kind takes some of it away.
const QList<Action> PreviewActions = {Action::Preview,
                                      Action::Snapshot,
                                      Action::CustomSnapshot,
                                      Action::PrintSnapshot,
                                      Action::EmailSnapshot,
                                      Action::Record,
                                      Action::WindowPtz,
                                      Action::EZoom,
                                      Action::Track,
                                      Action::Playback,
                                      Action::Sound,
                                      Action::CameraState,
                                      Action::Config,
                                      Action::SyncTime,
                                      Action::ManualThermometry,
                                      Action::TemperatureDisplay};

void SetEnabled(CLiveViewMenuMgr& menu, const QList<Action>& listActions, bool bEnabled)
{
    for (Action enumAction : listActions)
        menu.SetActionEnabled(enumAction, bEnabled);
}

bool IsTrackSupported(const ICamera& camera)
{
    using Featrin::EventAbility;

    EventAbility ability;
    const int iChannel = camera.GetChannelNo();
    if (EventAbility::GetTrackAbility(ability.struTrack, camera.GetPluginID(),
                                      camera.GetDeviceGUID(), iChannel)) {
        return ability.struTrack.bSupport;
    }
    unsigned int uError = 0;
    if (EventAbility::GetEventAbility(ability, uError, camera.GetLoginID(), iChannel)
        || uError == Sarnic::Error::NotSupported) {
        EventAbility::SaveTrackAbility(ability.struTrack, camera.GetPluginID(),
                                       camera.GetDeviceGUID(), iChannel);
    }
    return ability.struTrack.bSupport;
}

} // namespace

void CLiveViewController::DisableIdleActions()
{
    SetEnabled(*m_pMenu,
               {Action::Snapshot, Action::PrintSnapshot, Action::EmailSnapshot, Action::Record,
                Action::WindowPtz, Action::Track, Action::Talk, Action::IPTalk, Action::Sound,
                Action::CameraState, Action::Config, Action::VcaConfig, Action::SyncTime,
                Action::Playback, Action::TemperatureDisplay, Action::ManualThermometry},
               false);
}

void CLiveViewController::HandlePreviewStarted(ICamera* pCamera)
{
    // A cycle changes the camera without `StartPreview`.
    if (pCamera && IsCycle())
        m_bEagleEye = pCamera->GetDeviceClass() == DeviceClass::EagleEye;
    if (!m_pMenu)
        return;

    SetEnabled(*m_pMenu, PreviewActions, true);
    m_pMenu->SetActionEnabled(Action::VcaConfig, false);
    m_pMenu->SetTemperatureDisplayState(false);
    m_pMenu->SetManualTemperatureDisplayState(true);
    if (IsOpenSound())
        m_pMenu->SetSoundState(true);
    if (pCamera) {
        UpdateDeviceActions(*pCamera);
        UpdateCameraStateActions(*pCamera);
    }
    UpdateRecordAction();
}

void CLiveViewController::UpdateDeviceActions(const ICamera& camera)
{
    const bool bCloud = IsCloudCamera(camera);
    const bool bTalk = bCloud ? camera.IsSupportCloudTalk() : GetTalkChannelCount(&camera) > 0;
    const bool bIPTalk = bTalk && !bCloud && camera.GetCameraKind() != CameraKind::Analog
                         && camera.IsSupportIPTalk() && !ClientController()->IsZeroChannel(&camera);

    m_pMenu->SetActionVisible(Action::Talk, bTalk);
    m_pMenu->SetActionEnabled(Action::Talk, bTalk);
    m_pMenu->SetTalkState(ClientController()->IsCameraVoiceTalk(&camera, true));
    m_pMenu->SetActionVisible(Action::IPTalk, bIPTalk);
    m_pMenu->SetActionEnabled(Action::IPTalk, bIPTalk);
    m_pMenu->SetIPTalkState(ClientController()->IsCameraVoiceTalk(&camera, false));

    for (Action enumAction : {Action::SyncTime, Action::UnlockDoor, Action::CameraState})
        m_pMenu->SetActionVisible(enumAction, !bCloud);
    m_pMenu->SetActionVisible(Action::LockMenu, false);
    m_pMenu->SetActionVisible(Action::Track, true);
    m_pMenu->SetActionVisible(Action::Config, true);
}

void CLiveViewController::UpdateCameraStateActions(const ICamera& camera)
{
    const bool bZeroChannel = ClientController()->IsZeroChannel(&camera);
    const bool bTranscoded = camera.GetTranscoderID() != InvalidID;
    if (bZeroChannel && bTranscoded)
        return;

    SetEnabled(*m_pMenu, {Action::EZoom, Action::SyncTime, Action::Talk}, !bTranscoded);
    SetEnabled(*m_pMenu, {Action::Track, Action::Sound, Action::CameraState}, !bZeroChannel);
    SetEnabled(*m_pMenu, {Action::WindowPtz, Action::Playback}, !bZeroChannel && !bTranscoded);
    m_pMenu->SetCameraStateText(bTranscoded ? tr("Transcoder State") : tr("Camera State"));
}

void CLiveViewController::HandlePreviewStopped(ICamera* pCamera)
{
    if (m_pMenu) {
        SetEnabled(*m_pMenu, PreviewActions, false);
        SetEnabled(*m_pMenu, {Action::Talk, Action::IPTalk, Action::VcaConfig}, false);
        m_pPreview->CloseShowRegion();
        m_pMenu->SetTemperatureDisplayState(false);
        m_pMenu->SetRecordingState(false);
        m_pMenu->SetTalkState(false);
        m_pMenu->SetWindowPTZControlState(false);
        m_pMenu->SetEZoomState(false);
        m_pMenu->SetSoundState(false);
        m_pMenu->SetManualThermometryType(CLiveViewMenuMgr::ManualThermomrtryActionType::None);
        m_pMenu->SetManualTemperatureDisplayState(true);
    }
    StopTalk(pCamera);
}

void CLiveViewController::UpdateRecordAction()
{
    if (m_pMenu && IsPreview())
        m_pMenu->SetRecordingState(IsRecord());
}

void CLiveViewController::ShowTrackState(int iState)
{
    using Client = Strativa::CPublicClientController;
    if (m_pMenu && iState != Client::TrackUnknown)
        m_pMenu->SetTrackState(iState == Client::TrackOff);
}

void CLiveViewController::OnMenuShow()
{
    const ICamera* pCamera = GetPreviewCamera();
    if (!pCamera)
        return;
    const bool bTrack = IsTrackSupported(*pCamera);
    m_pMenu->SetActionVisible(Action::Track, bTrack);
    if (bTrack)
        ShowTrackState(GetTrackEnable());
    m_pMenu->SetActionVisible(Action::PanoramicView, m_bEagleEye);
}

void CLiveViewController::OnUpdateVoiceTalkState(ID idCamera, bool bTalk)
{
    ShowTalkState(idCamera, bTalk, false);
}

void CLiveViewController::OnUpdateIPVoiceTalkState(ID idCamera, bool bTalk)
{
    ShowTalkState(idCamera, false, bTalk);
}

void CLiveViewController::ShowTalkState(ID idCamera, bool bDeviceTalk, bool bIPTalk)
{
    const ICamera* pCamera = GetPreviewCamera();
    if (!IsUsable(pCamera) || pCamera->GetID() != idCamera)
        return;
    if (m_pMenu) {
        m_pMenu->SetTalkState(bDeviceTalk);
        m_pMenu->SetIPTalkState(bIPTalk);
    }
    emit SignalUpdateVoiceTalkState(bDeviceTalk || bIPTalk);
}
