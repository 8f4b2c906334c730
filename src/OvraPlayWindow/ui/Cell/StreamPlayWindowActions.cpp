/*
 * Turns the operator's menu choices and the close button into calls on the cell, its controller or
 * its owner. Before a live menu opens, its items are brought in line with the previewed camera. A
 * chosen item then goes through one dispatcher: a switch handles items that need arguments,
 * toggling or a check, and two tables cover on-screen modes and plain parameterless operations.
 * Configuration and similar items are only announced, as signals that carry the camera's ID.
 */
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/WarningExDlg.h"

using namespace OvraPlayWindow;
using Action = LiveViewAction;
using Cell = CStreamPlayWindow;

namespace {

// Locks count from zero, so the items UnlockDoor and Lock1 both mean lock 0, and Lock2 means lock
// 1.
constexpr uint FirstLock = 0;
constexpr uint SecondLock = 1;

} // namespace

void CStreamPlayWindow::OnShowMenu(const QPoint& ptShow)
{
    // No menu opens while the stream key window is showing.
    if (!IsStreamKeyWindowHidden())
        return;
    if (IsPlaybackShown()) {
        m_pPlaybackMenuManager->ShowMenu(mapToGlobal(ptShow));
        return;
    }
    // Also false while the stream is being reconnected, so the live menu stays closed until the
    // video is back.
    if (!IsPreview())
        return;

    // Refreshed at each opening, since the cell may show another camera than when the menu was
    // last used.
    UpdateMenuPtzState();
    UpdateVoiceChannelMenu();
    UpdateConfigSubMenu();
    m_pLiveViewMenuMgr->ShowMenu(mapToGlobal(ptShow));
}

void CStreamPlayWindow::UpdateMenuPtzState()
{
    m_pLiveViewMenuMgr->SetActionVisible(Action::FishEyeExpansion, true);
    m_pLiveViewMenuMgr->SetActionVisible(Action::BallLinkage, true);
    // Comes last, so that the lines above cannot override what it decides about ball linkage.
    UpdateBallLinkageState();
}

void CStreamPlayWindow::UpdateVoiceChannelMenu()
{
    m_pLiveViewMenuMgr->SetVoiceChannelCount(GetTalkChannelCount(GetPreviewCamera()));
}

void CStreamPlayWindow::UpdateConfigSubMenu()
{
    if (const auto* pDevice = FindVelquinDevice(GetPreviewCamera()))
        m_pLiveViewMenuMgr->SetConfigSubMenu(pDevice->GetCapability().bConfigSubMenu);
}

