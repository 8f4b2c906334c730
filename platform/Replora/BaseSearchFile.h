#pragma once

#include "Replora/PlaybackFile.h"
#include "Replora/SearchObserver.h"
#include "Sonavi/CameraMedia.h"
#include "Sonavi/Job.h"
#include "Sonavi/ObserverableWrap.h"

namespace ovraclient {
class ICamera;
}

namespace Replora {

/// An accepted search notifies `Started`, and later exactly one of `Interrupted`, `Failed` and
/// `Succeeded`; finding nothing is a success. A new search interrupts the one before and drops its
/// files. Call it on one thread; what answers false has set that thread's last error.
class CBaseSearchFile
    : public Sonavi::CObserverableWrap<CSearchObserver, &CSearchObserver::OnSearchNotify>,
      private Sonavi::IMediaObserver
{
public:
    virtual ~CBaseSearchFile();

    /// Returns at once; an idle searcher notifies nothing.
    void InterruptSearch();
    virtual void ClearFiles();
    /// Oldest first, and valid until `ClearFiles` or the next search. False while searching.
    bool GetFiles(std::vector<CPlaybackFile*>& vcFiles) const;
    /// The number that the notifications of the last accepted search carry: unique in the process,
    /// and 0 before the first.
    unsigned int GetSearchID() const { return m_uSearchID; }

protected:
    using Files = std::vector<std::unique_ptr<CPlaybackFile>>;
    /// Runs in the background, maybe beyond the searcher's life. Answers 0 or a media error.
    using Finder = std::function<int(const Sonavi::CStopToken&, Files&)>;

    CBaseSearchFile();

    void Start(const ovraclient::ICamera& camera, Finder finder);
    /// Null while searching, before the first search and after `ClearFiles`.
    Files* FoundFiles();
    const ovraclient::CameraStruct& Camera() const { return m_struCamera; }

private:
    void OnMediaEvent(const Sonavi::MediaEvent& event) override;
    void Finish(int iError, Files files);
    void Notify(SearchCode enumCode, int iErrorModule = 0, int iErrorCode = 0);
    void ReleaseMedia();

    std::unique_ptr<Sonavi::CJob<CBaseSearchFile>> m_pJob;
    std::shared_ptr<Sonavi::ICameraMedia> m_pMedia;
    ovraclient::CameraStruct m_struCamera;
    unsigned int m_uSearchID = 0;

    mutable std::mutex m_mutex;
    bool m_bSearching = false;
    Files m_files;
};

} // namespace Replora
