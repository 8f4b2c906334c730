/*
 * Carries out the commands that start, stop, move and pace a playback. A command first checks
 * whether the present state allows it, then asks the engine, and ends in `FinishStart` or
 * `FinishCommand`, which update the offered actions and signal the change. Forward and converted
 * play share one engine call and differ in their parameters, while reverse play has its own and is
 * limited through `CPlaybackAbilityManager`. Sound that was open is noted before a change of
 * direction, because afterwards the engine no longer tells what was playing.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "OvraPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "Strativa/InformationMgr.h"

using Replora::PlaybackParam;

// Start, stop, position and pace.
namespace OvraPlayWindow {

namespace {

/// The camera counts from 0 for the device's own choice, the engine from -1.
int StreamTypeOf(const ovraclient::ICamera& camera)
{
    // With `AnyStream` at -1, a camera value of 0 gives -1 and a value of 1 gives stream 0.
    return PlaybackParam::AnyStream + camera.GetPlaybackStream();
}

} // namespace

bool CBaseCameraPlaybackController::StartPlayback(time_t tStart)
{
    const ovraclient::ICamera* pCamera = GetCamera();
    if (!pCamera || !GetMappedValue(PlaybackMappedID::SequenceEnabled).toBool()
        || !HasPlaybackRight() || IsAbortToPlayback())
        return false;
    // A plain forward play can't be started twice, but it may replace a converted one, which also
    // counts as a sequence.
    if (IsSequencePlaybacking() && !IsConvertPlaybacking())
        return false;

    // This has to come before the engine starts, while `IsReversePlaybacking` still describes the
    // former play.
    KeepSoundIf(IsReversePlaybacking());
    m_bPanoramic = pCamera->GetDeviceClass() == ovraclient::DeviceClass::EagleEye
                   || CPlaybackAbilityManager::GetChannelInfoFlag(m_struCamera);
    SetEagleEyeState(EagleEyeOfCamera);
    m_bCloudPlayback = pCamera->GetDeviceType() == ovraclient::DeviceType::Cloud;
    // The engine must know the session before it is told to start.
    if (m_bCloudPlayback)
        m_pEngine->SetSkylumeSession(m_strSkylumeSession);

    PlaybackParam param;
    param.tStartTime = tStart;
    param.bSync = m_bSyncPlayback;
    param.iStreamType = StreamTypeOf(*pCamera);
    param.bPanoramic = m_bPanoramic;
    param.struEagleEye = pCamera->GetEagleEyePlayBack();
    return FinishStart(m_pEngine->StartSequencePlayback(param));
}

bool CBaseCameraPlaybackController::ReversePlay(time_t tStart, bool bConvert)
{
    const ovraclient::ICamera* pCamera = GetCamera();
    if (!pCamera || !HasPlaybackRight() || IsAbortToPlayback() || IsReversePlaybacking())
        return false;

    CPlaybackAbilityManager* pManager = CPlaybackAbilityManager::Instance();
    // Our own engine is still listed if the news of its end is on its way.
    pManager->RemoveReversePlayback(m_pEngine.get());
    // Once our own entry is gone, whatever is still listed belongs to another controller, and this
    // one is refused.
    if (pManager->HasReversePlayback()) {
        Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(
            tr("No more reverse play allowed."), ParentWindow());
        return false;
    }
    KeepSoundIf(IsSequencePlaybacking());

    PlaybackParam param;
    param.tStartTime = tStart;
    param.bConvert = bConvert;
    param.iStreamType = StreamTypeOf(*pCamera);
    const bool bStarted = m_pEngine->StartReversePlayback(param);
    // Only a successful start takes the place in the list, so a failed one doesn't block the
    // others.
    if (bStarted)
        pManager->AddReversePlayback(m_pEngine.get());
    return FinishStart(bStarted);
}

bool CBaseCameraPlaybackController::ConvertPlayback(int iResolution, int iBitRate, int iFrameRate,
                                                    time_t tStart)
{
    if (!HasPlaybackRight() || !GetCamera())
        return false;

    PlaybackParam param;
    param.tStartTime = tStart;
    param.bSync = m_bSyncPlayback;
    param.bConvert = true;
    param.iResolution = iResolution;
    param.iBitRate = iBitRate;
    param.iFrameRate = iFrameRate;
    return FinishStart(m_pEngine->StartSequencePlayback(param));
}

bool CBaseCameraPlaybackController::SetPlaybackTime(time_t tTime)
{
    return tTime != NoTime && MaySeek()
           && FinishCommand(m_pEngine->SetPlaybackTime(tTime, false, false));
}

bool CBaseCameraPlaybackController::SetPlaybackByFile(unsigned int uIndex)
{
    return MaySeek() && FinishCommand(m_pEngine->SetPlaybackByFile(uIndex, false));
}

void CBaseCameraPlaybackController::StopPlayback()
{
    // A state or volume still waiting to be applied belongs to the play that ends here and must
    // not reach the next one.
    m_stateToRestore.reset();
    m_keptVolume.reset();
    // An idle controller skips the engine and the signal, but its temperatures and rectangles are
    // dropped all the same.
    if (!IsIdle()) {
        StopEngine();
        SetTemperatureDisplay(false);
    }
    DropTemperatures();
}

bool CBaseCameraPlaybackController::Fast()
{
    return IsPlayingNormally() && FinishCommand(m_pEngine->Fast());
}

bool CBaseCameraPlaybackController::Slow()
{
    return IsPlayingNormally() && FinishCommand(m_pEngine->Slow());
}

bool CBaseCameraPlaybackController::Normal()
{
    // Ends like a start, because the return to normal pace brings back the full set of actions of
    // a running play.
    return IsPlaybacking() && FinishStart(m_pEngine->Normal());
}

bool CBaseCameraPlaybackController::Pause(bool bPause)
{
    // Stepping by frames and pausing exclude each other: `Frame` refuses while paused, and this
    // refuses while stepping, for pausing and resuming alike.
    if (!IsPlaybacking() || IsFrame()) {
        qWarning("CBaseCameraPlaybackController::Pause");
        return false;
    }
    if (!bPause)
        return FinishStart(m_pEngine->Pause(false));

    const bool bDone = m_pEngine->Pause(true);
    // The actions are updated before `FinishCommand` emits its signal, so that receivers find them
    // in their new state.
    if (bDone)
        UpdatePauseState();
    return FinishCommand(bDone);
}

bool CBaseCameraPlaybackController::Frame()
{
    if (!IsPlaybacking() || IsPause())
        return false;
    const bool bDone = m_pEngine->Frame();
    if (bDone)
        UpdateFrameState();
    return FinishCommand(bDone);
}

bool CBaseCameraPlaybackController::SetSmartPlayControl(
    const std::vector<Replora::TimeSpan>& vcSpans)
{
    return m_pEngine->SetSmartPlayControl(vcSpans);
}

void CBaseCameraPlaybackController::CancelSmartPlayControl()
{
    m_pEngine->CancelSmartPlayControl();
}

bool CBaseCameraPlaybackController::SetSmartPlayControlMode(Replora::SmartPlayMode enumMode)
{
    return m_pEngine->SetSmartPlayControlMode(enumMode);
}

bool CBaseCameraPlaybackController::SetSmartPlayControlSpeed(int iSpeed)
{
    return m_pEngine->SetSmartPlayControlSpeed(iSpeed);
}

bool CBaseCameraPlaybackController::SetPlaySmartFileIndex(unsigned int uIndex)
{
    return m_pEngine->SetPlaySmartFileIndex(uIndex);
}

bool CBaseCameraPlaybackController::HasPlaybackRight()
{
    return CheckPlaybackRight(m_struCamera, ParentWindow(), true);
}

bool CBaseCameraPlaybackController::MaySeek()
{
    // A seek starts a stopped playback anew, for which the camera must still be there.
    return IsEnable() && HasPlaybackRight() && !IsAbortToPlayback()
           && (IsPlaybacking() || GetCamera());
}

bool CBaseCameraPlaybackController::FinishStart(bool bStarted)
{
    // A failed start also forgets the kept volume, which would otherwise be applied to some later
    // play.
    if (bStarted)
        UpdatePlayingState();
    else
        m_keptVolume.reset();
    return FinishCommand(bStarted);
}

bool CBaseCameraPlaybackController::FinishCommand(bool bDone)
{
    // The signal goes out only on success. A failure goes to `Check` with its message, and `bDone`
    // is returned unchanged either way.
    if (Check(bDone, tr("Playback failed!")))
        emit SignalPlayStateChanged();
    return bDone;
}

void CBaseCameraPlaybackController::StopEngine()
{
    // Leaving the list first frees the place for another reverse play. If this engine was not
    // playing in reverse, the call is made nonetheless.
    CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pEngine.get());
    m_pEngine->StopPlayback();
    // `UpdateStoppedState` does nothing unless the controller is idle, so the engine has to be
    // stopped before it.
    UpdateStoppedState();
    emit SignalPlayStateChanged();
}

} // namespace OvraPlayWindow
