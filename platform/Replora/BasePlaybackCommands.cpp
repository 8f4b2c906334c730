/*
 * Turns the operator's commands into changes of the running playback. Speed, mode, volume,
 * rotation and smart play go through Command, which takes the lock, refuses unless playing, edits
 * the orders shared with the player and wakes the job. Clips and the closing of sound work
 * directly under the same lock. It is recursive, so End and OnPlayerFrame can call them while
 * holding it.
 */
#include "Replora/BasePlayback.h"

#include "Sonavi/MediaError.h"
#include "Sonavi/Recorder.h"
#include "Sonavi/Screen.h"

#include <algorithm>

// What the operator does to a running playback.
namespace Replora {

using Sonavi::Fail;
namespace MediaCode = Sonavi::MediaCode;

namespace {

bool CheckSpeed(int iSpeed)
{
    return (iSpeed >= Speed::Slowest && iSpeed <= Speed::Fastest) || Fail(MediaCode::SpeedLimit);
}

} // namespace

bool CBasePlayback::SetSpeedTo(int iSpeed)
{
    // The range is checked first, so a speed beyond the limits fails with SpeedLimit even when
    // nothing plays.
    return CheckSpeed(iSpeed) && Command("speed", {{"speed", iSpeed}}, [&](PlayerOrders& orders) {
               m_iSpeed = orders.iSpeed = iSpeed;
               Notify(PlaybackCode::SpeedChanged);
           });
}

bool CBasePlayback::Normal()
{
    // The speed is touched only if it differs, so that SpeedChanged is not notified for nothing.
    return SetMode("normal", Mode::Play, PlaybackCode::Normal)
           && (m_iSpeed == Speed::Normal || SetSpeedTo(Speed::Normal));
}

bool CBasePlayback::Pause(bool bPause)
{
    // Resuming sets Mode::Play, so it also leaves single frames.
    if (!bPause)
        return SetMode("resume", Mode::Play, PlaybackCode::Resumed);
    return SetMode("pause", Mode::Pause,
                   m_param.bSync ? PlaybackCode::SyncPaused : PlaybackCode::Paused);
}

bool CBasePlayback::Frame()
{
    return SetMode("frame", Mode::Frame, PlaybackCode::SingleFrame);
}

bool CBasePlayback::StartClips()
{
    const std::lock_guard lock(m_mutex);
    if (!IsPlaybacking())
        return Fail(MediaCode::NotPlaying);
    // A clip already being written counts as success and is not notified a second time.
    if (IsClips())
        return true;
    if (!Recorder().Start("clips", Camera().strName))
        return false;
    Report("start-clip");
    Notify(PlaybackCode::ClipStarted);
    return true;
}

void CBasePlayback::StopClips()
{
    const std::lock_guard lock(m_mutex);
    if (!IsClips())
        return;
    const Sonavi::CRecorder::Result result = Recorder().Stop();
    Report("stop-clip");
    // ClipStopped follows in every case, after the failure and before the file. A failed write
    // that still left a file gives ClipWriteFailed, ClipStopped, ClipSaved; a clip without a file
    // or write error gives ClipFailed, ClipStopped.
    if (result.bFailed)
        Notify(PlaybackCode::ClipWriteFailed, Sonavi::MediaModule, MediaCode::WriteFailed);
    else if (!result.file)
        Notify(PlaybackCode::ClipFailed, Sonavi::MediaModule, MediaCode::NoPicture);
    Notify(PlaybackCode::ClipStopped);
    if (result.file)
        Notify(PlaybackCode::ClipSaved, 0, 0, *result.file);
}

bool CBasePlayback::IsClips() const
{
    return Recorder().IsRecording();
}

bool CBasePlayback::OpenSound()
{
    if (m_bSound)
        return true;
    // The sound is checked only while playing; otherwise Command gives the refusal.
    if (IsPlaybacking() && !CheckSound())
        return false;
    return Command("open-sound", {}, [this](PlayerOrders&) {
        m_bSound = true;
        Notify(PlaybackCode::SoundOpened);
    });
}

void CBasePlayback::CloseSound()
{
    const std::lock_guard lock(m_mutex);
    // End calls this for each playback, so a sound that is not open must pass silently.
    if (m_bSound.exchange(false)) {
        Report("close-sound");
        Notify(PlaybackCode::SoundClosed);
    }
}

bool CBasePlayback::SetVolume(std::uint16_t uVolume)
{
    return Command("volume", {{"volume", uVolume}}, [&](PlayerOrders&) {
        // Start does not reset the volume, so it carries over to the next playback.
        m_uVolume = uVolume;
        Notify(PlaybackCode::VolumeChanged);
    });
}

bool CBasePlayback::DisplayOnAnotherWindow(unsigned int uIndex, QWidget* pWindow, bool bEnable)
{
    if (!CheckPlaying())
        return false;
    // Ending a display needs no window: null is what takes the extra one away. Null together with
    // bEnable is refused.
    return ((pWindow || !bEnable) && Screen().SetExtraWindow(uIndex, bEnable ? pWindow : nullptr))
           || Fail(MediaCode::InvalidParameter);
}

bool CBasePlayback::Rotate(Sonavi::Rotation enumRotation)
{
    return Command("rotate", {{"degrees", static_cast<int>(enumRotation)}}, [&](PlayerOrders&) {
        Screen().ChangeView([&](Sonavi::View& view) { view.enumRotation = enumRotation; });
    });
}

bool CBasePlayback::SetSmartPlayControl(const std::vector<TimeSpan>& vcSpans)
{
    return Command("smart-play", {{"spans", static_cast<int>(vcSpans.size())}},
                   [&](PlayerOrders& orders) {
                       // The copy is sorted in place, so the index for SetPlaySmartFileIndex
                       // counts in time order, not in the caller's. Given spans that begin at 300
                       // and 100, index 0 is the one at 100.
                       std::vector<TimeSpan>& vcSorted = orders.smartPlay.vcSpans = vcSpans;
                       std::sort(vcSorted.begin(), vcSorted.end(),
                                 [](auto a, auto b) { return a.tBegin < b.tBegin; });
                   });
}

void CBasePlayback::CancelSmartPlayControl()
{
    // An empty list is the cancelled state; the chosen mode and speed stay in the orders.
    SetSmartPlayControl({});
}

bool CBasePlayback::SetSmartPlayControlMode(SmartPlayMode enumMode)
{
    return Command("smart-play-mode", {{"skip", enumMode == SmartPlayMode::Skip}},
                   [&](PlayerOrders& orders) { orders.smartPlay.enumMode = enumMode; });
}

bool CBasePlayback::SetSmartPlayControlSpeed(int iSpeed)
{
    return CheckSpeed(iSpeed)
           && Command("smart-play-speed", {{"speed", iSpeed}},
                      [&](PlayerOrders& orders) { orders.smartPlay.iSpeed = iSpeed; });
}

bool CBasePlayback::SetPlaySmartFileIndex(unsigned int uIndex)
{
    if (!CheckPlaying())
        return false;
    // Copied out so that Seek, which enters WithOrders itself, runs after this call of it has
    // returned.
    std::vector<TimeSpan> vcSpans;
    m_pControl->WithOrders([&](const PlayerOrders& orders) { vcSpans = orders.smartPlay.vcSpans; });
    if (uIndex >= vcSpans.size())
        return Fail(MediaCode::InvalidParameter);
    // A span is entered from the side where play reaches it first: one from 100 to 160 is sought
    // at 100 forwards and at 160 in reverse.
    return Seek(m_param.bReverse ? vcSpans[uIndex].tEnd : vcSpans[uIndex].tBegin);
}

bool CBasePlayback::Command(const char* pCommand, const QJsonObject& fields,
                            const std::function<void(PlayerOrders&)>& change)
{
    // Held from the check to the wake, so that End cannot make the playback idle in between. The
    // wake comes last, when the orders are complete.
    const std::lock_guard lock(m_mutex);
    if (!IsPlaybacking())
        return Fail(MediaCode::NotPlaying);
    Report(pCommand, fields);
    m_pControl->WithOrders(change);
    m_pJob->Wake();
    return true;
}

bool CBasePlayback::SetMode(const char* pCommand, Mode enumMode, PlaybackCode enumCode)
{
    return Command(pCommand, {}, [&](PlayerOrders& orders) {
        m_enumMode = enumMode;
        orders.bHold = enumMode != Mode::Play;
        // Steps are added up, not set, so two quick calls ask for two pictures. Pause holds
        // without adding a step.
        orders.iSteps += enumMode == Mode::Frame ? 1 : 0;
        Notify(enumCode);
    });
}

} // namespace Replora
