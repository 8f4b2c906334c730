/*
 * Runs one camera preview and tells its observers what happens to it. `Start` opens the screen and
 * a live stream, whose frames come back through `OnLiveFrame` to the screen and the recorder, and
 * whose events come back through `OnLiveEvent`. Frames and the recording calls meet at the
 * recorder, so both take `m_recordMutex`. Recording and sound need a running preview and end with
 * it.
 */
#include "Livora/BasePreview.h"

#include "Sonavi/MediaError.h"
#include "Sonavi/Recorder.h"
#include "Sonavi/Report.h"
#include "Sonavi/Screen.h"
#include "Strativa/SystemStatusMonitor.h"

#include <utility>

namespace Livora {

using namespace Sonavi;

namespace {

bool IsSubStream(int iStreamType)
{
    using namespace ovraclient::Stream;
    return iStreamType == Sub || iStreamType == Third || iStreamType == CloudSub;
}

bool IsCloud(const ovraclient::CameraStruct& struCamera)
{
    return struCamera.nDeviceType == ovraclient::DeviceType::Cloud;
}

} // namespace

CBasePreview::CBasePreview() = default;

CBasePreview::~CBasePreview()
{
    StopPreview();
}

bool CBasePreview::Start(QWidget* pWindow, const ovraclient::CameraStruct& struCamera,
                         const std::shared_ptr<ICameraMedia>& pMedia, int iStreamType)
{
    if (!pWindow || !pMedia)
        return Fail(MediaCode::InvalidParameter);
    // Asked before the old preview is stopped, so a refusal leaves that one running.
    if (!pMedia->AcceptPreviewStart()) {
        ReportCommand(struCamera, "start-preview",
                      {{"stream", iStreamType}, {"error", MediaCode::Refused}});
        return Fail(MediaCode::Refused);
    }
    StopPreview();

    OpenScreen(*pWindow, struCamera, pMedia);
    m_bPreview = true;
    m_bLost = false;
    m_bSubStream = IsSubStream(iStreamType);
    if (IsCloud(struCamera))
        m_strSession = "preview-" + std::to_string(GetPlayPort());
    Report("start-preview", {{"stream", iStreamType}});
    // Sent before the stream is opened, so that it precedes whatever the stream reports.
    Notify(PreviewCode::Started);
    pMedia->Observers().Add(this);
    OpenStream();
    return true;
}

void CBasePreview::StopPreview()
{
    if (!m_bPreview)
        return;
    // The stream ends first, because its frames go to the recorder and the screen that are closed
    // below.
    m_pStream.reset();
    Media()->Observers().Remove(this);
    // Recording and sound end before `Stopped` is sent, so observers hear of them while the
    // preview still counts as running.
    StopRecord();
    CloseSound();
    Screen().Close();
    m_bPreview = false;
    m_strSession.clear();
    Report("stop-preview");
    Notify(PreviewCode::Stopped);
    FlushNotifications();
}

void CBasePreview::SetStreamType(int iStreamType)
{
    const bool bSubStream = IsSubStream(iStreamType);
    // `Sub`, `Third` and `CloudSub` count as the same stream here, so a change among them does not
    // reconnect. Without a preview the flag stays as it is, since `Start` sets it.
    if (!m_bPreview || std::exchange(m_bSubStream, bSubStream) == bSubStream)
        return;
    // The old stream must go before `OpenStream` makes the new one, or both would deliver to this
    // object for a while.
    m_pStream.reset();
    Report("set-stream-type", {{"stream", iStreamType}});
    OpenStream();
}

bool CBasePreview::StartRecord()
{
    if (!CheckPlaying())
        return false;
    const std::lock_guard lock(m_recordMutex);
    // Checked under the lock, so two calls cannot both start the recorder. A recording that
    // already runs counts as success.
    if (IsRecord())
        return true;
    if (!Strativa::SystemStatusMonitor()->IsRecordSapceEnough()) {
        Notify(PreviewCode::DiskFull, MediaModule, MediaCode::DiskFull);
        return Fail(MediaCode::DiskFull);
    }
    if (!Recorder().Start("recordings", Camera().strName))
        return false;
    Report("start-record");
    Notify(PreviewCode::RecordStarted);
    return true;
}

void CBasePreview::StopRecord()
{
    const std::lock_guard lock(m_recordMutex);
    if (IsRecord())
        FinishRecord(false);
}

bool CBasePreview::IsRecord() const
{
    return Recorder().IsRecording();
}

bool CBasePreview::OpenSound()
{
    if (!CheckPlaying() || (!m_bSound && !CheckSound()))
        return false;
    if (!std::exchange(m_bSound, true)) {
        Report("open-sound");
        Notify(PreviewCode::SoundOpened);
    }
    return true;
}

void CBasePreview::CloseSound()
{
    if (std::exchange(m_bSound, false)) {
        Report("close-sound");
        Notify(PreviewCode::SoundClosed);
    }
}

void CBasePreview::OnLiveFrame(const Frame& frame)
{
    // Shown before the lock is taken, so starting or stopping a recording does not hold up the
    // picture.
    Screen().Show(frame);

    const std::lock_guard lock(m_recordMutex);
    if (!IsRecord())
        return;
    const bool bWritten = Recorder().Write(frame);
    const Millis second = frame.time / Second;
    // Space is checked once per second of frame time, and at once when a write fails. Frames at
    // 5200 and 5900 ms both fall in second 5, so the later one skips the check.
    const bool bFull = (std::exchange(m_lastSpaceCheck, second) != second || !bWritten)
                       && !Strativa::SystemStatusMonitor()->IsRecordSapceEnough();
    if (bFull || !bWritten)
        FinishRecord(bFull);
}

void CBasePreview::OnLiveEvent(PreviewCode enumCode, int iErrorModule, int iErrorCode)
{
    const bool bLost = enumCode != PreviewCode::PictureSizeKnown;
    // `Reconnected` is sent once, ahead of `PictureSizeKnown`. The first picture after a start, or
    // a mere change of size, does not cause it, as `m_bLost` is false then.
    if (std::exchange(m_bLost, bLost) && !bLost)
        Notify(PreviewCode::Reconnected);
    // The last picture of a lost stream would pass for a quiet scene.
    if (bLost)
        Screen().Show({});
    Notify(enumCode, iErrorModule, iErrorCode);
}

void CBasePreview::OnMediaEvent(const MediaEvent& event)
{
    if (event.enumEngine == MediaEvent::Engine::Preview)
        Notify(PreviewCode(event.iCode), event.iErrorModule, event.iErrorCode);
}

void CBasePreview::OpenStream()
{
    // `ILiveSink` is a private base, so the conversion has to be made inside the class;
    // `make_unique` could not do it.
    ILiveSink& sink = *this;
    m_pStream = std::make_unique<CLiveStream>(sink, Media(), m_bSubStream, IsCloud(Camera()));
}

void CBasePreview::Notify(PreviewCode enumCode, int iErrorModule, int iErrorCode)
{
    PostNotification({enumCode, Camera().nCameraID, {}, iErrorModule, iErrorCode});
}

void CBasePreview::FinishRecord(bool bDiskFull)
{
    // The caller holds `m_recordMutex` and has checked that a recording runs.
    const CRecorder::Result result = Recorder().Stop();
    Report("stop-record");
    if (bDiskFull || result.bFailed) {
        // The same notification serves a full disk and a failed write; the error code tells them
        // apart.
        Notify(PreviewCode::DiskFull, MediaModule,
               bDiskFull ? MediaCode::DiskFull : MediaCode::WriteFailed);
    }
    if (bDiskFull)
        emit Strativa::SystemStatusMonitor()->SignalRecordSpaceNotEnough();
    Notify(PreviewCode::RecordStopped);
    if (result.file) {
        PostNotification(
            {PreviewCode::RecordFileFinished, Camera().nCameraID, result.file->strFilePath});
    }
}

} // namespace Livora
