/*
 * Turns the live view controller's events, and the alarms of the camera shown, into what the cell
 * displays: marks on the state bar, message texts, tool bar entries and the layout.
 * OnUpdateLiveViewState is the centre: it finds the event's camera, acts on the code and then
 * passes the event on. The start and stop methods are counterparts, the one restoring the
 * on-screen mode and loading active alarms, the other clearing marks, texts and drawings. Events
 * arrive late through a queue, so several steps compare against the camera previewed now.
 */
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Alarm/StreamPlayWindowAlarmListener.h"
#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBar.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "Strativa/PublicClientController.h"

using namespace ovraclient;
using namespace OvraPlayWindow;
using Livora::PreviewCode;
using Strativa::ClientController;
using Strativa::CPublicClientController;
using Listener = CStreamPlayWindowAlarmListener;
using State = CStreamPlayStateBar::State;

namespace {

void ShowState(CStreamPlayStateBar& bar, State enumState, bool bOn)
{
    if (bOn)
        bar.AddState(enumState);
    else
        bar.RemoveState(enumState);
}

} // namespace

void CStreamPlayWindow::OnUpdateLiveViewState(const CLiveViewEvent& eventLiveView)
{
    if (!m_pLiveViewControllerPlugin)
        return;
    ICamera* pCamera = m_pLiveViewController->FindCamera(eventLiveView.GetCameraID());
    // A camera that can no longer be found, such as one deleted since the event was sent, is
    // treated as a stop, and the event is not passed on.
    if (!pCamera) {
        SetLiveViewStopState();
        return;
    }

    switch (const PreviewCode enumCode = eventLiveView.GetCode()) {
    case PreviewCode::Started:
        SetLiveViewStartState(*pCamera);
        break;
    case PreviewCode::Stopped:
        SetLiveViewStopState();
        break;
    case PreviewCode::RecordStarted:
    case PreviewCode::RecordStopped:
        SetRecordState();
        break;
    case PreviewCode::Reconnected:
        RestartAfterReconnect();
        break;
    case PreviewCode::StreamLost:
        ShowReconnecting(*pCamera, eventLiveView);
        // For a cloud camera the voice talk is ended along with the lost stream; for others it is
        // left alone.
        if (IsCloudCamera(*pCamera))
            StopVoiceTalkIfAny();
        break;
    case PreviewCode::ConnectFailed:
        ShowConnecting(*pCamera, eventLiveView);
        break;
    case PreviewCode::SoundOpened:
    case PreviewCode::SoundClosed:
        UpdateSoundState(enumCode == PreviewCode::SoundOpened);
        break;
    case PreviewCode::PictureSizeKnown:
        // Lays out the live picture only; ShowPlaybackPane passes the two flags in the same order.
        Layout(true, false);
        break;
    case PreviewCode::StreamEncrypted:
        // The return skips the signal at the end, so listeners do not hear of an encrypted stream
        // when ShowStreamEncrypted answers false.
        if (!ShowStreamEncrypted(*pCamera))
            return;
        break;
    case PreviewCode::VoiceTalkException:
        ShowError(tr("Voice talk exception."), eventLiveView);
        StopVoiceTalkIfAny();
        break;
    case PreviewCode::PtzException:
        ShowError(tr("PTZ Exception."), eventLiveView);
        break;
    case PreviewCode::PtzControlFailed:
        ShowError(tr("controls PTZ failed."), eventLiveView);
        break;
    case PreviewCode::CloudVoiceMessage1:
    case PreviewCode::CloudVoiceMessage2:
        // With an error code the voice state is left as it was, though the event is still passed
        // on.
        if (eventLiveView.GetErrorCode() == 0) {
            const bool bOpened = enumCode == PreviewCode::CloudVoiceMessage1;
            ClientController()->SetSkylumeVoiceMessage(
                bOpened ? CPublicClientController::SkylumeVoiceOpened
                        : CPublicClientController::SkylumeVoiceClosed,
                0);
        }
        break;
    case PreviewCode::RestartRequested:
        // The operator may have closed or changed the camera since the engine asked.
        if (pCamera == GetPreviewCamera())
            StartPreview(pCamera->GetID(), Stream::Default);
        break;
    default:
        break;
    }
    // Sent after the cell has done its own part, so a listener finds it already up to date. Codes
    // without a case of their own are passed on too.
    emit SignalUpdateLiveViewState(eventLiveView);
}

