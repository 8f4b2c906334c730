/*
 * Runs one search of a camera at a time in a job and owns the files found. Start ends the search
 * before, then hands the finder to a new job. The finder fills a list of its own, which Finish
 * takes over under m_mutex as it clears the searching flag. Search events of the media go to the
 * same observers.
 */
#include "Replora/BaseSearchFile.h"

#include "Sonavi/MediaError.h"
#include "ovraclient/Camera.h"

namespace Replora {

namespace {

std::atomic<unsigned int> g_uLastSearchID = 0;

} // namespace

CBaseSearchFile::CBaseSearchFile() = default;

CBaseSearchFile::~CBaseSearchFile()
{
    m_pJob.reset();
    ReleaseMedia();
}

void CBaseSearchFile::InterruptSearch()
{
    // Dropped before the lock is taken, because Finish needs the same lock. If Finish came first,
    // the flag is already false and Interrupted is not notified.
    m_pJob.reset();
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_bSearching, false))
        Notify(SearchCode::Interrupted);
}

void CBaseSearchFile::ClearFiles()
{
    ReleaseMedia();
    const std::lock_guard lock(m_mutex);
    m_files.clear();
}

bool CBaseSearchFile::GetFiles(std::vector<CPlaybackFile*>& vcFiles) const
{
    const std::lock_guard lock(m_mutex);
    vcFiles.clear();
    for (const std::unique_ptr<CPlaybackFile>& pFile : m_files)
        vcFiles.push_back(pFile.get());
    return !m_bSearching;
}

void CBaseSearchFile::Start(const ovraclient::ICamera& camera, Finder finder)
{
    InterruptSearch();
    ClearFiles();

    m_struCamera = camera.GetCameraStruct();
    // Counts before it assigns, so the first search gets 1 and 0 keeps meaning none.
    m_uSearchID = ++g_uLastSearchID;
    m_bSearching = true;
    Notify(SearchCode::Started);
    m_pMedia = camera.GetMedia();
    if (m_pMedia)
        m_pMedia->Observers().Add(this);

    m_pJob = std::make_unique<Sonavi::CJob<CBaseSearchFile>>(
        *this, [finder = std::move(finder)](Sonavi::JobLink<CBaseSearchFile>& link) {
            Files files;
            const int iError = finder(link, files);
            link.Tell([&](CBaseSearchFile& search) { search.Finish(iError, std::move(files)); });
        });
}

CBaseSearchFile::Files* CBaseSearchFile::FoundFiles()
{
    const std::lock_guard lock(m_mutex);
    // ClearFiles releases the media, so a null m_pMedia also tells that there is no result to hand
    // out.
    return m_bSearching || !m_pMedia ? nullptr : &m_files;
}

void CBaseSearchFile::OnMediaEvent(const Sonavi::MediaEvent& event)
{
    if (event.enumEngine == Sonavi::MediaEvent::Engine::Search)
        Notify(SearchCode(event.iCode), event.iErrorModule, event.iErrorCode);
}

void CBaseSearchFile::Finish(int iError, Files files)
{
    const std::lock_guard lock(m_mutex);
    m_bSearching = false;
    // Files gathered before the error are dropped with the argument, and m_files stays empty from
    // Start.
    if (iError != Sonavi::MediaCode::None)
        return Notify(SearchCode::Failed, Sonavi::MediaModule, iError);
    m_files = std::move(files);
    Notify(SearchCode::Succeeded);
}

void CBaseSearchFile::Notify(SearchCode enumCode, int iErrorModule, int iErrorCode)
{
    PostNotification({enumCode, m_struCamera, iErrorModule, iErrorCode, m_uSearchID});
}

void CBaseSearchFile::ReleaseMedia()
{
    if (const auto pMedia = std::exchange(m_pMedia, nullptr))
        pMedia->Observers().Remove(this);
}

} // namespace Replora
