#pragma once

#include "Livora/LiveStream.h"
#include "Livora/PreviewObserver.h"
#include "Sonavi/CameraMedia.h"
#include "Sonavi/ObserverableWrap.h"
#include "Sonavi/PlayBase.h"

namespace Livora {

/// A camera's live stream in a widget. It connects in the background and reconnects by itself, also
/// once a missing stream key has been stored.
class CBasePreview
    : public Sonavi::CPlayBase,
      public Sonavi::CObserverableWrap<CPreviewObserver, &CPreviewObserver::OnPreviewNotify>,
      private ILiveSink,
      private Sonavi::IMediaObserver
{
public:
    ~CBasePreview() override;

    /// Also ends recording and sound. The observers have been told when it returns.
    void StopPreview();
    /// True from the start to the stop, whether pictures arrive or not.
    bool IsPreview() const { return m_bPreview; }
    /// One of `ovraclient::Stream`; a running preview changes over.
    void SetStreamType(int iStreamType);
    void SetDeviceIsEagle(bool bEagle) { SetPanoramic(bEagle); }
    /// Empty unless a cloud camera is previewed.
    std::string GetSkylumeSession() const { return m_strSession; }

    /// Records below "recordings/" in the data folder, into "<camera>_<time>.mp4".
    bool StartRecord();
    /// A recording that got no picture leaves no file.
    void StopRecord();
    bool IsRecord() const;

    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const { return m_bSound; }

protected:
    CBasePreview();

    bool Start(QWidget* pWindow, const ovraclient::CameraStruct& struCamera,
               const std::shared_ptr<Sonavi::ICameraMedia>& pMedia, int iStreamType);

private:
    void OnLiveFrame(const Sonavi::Frame& frame) override;
    void OnLiveEvent(PreviewCode enumCode, int iErrorModule, int iErrorCode) override;
    void OnMediaEvent(const Sonavi::MediaEvent& event) override;

    void OpenStream();
    void Notify(PreviewCode enumCode, int iErrorModule = 0, int iErrorCode = 0);
    void FinishRecord(bool bDiskFull);

    std::unique_ptr<CLiveStream> m_pStream;
    bool m_bPreview = false;
    /// The observers have been told that no pictures arrive.
    bool m_bLost = false;
    bool m_bSubStream = false;
    bool m_bSound = false;
    std::string m_strSession;

    /// Keeps the notifications of a recording in the order of what happened to it.
    std::mutex m_recordMutex;
    Sonavi::Millis m_lastSpaceCheck = 0;
};

} // namespace Livora
