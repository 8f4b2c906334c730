/*
 * Copies the state of one playback into a record and builds it up again in another controller.
 * `SetPlaybackState` starts the play and leaves the record in `m_stateToRestore`; `RestoreState`
 * later takes it out and applies speed, pause, frame, sync, clips and sound. The volume travels in
 * `m_keptVolume`, which also serves a change of direction.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "QPX/Runtime.h"

// What outlasts a restart: the state of a playback that moves between windows, and the sound when
// the direction changes.
namespace OvraPlayWindow {

namespace {

/// Lets the first picture reach the screen before a restored pause holds it.
constexpr unsigned int PauseDelayMs = 200;

} // namespace

void CBaseCameraPlaybackController::GetPlaybackState(PlaybackStateStruct& struState) const
{
    struState.bPlaying = IsPlaybacking();
    struState.bSyncPlayback = m_bSyncPlayback;
    struState.struAbility = GetAbilityRecord();
    // Without a playback the remaining fields are not written and keep whatever the caller had in
    // them.
    if (!struState.bPlaying)
        return;
    struState.bReverse = IsReversePlaybacking();
    struState.bPaused = IsPause();
    struState.bFrame = IsFrame();
    struState.bClips = IsClips();
    struState.iSpeed = GetPlaybackSpeed();
    struState.tOSDTime = GetOSDTime();
    struState.bSoundOpen = IsOpenSound();
    struState.uVolume = GetVolume();
}

bool CBaseCameraPlaybackController::SetPlaybackState(const PlaybackStateStruct& struState)
{
    if (!IsEnable() || !HasPlaybackRight())
        return false;

    m_stateToRestore.reset();
    if (struState.bPlaying) {
        StopClips();
        const time_t tTime = struState.tOSDTime;
        if (!(struState.bReverse ? ReversePlay(tTime) : StartPlayback(tTime)))
            return false;
        // Stored only after a successful start, so a failed one leaves nothing for `RestoreState`.
        m_stateToRestore = struState;
        SetPlaybackTime(tTime);
    } else if (!IsIdle()) {
        StopEngine();
    } else if (struState.bSyncPlayback) {
        UpdateStoppedState();
    }
    SetAbilityRecord(struState.struAbility);
    return true;
}

void CBaseCameraPlaybackController::RestoreState(bool bJustStarted)
{
    // A state must be waiting when this is called. Taking it out here makes sure it is applied
    // once.
    const PlaybackStateStruct struState = *std::exchange(m_stateToRestore, std::nullopt);
    if (struState.iSpeed != Replora::Speed::Normal)
        SetSpeed(struState.iSpeed);
    if (struState.bPaused) {
        if (bJustStarted)
            QPX_Sleep(PauseDelayMs);
        // The playback may have been lost in the meantime.
        if (IsPlaybacking())
            Pause(true);
    }
    if (struState.bFrame)
        Frame();
    if (struState.bSyncPlayback)
        SetSyncPlayback(true);
    if (struState.bClips)
        StartClips();

    m_keptVolume = struState.bSoundOpen ? std::optional(struState.uVolume) : std::nullopt;
    ApplyKeptSound();
}

void CBaseCameraPlaybackController::SetSyncPlayback(bool bSync)
{
    // Setting the same value again neither touches the actions nor emits the signal.
    if (std::exchange(m_bSyncPlayback, bSync) == bSync)
        return;
    if (bSync)
        UpdateSyncState();
    else
        UpdateCurrentState();
    emit SignalPlayStateChanged();
}

void CBaseCameraPlaybackController::KeepSoundIf(bool bKeep)
{
    // An open sound at volume 0 is kept as 0, which is different from keeping nothing. Each call
    // replaces what an earlier one kept.
    m_keptVolume = bKeep && IsOpenSound() ? std::optional(GetVolume()) : std::nullopt;
}

void CBaseCameraPlaybackController::ApplyKeptSound()
{
    if (const std::optional<std::uint16_t> volume = std::exchange(m_keptVolume, std::nullopt)) {
        OpenSound();
        SetVolume(*volume);
    }
}

} // namespace OvraPlayWindow
