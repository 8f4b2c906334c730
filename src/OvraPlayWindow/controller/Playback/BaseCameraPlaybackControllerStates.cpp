/*
 * Translates the state of the playback into visible and enabled actions, on the tool bar through
 * mapped values and in the menu through `PlaybackActionType`. Several methods return at once if
 * the engine is not in the state they describe, so a late call can't show wrong actions. They set
 * a broad group first and then correct single entries, which makes the order of the calls matter.
 * `UpdateCurrentState` picks the method that fits when the state has to be worked out anew.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"

#include <QTimer>

// Which actions the operator has in each state of the playback.
namespace OvraPlayWindow {

using namespace PlaybackMappedID;
using Action = PlaybackActionType;

void CBaseCameraPlaybackController::UpdateInitState()
{
    // The common stopped state comes first, and the calls after it take away what a controller
    // without records can't offer.
    UpdateStoppedState();
    OfferPlayActions(false);
    OfferConvertAction(false);
    OfferViewActions(false);
    ShowActions({Action::Record, Action::TagControl}, true);
    EnableActions({Action::Download, Action::TagControl}, false);
    UpdateDownloadAction();

    emit SignalInitPlayState();
    emit SignalPlayStateChanged();
}

void CBaseCameraPlaybackController::UpdateReadyState()
{
    OfferPlayActions(true);
    UpdateTagActions();
    Map({StopVisible}, true);
    // Stepping by frames is not offered while several playbacks run in step.
    Map({FrameVisible}, !m_bSyncPlayback);
    Map({ReverseFrameVisible}, false);
    ShowSpeedActions();

    OfferConvertAction(true);
    if (m_pMenu)
        m_pMenu->SetConvertAbility(GetAbilityRecord());
    OfferViewActions(false);
    ShowActions({Action::DigitalZoom, Action::TemperatureDisplay, Action::PrecisePosition,
                 Action::Snapshot, Action::OtherSnapshot, Action::CustomSnapshot,
                 Action::PrintSnapshot, Action::EmailSnapshot, Action::Record, Action::Sound,
                 Action::Preview},
                true);
    EnableActions({Action::Download}, true);
    UpdateDownloadAction();

    emit SignalReadyPlayState();
    emit SignalPlayStateChanged();
    m_bFirstTimePending = true;
}

void CBaseCameraPlaybackController::UpdateOpeningState()
{
    Map({ReverseEnabled, SequenceEnabled, PauseEnabled, FrameEnabled, ReverseFrameEnabled,
         FastEnabled, SlowEnabled, SoundEnabled},
        false);
    // Stop stays enabled during the opening, so that the operator can give it up.
    Map({StopEnabled}, true);
    EnableActions(
        {Action::ConvertPlay, Action::TagControl, Action::FishEyeExpansion, Action::PanoramicView},
        false);
    EnableActions({Action::Download}, true);
}

void CBaseCameraPlaybackController::UpdatePlayingState()
{
    if (!IsPlaybacking())
        return;
    // Qt must not paint over the picture while it plays; `UpdateStoppedState` gives the painting
    // back.
    if (m_pPlayWnd)
        m_pPlayWnd->setUpdatesEnabled(false);
    // Starting an active timer again would restart its interval, so repeated calls leave it alone.
    if (!m_pOSDTimer->isActive())
        m_pOSDTimer->start();

    const bool bReverse = IsReversePlaybacking();
    const bool bConverting = IsConvertPlaybacking();
    Map({PauseEnabled, StopEnabled, TemperatureEnabled, TemperatureVisible}, true);
    if (m_bSyncPlayback) {
        Map({ReverseVisible, SequenceVisible, PauseVisible, FrameVisible, ReverseFrameVisible},
            false);
        ShowActions({Action::ConvertPlay}, false);
    } else {
        // Each direction offers the way to the other one. Forward play shows reverse and frame,
        // reverse play shows sequence and reverse frame. A converted forward play has `bReverse`
        // false and `bConverting` true, so it shows sequence, which leads back to plain play, and
        // hides both reverse and convert.
        Map({ReverseEnabled, FrameEnabled, FrameVisible}, !bReverse);
        Map({ReverseVisible}, !bReverse && IsSupportReversePlayback() && !bConverting);
        Map({SequenceEnabled, SequenceVisible}, bReverse || bConverting);
        Map({PauseVisible}, true);
        Map({ReverseFrameEnabled, ReverseFrameVisible}, bReverse);
        ShowActions({Action::ConvertPlay}, IsSupportConvertPlayback() && !bConverting);
        EnableActions({Action::ConvertPlay}, !bConverting);
    }
    UpdateSpeedState();
    OfferPictureActions(true);
    OfferViewActions(true);
    if (m_pMenu) {
        // Switching the channel makes sense only if the action has a submenu with entries.
        const QAction* pSwitch = m_pMenu->GetAction(Action::SwitchChannel);
        EnableActions({Action::SwitchChannel},
                      pSwitch && pSwitch->menu() && !pSwitch->menu()->isEmpty());
        // Sound is offered for forward play only.
        UpdateMappedValue(SoundEnabled, !bReverse);
    }
    // Registers the callback again for the play that has just begun, if the operator had
    // temperatures on.
    if (m_bTemperatureDisplay)
        SetTemperatureDisplay(true);
    UpdateTagActions();
    emit SignalPlaySpeedChanged(GetPlaybackSpeed());
}

void CBaseCameraPlaybackController::UpdatePauseState()
{
    if (!IsPause())
        return;
    OfferPlayActions(true);
    Map({StopEnabled}, true);
    // This must follow `OfferPlayActions`. `Frame` refuses to work while paused, so neither button
    // is enabled.
    Map({FrameEnabled, ReverseFrameEnabled}, false);
    UpdateSpeedState();
    OfferConvertAction(true);
    OfferPictureActions(true);
}

void CBaseCameraPlaybackController::UpdateFrameState()
{
    if (!IsFrame())
        return;
    OfferPlayActions(true);
    Map({StopEnabled}, true);
    // Only the step in the direction of the present play is enabled.
    Map({FrameEnabled}, !IsReversePlaybacking());
    Map({ReverseFrameEnabled}, IsReversePlaybacking());
    UpdateSpeedState();
    OfferPictureActions(true);
}

void CBaseCameraPlaybackController::UpdateStoppedState()
{
    if (!IsIdle())
        return;
    if (m_pPlayWnd)
        m_pPlayWnd->setUpdatesEnabled(true);
    // The controller is idle here, so this only forgets the windows and gives them back their
    // painting, without a call to the engine.
    CloseAnotherWindows();

    OfferPlayActions(IsEnable());
    // Corrects the group set just before: nothing is running that could be stopped, stepped or
    // change its pace.
    Map({StopEnabled, FrameEnabled, ReverseFrameEnabled, FastEnabled, SlowEnabled}, false);
    ShowSpeedActions();
    OfferConvertAction(IsEnable());
    OfferPictureActions(false);
    EnableActions({Action::QuickAddTag, Action::CustomAddTag, Action::SwitchChannel,
                   Action::FishEyeExpansion, Action::PanoramicView},
                  false);
    if (m_pMenu) {
        m_pMenu->hide();
        UpdateMappedValue(SoundEnabled, false);
    }
    m_pOSDTimer->stop();
}

void CBaseCameraPlaybackController::UpdateSyncPauseState()
{
    if (!m_bSyncPlayback)
        return;
    Map({ReverseVisible, SequenceVisible, PauseVisible}, false);
    Map({StopEnabled}, true);
    UpdateSpeedState();
    ShowActions({Action::ConvertPlay}, false);
}

void CBaseCameraPlaybackController::UpdateSyncState()
{
    Map({ReverseVisible, PauseVisible, FrameVisible, ReverseFrameVisible}, false);
    // In step with others, the start button appears only while this playback is idle.
    Map({SequenceVisible}, IsIdle());
    EnableActions({Action::FishEyeExpansion, Action::PanoramicView}, false);
    UpdateSpeedState();
}

void CBaseCameraPlaybackController::UpdateCurrentState()
{
    // The order matters. A paused or stepping play also counts as `IsPlaybacking`, so the two
    // special cases have to be asked first.
    if (IsFrame())
        UpdateFrameState();
    else if (IsPause())
        UpdatePauseState();
    else if (IsPlaybacking())
        UpdatePlayingState();
    else if (IsAbortToPlayback())
        UpdateOpeningState();
    else if (IsEnable())
        UpdateReadyState();
    else
        UpdateInitState();

    // These settings come after the branch and so have the last word over what it chose.
    Map({ReverseVisible}, IsSupportReversePlayback());
    Map({FrameVisible}, !m_bSyncPlayback);
    UpdateSpeedState();
    EnableActions({Action::FishEyeExpansion, Action::PanoramicView}, true);
}

} // namespace OvraPlayWindow
