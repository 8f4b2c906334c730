/*
 * Puts the state of playback on the menu by two routes: values stored under a mapped id, which a
 * table ties to one property of an action, and direct calls on the menu by action type. Groups of
 * actions that several states share are set together, with visibility and enabling kept apart, so
 * that an action can be shown but greyed. The speed and tag updates ask the engine afresh on each
 * call and keep no result of their own.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"

// The binding to the playback menu, and the groups of actions that several states set alike.
namespace OvraPlayWindow {

using namespace PlaybackMappedID;
using Action = PlaybackActionType;

namespace {

struct Binding
{
    PlaybackMappedID::Type enumID;
    Action enumAction;
    const char* szProperty;
};

// Sound has a row for enabling but none for visibility. Actions without a row, such as Record or
// Download, are reached through EnableActions and ShowActions instead.
constexpr Binding Bindings[] = {
    {ReverseEnabled, Action::ReversePlay, "enabled"},
    {ReverseVisible, Action::ReversePlay, "visible"},
    {SequenceEnabled, Action::SequencePlay, "enabled"},
    {SequenceVisible, Action::SequencePlay, "visible"},
    {PauseEnabled, Action::Pause, "enabled"},
    {PauseVisible, Action::Pause, "visible"},
    {StopEnabled, Action::Stop, "enabled"},
    {StopVisible, Action::Stop, "visible"},
    {ReverseFrameEnabled, Action::ReverseSingleFrame, "enabled"},
    {ReverseFrameVisible, Action::ReverseSingleFrame, "visible"},
    {FrameEnabled, Action::SingleFrame, "enabled"},
    {FrameVisible, Action::SingleFrame, "visible"},
    {FastEnabled, Action::Fast, "enabled"},
    {FastVisible, Action::Fast, "visible"},
    {SlowEnabled, Action::Slow, "enabled"},
    {SlowVisible, Action::Slow, "visible"},
    {TemperatureEnabled, Action::TemperatureDisplay, "enabled"},
    {TemperatureVisible, Action::TemperatureDisplay, "visible"},
    {SoundEnabled, Action::Sound, "enabled"},
};

// A continuous NAS file counts only while the stream is not taken from the NAS; the other three
// kinds count whatever the stream's source.
bool CanHoldTags(const Replora::CPlaybackCamera& engine)
{
    namespace Kind = Replora::FileKind;
    const int iKind = engine.GetCurrentFileType();
    return iKind == Kind::DvrContinuous || iKind == Kind::DvrEvent || iKind == Kind::Label
           || (iKind == Kind::NasContinuous && !engine.IsGetStreamFromNAS());
}

} // namespace

void CBaseCameraPlaybackController::BindToolBar(CPlaybackMenuManager* pMenu)
{
    // Binding the same menu again returns here, so it does not put the actions back to their
    // initial state.
    if (!pMenu || pMenu == m_pMenu)
        return;
    // Each id has one binding, so those of the menu before are replaced.
    m_pMenu = pMenu;
    for (const Binding& binding : Bindings)
        AddMapping(binding.enumID, pMenu->GetAction(binding.enumAction), binding.szProperty);
    UpdateInitState();
}

void CBaseCameraPlaybackController::UpdateMappedValue(int iID, const QVariant& value)
{
    // SetMappedValue has to stay the left operand: with the test for SoundEnabled first, the
    // values of all other ids would never be stored.
    if (SetMappedValue(iID, value) && iID == SoundEnabled) {
        CPlaybackRemoteEvent event(PlaybackEventType::SoundEnableChanged);
        event.SetSoundEnable(value.toBool());
        emit SignalPlaybackEvent(event);
    }
}

void CBaseCameraPlaybackController::Map(std::initializer_list<PlaybackMappedID::Type> ids,
                                        bool bValue)
{
    // This bypasses UpdateMappedValue, so SoundEnabled passed here would change without a
    // SoundEnableChanged event.
    for (const PlaybackMappedID::Type enumID : ids)
        SetMappedValue(enumID, bValue);
}

void CBaseCameraPlaybackController::EnableActions(ActionTypes types, bool bEnabled)
{
    for (const Action enumType : types) {
        // The pointer reads null before BindToolBar and again once the menu is deleted; the call
        // then does nothing.
        if (m_pMenu)
            m_pMenu->SetActionEnabled(enumType, bEnabled);
    }
}

void CBaseCameraPlaybackController::ShowActions(ActionTypes types, bool bVisible)
{
    for (const Action enumType : types) {
        if (m_pMenu)
            m_pMenu->SetActionVisible(enumType, bVisible);
    }
}

/// Shows the two directions in the place of Pause.
void CBaseCameraPlaybackController::OfferPlayActions(bool bEnabled)
{
    Map({ReverseEnabled, SequenceEnabled}, bEnabled);
    // Visibility does not follow bEnabled: in sync playback with bEnabled true, reverse is enabled
    // but stays hidden.
    Map({ReverseVisible}, !m_bSyncPlayback && IsSupportReversePlayback());
    Map({SequenceVisible}, true);
    Map({PauseEnabled, PauseVisible}, false);
}

void CBaseCameraPlaybackController::OfferConvertAction(bool bEnabled)
{
    ShowActions({Action::ConvertPlay}, !m_bSyncPlayback && IsSupportConvertPlayback());
    EnableActions({Action::ConvertPlay}, bEnabled);
}

/// The actions that need a picture.
void CBaseCameraPlaybackController::OfferPictureActions(bool bEnabled)
{
    EnableActions({Action::DigitalZoom, Action::TemperatureDisplay, Action::PrecisePosition,
                   Action::Snapshot, Action::OtherSnapshot, Action::CustomSnapshot,
                   Action::PrintSnapshot, Action::EmailSnapshot, Action::Record},
                  bEnabled);
    // Record is only ever shown here; with bEnabled false it is greyed and its visibility stays as
    // it was.
    if (bEnabled)
        ShowActions({Action::Record}, true);
}

void CBaseCameraPlaybackController::OfferViewActions(bool bEnabled)
{
    ShowActions({Action::FishEyeExpansion}, true);
    ShowActions({Action::PanoramicView}, m_bPanoramic);
    EnableActions({Action::FishEyeExpansion, Action::PanoramicView}, bEnabled);
}

void CBaseCameraPlaybackController::ShowSpeedActions()
{
    Map({FastVisible, SlowVisible}, !m_bSyncPlayback && !IsCloudCamera());
}

void CBaseCameraPlaybackController::UpdateSpeedState()
{
    if (IsPlaybacking())
        ShowSpeedActions();
    // Pause, single frame and a stopped engine all make this false, which greys both speed
    // actions. In normal play at Speed::Fastest, Fast goes off and Slow stays on.
    const bool bAdjustable = IsPlayingNormally() && !m_bCloudPlayback;
    Map({FastEnabled}, bAdjustable && GetPlaybackSpeed() != Replora::Speed::Fastest);
    Map({SlowEnabled}, bAdjustable && GetPlaybackSpeed() != Replora::Speed::Slowest);
}

void CBaseCameraPlaybackController::UpdateTagActions()
{
    ShowActions({Action::TagControl}, IsSupportTag());
    EnableActions({Action::TagControl, Action::EditTag}, true);
    // The answer depends on the file being played, so it has to be asked again after a switch of
    // file. Editing tags stays enabled even where none can be added.
    EnableActions({Action::QuickAddTag, Action::CustomAddTag}, CanHoldTags(*m_pEngine));
}

void CBaseCameraPlaybackController::UpdateDownloadAction()
{
    ShowActions({Action::Download}, !IsCloudCamera());
}

} // namespace OvraPlayWindow
