/*
 * Binds a window, a camera and a list of records to the base playback, so that it can be started
 * in either direction, by time or by file. SetParams must succeed before a start is accepted, and
 * DisableParams undoes it. Each way of starting ends in StartPlayback, which adds the remembered
 * panorama settings.
 */
#include "Replora/PlaybackCamera.h"

#include "Sonavi/MediaError.h"

namespace Replora {

using Sonavi::Fail;
namespace MediaCode = Sonavi::MediaCode;

bool CPlaybackCamera::SetParams(QWidget* pWindow, ovraclient::ICamera* pCamera,
                                const std::vector<CPlaybackFile*>& vcFiles)
{
    // The old playback and settings go first, so they are gone even if the new arguments are
    // refused.
    DisableParams();
    if (!pWindow || !pCamera)
        return Fail(MediaCode::InvalidParameter);
    for (const CPlaybackFile* pFile : vcFiles) {
        // Null entries and labels are passed over; a list of nothing else fails with NoRecords
        // before the window and camera are set.
        if (pFile && pFile->GetFileType() != FileKind::Label)
            m_vcFiles.push_back(pFile->GetRecording());
    }
    if (m_vcFiles.empty())
        return Fail(MediaCode::NoRecords);
    m_pWindow = pWindow;
    m_pCamera = pCamera;
    return true;
}

void CPlaybackCamera::DisableParams()
{
    StopPlayback();
    m_pWindow = nullptr;
    m_pCamera = nullptr;
    m_vcFiles.clear();
    m_struEagleEye = {};
    m_bPanoramic = false;
}

void CPlaybackCamera::SetPlaybackCamera(ovraclient::ICamera* pCamera)
{
    // Takes effect at the next start; a running playback is not restarted.
    if (IsEnable() && pCamera)
        m_pCamera = pCamera;
}

bool CPlaybackCamera::StartSequencePlayback(const PlaybackParam& param)
{
    return StartPlayback(param, false);
}

bool CPlaybackCamera::StartReversePlayback(const PlaybackParam& param)
{
    return StartPlayback(param, true);
}

bool CPlaybackCamera::SetPlaybackTime(std::time_t tTime, bool bSync, bool bReverse)
{
    // A running playback keeps its direction and sync setting, so bSync and bReverse count only
    // for a new start.
    if (IsPlaybacking())
        return Seek(tTime);
    PlaybackParam param;
    param.tStartTime = tTime;
    param.bSync = bSync;
    return StartPlayback(param, bReverse);
}

bool CPlaybackCamera::SetPlaybackByFile(unsigned int uIndex, bool bReverse)
{
    if (uIndex >= m_vcFiles.size())
        return Fail(MediaCode::InvalidParameter);
    // The running direction goes before the argument, as the seek will follow it. A file from 100
    // to 200 is entered at 200 in reverse.
    const bool bFromEnd = IsPlaybacking() ? IsReversePlaybacking() : bReverse;
    const Sonavi::Recording& file = m_vcFiles[uIndex];
    return SetPlaybackTime(bFromEnd ? file.tEnd : file.tBegin, false, bReverse);
}

void CPlaybackCamera::SetEagleEyePlayBackParam(
    const ovraclient::IAbstractChannel::EagleEyePlayBackStruct& view)
{
    m_struEagleEye = view;
}

void CPlaybackCamera::SkylumePlayCallback(int iType, int iErrorModule, int iErrorCode)
{
    if (m_strSession.empty())
        return;
    // Types other than these two leave the playback as it is.
    if (iType == SkylumeError)
        StopPlayback(true, iErrorModule, iErrorCode);
    else if (iType == SkylumeStopped)
        StopPlayback();
}

bool CPlaybackCamera::StartPlayback(PlaybackParam param, bool bReverse)
{
    if (!IsEnable() || !m_pWindow)
        return Fail(MediaCode::InvalidParameter);

    // Reverse and transcoded play do not repeat what an earlier start has said of the camera.
    m_bPanoramic = m_bPanoramic || param.bPanoramic;
    param.bPanoramic = m_bPanoramic;
    // A view that is switched on in the parameters wins over the one from
    // SetEagleEyePlayBackParam.
    if (!param.struEagleEye.iOn)
        param.struEagleEye = m_struEagleEye;
    return Start(*m_pWindow, *m_pCamera, m_vcFiles, {param, bReverse});
}

} // namespace Replora