void CStreamPlayWindow::SetLiveViewStartState(ICamera& camera)
{
    // Comes first, because SetRecordState at the end would otherwise still go by the playback.
    if (IsPlaybackShown())
        GotoLiveView(false);
    m_pLiveViewEventTip->ClearText();
    SetStreamKeyWindowVisible(false);
    ShowHoverControls();
    // SetLiveViewStopState turns the updates on again once nothing is being viewed.
    SetLiveViewUpdatesEnabled(false);
    // The former camera's stop, which is handled after this start was made, has ended the mode.
    RestoreOnScreenMode();

    // OnUpdateAlarmState accepts only alarms of the camera being previewed, so one that began
    // before this camera was started here has not been marked. The active ones are fetched to make
    // up for that.
    QList<QVariant> listAlarms;
    Listener::Instance()->GetCameraActiveAlarms(&camera, listAlarms);
    for (const QVariant& alarm : qAsConst(listAlarms)) {
        const auto struAlarm = alarm.value<AlarmParam>();
        UpdateAlarmState(struAlarm.enumAlarmType, true, struAlarm.strAlarmName);
    }

    // Asked anew at each start, since it depends on the camera; the tool bar and the menu are set
    // from the same answer so that they agree.
    const bool bThermometry = m_pLiveViewController->IsSupportManualThermometry();
    m_pStateBarSupportTimeSlider->SetManualThermometryVisible(bThermometry);
    m_pLiveViewMenuMgr->SetActionVisible(LiveViewAction::ManualThermometry, bThermometry);
    m_pLiveViewMenuMgr->SetActionVisible(LiveViewAction::ManualTemperatureDisplay, bThermometry);

    UpdateDoorControls(camera);
    SetRecordState();
}

void CStreamPlayWindow::SetLiveViewStopState()
{
    m_pStateBar->RemoveAllState();
    m_pLiveViewEventTip->ClearText();
    SetStreamKeyWindowVisible(false);
    // The next camera may be running already when this stop is handled, in which case the updates
    // and an open menu are left alone.
    if (!IsLiveViewing()) {
        SetLiveViewUpdatesEnabled(true);
        // The camera may have been deleted under the open menu, and the window closed with it.
        if (QMenu* pMenu = m_pLiveViewMenuMgr->GetMenu())
            pMenu->hide();
    }
    if (IsPlaybackShown())
        GotoLiveView(true);

    SetShowRegion(false);
    ForgetPanoramicView();
    SetRuleShape(RuleShape::None);
    // The owner may have opened the link for the next camera already.
    if (m_pThermometryCamera != GetPreviewCamera())
        StopManualThermometry();
    // Ends the mode but does not touch the remembered one, which RestoreOnScreenMode can bring
    // back at the next start.
    EndOnScreenMode();
    SetDrawCallback(false);
    HideHoverControls();
    update();
}

void CStreamPlayWindow::SetRecordState()
{
    using Type = CLiveViewController::RecordType;
    static const QMap<Type, State> states = {
        {Type::Motion, State::MotionRecord},
        {Type::Alarm, State::AlarmRecord},
        {Type::Event, State::EventRecord},
        {Type::Manual, State::ManualRecord},
    };

    Type enumType = m_pLiveViewController->GetRecordType();
    // While a playback is in front, the controller's live recording is not shown: clipping counts
    // as a manual recording, and otherwise there is none.
    if (IsPlaybackShown())
        enumType = IsPlaybackClips() ? Type::Manual : Type::None;
    // A type that is neither None nor in the map is shown as a scheduled recording.
    ShowState(*m_pStateBar, states.value(enumType, State::ScheduleRecord), enumType != Type::None);
}

void CStreamPlayWindow::OnUpdateAlarmState(const StrGUID& guidAlarmChannel,
                                           const std::string& strAlarmPID,
                                           Alarm::AlarmType enumAlarmType, bool bStart,
                                           const QString& strAlarmName)
{
    const ICamera* pCamera = GetPreviewCamera();
    // Both the GUID and the plugin ID have to match. An empty GUID is refused beforehand, since it
    // would equal that of a camera that has none.
    if (IsUsable(pCamera) && !guidAlarmChannel.empty() && guidAlarmChannel == pCamera->GetGUID()
        && strAlarmPID == pCamera->GetPluginID()) {
        UpdateAlarmState(enumAlarmType, bStart, strAlarmName);
    }
}

// Alarm types that the listener does not assign to play windows are dropped, at their end as at
// their start. The name matters only when an alarm is added; removal goes by type alone.
void CStreamPlayWindow::UpdateAlarmState(Alarm::AlarmType enumType, bool bStart,
                                         const QString& strName)
{
    if (!Listener::IsPlayWindowAlarmType(enumType))
        return;
    if (bStart)
        m_pStateBar->AddAlarm(enumType, strName);
    else
        m_pStateBar->RemoveAlarm(enumType);
}

// One mark serves both surfaces, so OnPlaybackSoundOpened calls this only while the playback is
// shown.
void CStreamPlayWindow::UpdateSoundState(bool bOpen)
{
    ShowState(*m_pStateBar, State::Sound, bOpen);
}

void CStreamPlayWindow::OnUpdateVoiceTalkState(bool bTalk)
{
    ShowState(*m_pStateBar, State::Talk, bTalk);
}

// Acts on the camera previewed now, which need not be the one whose event led here, and calls
// StopVoiceTalk only when a talk is reported for it.
void CStreamPlayWindow::StopVoiceTalkIfAny()
{
    ICamera* pCamera = GetPreviewCamera();
    if (ClientController()->IsCameraVoiceTalk(pCamera, true))
        ClientController()->StopVoiceTalk(pCamera, GetSkylumeSession(), this);
}
