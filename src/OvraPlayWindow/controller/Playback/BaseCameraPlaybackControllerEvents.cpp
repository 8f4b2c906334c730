/*
 * Turns the engine's notifications into menu states, signals, messages and log entries.
 * OnPlaybackNotify only wraps a notification and emits it; OnPlaybackEvent sorts the events by
 * type, and the delegate gets its turn after the handler, so it finds the controller already
 * updated. A start or a switch of file also applies what was put aside for it, a whole state or a
 * kept sound volume, and a stop that leaves the engine idle discards both. OnTimerout reports the
 * time played and watches the free space during a clip.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "Fundix/Error.h"
#include "OvraPlayWindow/controller/Playback/CameraPlaybackDelegate.h"
#include "OvraPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Strativa/SystemStatusMonitor.h"
#include "Tesselkit/Text.h"

#include <QLoggingCategory>

using ovraclient::LogType;
using Strativa::ClientController;
using Strativa::InformationMgr;
using Tesselkit::ConvertToUnicode;

// What the engine reports. By the time an event arrives the engine may be further on, even with
// another camera, so logs and messages name the event's camera.
namespace OvraPlayWindow {

namespace {

// The threshold is info, so the debug line that OnTimerout writes on each tick stays silent until
// debug output is enabled for this category.
Q_LOGGING_CATEGORY(PlaybackLog, "cartolane.playback", QtInfoMsg)

} // namespace

// Touches no member, because it may run on the engine's thread while the menu and the state here
// belong to the GUI thread.
void CBaseCameraPlaybackController::OnPlaybackNotify(const Param& param)
{
    emit SignalPlaybackEvent(CPlaybackRemoteEvent(param));
}

void CBaseCameraPlaybackController::OnPlaybackEvent(const CPlaybackRemoteEvent& event)
{
    using Type = PlaybackEventType;
    const Type enumType = event.GetEventType();
    switch (enumType) {
    case Type::Opened:
        HandleOpened(event);
        break;
    case Type::Started:
        // A late start of a replaced camera must not apply the state or volume kept for the
        // present one. The delegate still gets the event.
        if (IsOfPlayedCamera(event))
            HandleStarted();
        break;
    case Type::Opening:
        UpdateOpeningState();
        break;
    case Type::FileSwitched:
        HandleFileSwitched();
        break;
    case Type::Failed:
        ShowEventError(event, tr("Playback failed!"));
        // A failure is also a stop: after the message it needs the same clean-up, signals and log
        // entry.
        [[fallthrough]];
    case Type::Stopped:
    case Type::Finished:
        HandleStopped(event);
        break;
    case Type::Paused:
        UpdatePauseState();
        emit SignalPlayStateChanged();
        break;
    case Type::SyncPaused:
        UpdateSyncPauseState();
        // Outside sync playback only this signal is held back; the actions and the play state are
        // still brought up to date.
        if (m_bSyncPlayback)
            emit SignalSyncPause();
        emit SignalPlayStateChanged();
        break;
    case Type::Resumed:
        UpdatePlayingState();
        emit SignalCancelPause();
        emit SignalPlayStateChanged();
        break;
    case Type::SpeedChanged:
        emit SignalPlaySpeedChanged(GetPlaybackSpeed());
        UpdateSpeedState();
        break;
    case Type::SingleFrame:
        UpdateFrameState();
        emit SignalPlayStateChanged();
        break;
    case Type::Normal:
        UpdatePlayingState();
        emit SignalPlayStateChanged();
        break;
    case Type::ClipStarted:
    case Type::ClipStopped:
        HandleClipState(enumType == Type::ClipStarted);
        break;
    case Type::ClipSaved:
        HandleClipSaved(event);
        break;
    case Type::ClipFailed:
    case Type::ClipWriteFailed:
        ShowEventError(event, tr("Clipping failed."));
        break;
    case Type::SoundOpened:
    case Type::SoundClosed:
        if (m_pMenu)
            m_pMenu->SetSoundState(enumType == Type::SoundOpened);
        break;
    case Type::PictureSizeChanged:
        UpdatePictureSize();
        break;
    case Type::SnapshotTaken:
        ClientController()->WriteSnapshotLog(LogType::PlaybackSnapshot, event.GetCameraStruct(),
                                             event.GetVideoFilePath());
        break;
    case Type::StreamEncrypted:
        // Returning instead of breaking keeps the event from the delegate.
        if (!HandleStreamEncrypted(event))
            return;
        break;
    case Type::CloudKeyNeeded:
        if (IsOfPlayedCamera(event))
            emit SignalSkylumeStreamKeyInput();
        break;
    default:
        break;
    }
    if (m_pDelegate)
        m_pDelegate->HandlePlaybackEvent(event);
}

bool CBaseCameraPlaybackController::IsOfPlayedCamera(const CPlaybackRemoteEvent& event) const
{
    // Only the ids are compared, so an event from an earlier playback of the same camera passes as
    // well.
    return event.GetCameraStruct().nCameraID == m_struCamera.nCameraID;
}

void CBaseCameraPlaybackController::HandleOpened(const CPlaybackRemoteEvent& event)
{
    UpdateOpeningState();
    // Opening forward also takes the engine off the list, which covers a change from reverse to
    // forward play.
    if (event.IsReversePlayback())
        CPlaybackAbilityManager::Instance()->AddReversePlayback(m_pEngine.get());
    else
        CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pEngine.get());
    ClientController()->WritePlaybackLog(LogType::PlaybackStarted, event.GetCameraStruct());
}

void CBaseCameraPlaybackController::HandleStarted()
{
    UpdatePlayingState();
    ResumeOtherWindows();
    emit SignalPlaybackStarted();
    emit SignalPlayStateChanged();
    // A whole state takes precedence; the kept volume is applied only when no state is waiting.
    if (m_stateToRestore)
        RestoreState(true);
    else
        ApplyKeptSound();
}

void CBaseCameraPlaybackController::HandleFileSwitched()
{
    UpdatePlayingState();
    // A seek or a single frame can cross into another file without ending the hold.
    if (!m_bSyncPlayback) {
        // Both can be called unasked, as each changes nothing unless the engine is in its state.
        // They follow UpdatePlayingState so that a hold has the last word on the actions.
        UpdatePauseState();
        UpdateFrameState();
    }
    emit SignalSwitchFile();
    // By now the engine may have stopped; what is still waiting to be restored is then left for
    // HandleStopped to discard.
    if (!IsPlaybacking())
        return;
    if (m_stateToRestore) {
        // Unlike after a fresh start, the engine may be held or at another speed here, so it
        // returns to normal play before the state is applied.
        Normal();
        RestoreState(false);
    } else {
        ApplyKeptSound();
    }
}

void CBaseCameraPlaybackController::HandleStopped(const CPlaybackRemoteEvent& event)
{
    if (event.IsReversePlayback())
        CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pEngine.get());
    // When one kind of play replaces another, the stop of the old one can arrive while the new one
    // is opening. IsAbortToPlayback is then true, the engine is not idle, and the kept volume
    // survives until HandleStarted applies it.
    if (IsIdle()) {
        m_stateToRestore.reset();
        m_keptVolume.reset();
        DropTemperatures();
    }
    UpdateStoppedState();
    emit SignalPlaybackStopped();
    emit SignalPlayStateChanged();
    ClientController()->WritePlaybackLog(LogType::PlaybackStopped, event.GetCameraStruct());
}

void CBaseCameraPlaybackController::HandleClipState(bool bClips)
{
    if (m_pMenu)
        m_pMenu->SetRecordState(bClips);
    emit SignalRecordChanged(bClips);
    // This is the wall clock, not the time within the record; HandleClipSaved uses it for the log.
    if (bClips)
        m_tClipStart = std::time(nullptr);
}

void CBaseCameraPlaybackController::HandleClipSaved(const CPlaybackRemoteEvent& event)
{
    InformationMgr()->ShowInformationAtScreenRightBottom(ConvertToUnicode(event.GetVideoFilePath()),
                                                         ParentWindow(), true);
    const auto log = [&](LogType enumType, time_t tLogTime) {
        ClientController()->WriteVideoLog(enumType, tLogTime, event.GetCameraStruct(),
                                          event.GetVideoFilePath(), event.GetFileName(),
                                          event.GetStartTime(), event.GetStopTime());
    };
    const time_t tNow = std::time(nullptr);
    // Each saved file's end becomes the next one's start. A clip begun at 1000 and saved at 1060
    // is logged as 1000 to 1060; if another file follows at 1100 without a new ClipStarted, it is
    // logged as 1060 to 1100.
    log(LogType::ClipStarted, std::exchange(m_tClipStart, tNow));
    log(LogType::ClipStopped, tNow);
}

bool CBaseCameraPlaybackController::HandleStreamEncrypted(const CPlaybackRemoteEvent& event)
{
    if (!IsOfPlayedCamera(event))
        return true;

    const ovraclient::CameraStruct struCamera = event.GetCameraStruct();
    const auto tell = [this](const std::string& strName, const QString& strText) {
        InformationMgr()->ShowInformationAtScreenRightBottom(
            ConvertToUnicode(strName) + ' ' + strText, ParentWindow());
    };
    if (!struCamera.strStreamKey.empty()) {
        ovraclient::ICamera* pCamera = GetCamera();
        // False means that the stored key was not rejected, so the operator is told nothing and
        // the delegate gets the event.
        if (!VerifyStreamKey(pCamera))
            return true;
        tell(pCamera->GetName(), tr("Invalid encryption key. Go to camera interface to modify "
                                    "encryption key and restart playback."));
        return false;
    }
    // Without a key, a cloud camera's operator is asked to type one in, and the signal reports the
    // missing key; for other cameras the message points to the camera's settings.
    if (struCamera.nCameraKind == ovraclient::CameraKind::Cloud) {
        tell(struCamera.strName,
             tr("The video is encrypted. Input the stream key to view the video."));
        emit SignalSkylumePlayException(Fundix::Error::Module::Cloud,
                                        Fundix::Error::CloudCode::StreamKeyNeeded);
    } else {
        tell(struCamera.strName, tr(" stream is encrypted.  Please go to the Modify Camera "
                                    "interface to set the Encryption Key and restart playback."));
    }
    return true;
}

void CBaseCameraPlaybackController::OnTimerout()
{
    // StartClips checks the space only once, and a long clip can use it up later, so it is checked
    // again on each tick. The tick that stops the clip reports no time.
    if (IsClips() && !Strativa::SystemStatusMonitor()->IsRecordSapceEnough()) {
        ShowInsufficientSpace();
        StopClips();
        return;
    }
    const time_t tOSD = GetOSDTime();
    // The flag for the first time stays set on such a tick, so SignalSetPlayTime waits for a real
    // time.
    if (tOSD == NoTime)
        return;
    qCDebug(PlaybackLog) << QDateTime::fromSecsSinceEpoch(tOSD).toString("yyyy-MM-dd hh:mm:ss");
    // The flag is cleared before the signal goes out, so a slot that sets it again for new
    // parameters is not overruled.
    if (std::exchange(m_bFirstTimePending, false))
        emit SignalSetPlayTime(tOSD);
    emit SignalUpdateOSDTime(tOSD);
}

} // namespace OvraPlayWindow