void CStreamPlayWindow::OnLiveViewActionTriggered(LiveViewAction enumActionType, int iRelayTime,
                                                  uint iVoiceChannel)
{
    static const QMap<Action, Mode> modes = {
        {Action::WindowPtz, Mode::WindowPtz},
        {Action::EZoom, Mode::EZoom},
        {Action::BallLinkage, Mode::BallLinkage},
    };
    // A new item that needs no argument and no condition belongs here; one that does needs its own
    // case in the switch.
    static const QMap<Action, void (Cell::*)()> operations = {
        {Action::CameraState, &Cell::ShowStreamState},
        {Action::Config, &Cell::ShowStreamConfig},
        {Action::VcaConfig, &Cell::ShowStreamVCAConfig},
        {Action::BasicConfig, &Cell::ShowProxyWebConfig},
        {Action::AdvancedConfig, &Cell::ShowMoreRemConfig},
        {Action::FishEyeExpansion, &Cell::ShowFishEyeWnd},
        {Action::SyncTime, &Cell::SyncDeviceTime},
        {Action::ManualTemperatureDisplay, &Cell::ToggleManualTemperatureDisplay},
        {Action::LinkageAccessPoint, &Cell::ConfigureLinkageAccessPoint},
    };

    // An item that the owner left out of the menu is ignored. This keeps Playback, for one, from
    // running in a cell that was built without a playback pane.
    if (!m_pLiveViewMenuMgr->GetAction(enumActionType))
        return;

    // Some of these run a dialog or tell the owner, after which the cell may be gone.
    switch (enumActionType) {
    case Action::Preview:
        StopPreviewAndReset();
        emit SignalPlayClosedByBtn();
        break;
    case Action::Snapshot:
    case Action::CustomSnapshot:
        // Only these two snapshots are redirected in fish-eye mode; printing and mailing still go
        // to the controller.
        if (m_bFishEyeMode)
            emit SignalFishEyeSoftSnapshot();
        else if (enumActionType == Action::Snapshot)
            Snapshot();
        else
            CustomSnapshot();
        break;
    case Action::PrintSnapshot:
        PrintSnapshot();
        break;
    case Action::EmailSnapshot:
        EMailSnapshot();
        break;
    case Action::Record:
        // The controller's state decides the direction, not the tick in the menu, so a recording
        // started elsewhere is stopped here too.
        if (IsRecording())
            StopRecord();
        else
            StartRecord();
        break;
    case Action::Track:
        m_pLiveViewController->TrackEnable();
        break;
    case Action::Playback:
        // The menu gives a positive number of seconds, while the member counts from the reference
        // time and is never positive: 300 becomes -300, five minutes earlier. It must be set
        // first, as GotoRelayPlayback takes no argument.
        m_iRelayTime = -iRelayTime;
        GotoRelayPlayback();
        break;
    case Action::Talk:
        // The channel is static in the controller and StartVoiceTalk does not take one, so it has
        // to be chosen before the talk begins.
        CLiveViewController::SetVoiceChannel(iVoiceChannel);
        StartVoiceTalk();
        break;
    case Action::IPTalk:
        m_pLiveViewController->VoiceTalk(false);
        break;
    case Action::Sound:
        if (IsLiveSoundOpen())
            CloseSound();
        else
            OpenSound();
        break;
    case Action::UnlockDoor:
    case Action::Lock1:
        UnlockDoor(FirstLock);
        break;
    case Action::Lock2:
        UnlockDoor(SecondLock);
        break;
    case Action::PanoramicView:
        if (CheckFishEyeAndEagle())
            TogglePanoramicView();
        break;
    case Action::TemperatureDisplay:
        SetShowRegion(!m_bShowRegionOpen);
        break;
    default:
        // An action found in neither table does nothing.
        if (modes.contains(enumActionType))
            ToggleOnScreenMode(modes[enumActionType]);
        else if (operations.contains(enumActionType))
            (this->*operations[enumActionType])();
        break;
    }
}

void CStreamPlayWindow::OnLiveViewCheckActionTriggered(
    CLiveViewMenuMgr::CheckActionType enumCheckActionType, bool bChecked)
{
    using Check = CLiveViewMenuMgr::CheckActionType;
    namespace FireInfo = Sonavi::FireInfo;
    static const QMap<Check, int> kinds = {
        {Check::FireRegion, FireInfo::Frame},
        {Check::MaxTemperatureInfo, FireInfo::MaxTemperature},
        {Check::MaxTemperatureRegion, FireInfo::Distance},
        {Check::FireTarget, FireInfo::Target},
    };
    // Changes just the kind that was ticked or unticked; the next StartPreview switches all kinds
    // on again. A check action outside the table passes None.
    m_pLiveViewController->SetFirePointInfo(kinds.value(enumCheckActionType, FireInfo::None),
                                            bChecked);
}

void CStreamPlayWindow::OnCloseBtnClicked()
{
    StopPreviewAndReset();
    // Selecting emits SignalPlayWindowSelected, so the owner hears which cell is meant before it
    // hears of the closing. The closing signal stays last because the owner may delete the cell in
    // response.
    SetSelected(true);
    emit SignalPlayClosedByBtn();
}

void CStreamPlayWindow::ShowFishEyeWnd()
{
    if (CheckFishEyeAndEagle())
        EmitForCamera(&Cell::SignalShowFishEyeWnd);
}

void CStreamPlayWindow::EmitForCamera(void (CStreamPlayWindow::*pSignal)(ID))
{
    // Without a previewed camera nothing is emitted, so a receiver can count on the ID of a camera
    // that was present at that moment.
    if (const ovraclient::ICamera* pCamera = GetPreviewCamera())
        emit(this->*pSignal)(pCamera->GetID());
}

bool CStreamPlayWindow::CheckFishEyeAndEagle()
{
    if (IsSupportFishEyeAndEagle())
        return true;
    const Tesselkit::CScopedDialog pWarning(new Tesselkit::CWarningExDlg(this, true, QPixmap()));
    // Runs a nested event loop until the warning is closed, so other events are handled before the
    // caller gets its false.
    pWarning->exec();
    return false;
}
