/*
 * Searches a camera's records for a span of time and plays them from a chosen moment as soon as
 * the search succeeds. `StartInstantPlayback` notes the moment and the window and begins the
 * search; `OnSearchFileSucc` then hands session and files to the playback and starts it. From
 * there `m_bAwaitingPicture` stays set until the first picture or a final failure, which
 * `OnOpeningOutcome` decides. Stopping goes the other way round: first the playback, then the
 * files, and last the session.
 */
#include "OvraPlayWindow/controller/Playback/InstantPlaybackController.h"

#include "OvraPlayWindow/controller/Common/StreamKeyCheck.h"
#include "OvraPlayWindow/controller/Search/SearchCameraFileController.h"
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"

#include <utility>

namespace OvraPlayWindow {

CInstantPlaybackController::CInstantPlaybackController(CPlaybackMenuManager* pMenu,
                                                       QObject* pParent)
    : CBaseCameraWithSearchController(pParent)
{
    using Search = CSearchCameraFileController;
    using Self = CInstantPlaybackController;
    // The search is a child of this object and is deleted with it by Qt.
    auto* pSearch = new Search(this);
    SetSearchFileController(pSearch);
    connect(pSearch, &Search::SignalSearchFileFailed, this, &Self::SignalSearchCameraFileFailed);
    // An interrupted search is reported in the same way as a failed one.
    connect(pSearch, &Search::SignalSearchFileInterrupt, this, &Self::SignalSearchCameraFileFailed);
    connect(pSearch, &Search::SignalSearchFileSucc, this, &Self::OnSearchFileSucc);
    connect(pSearch, &Search::SignalSkylumePlay, this, &Self::OnCameraSkylumePlay);
    connect(this, &Self::SignalPlaybackEvent, this, &Self::OnOpeningOutcome);
    BindToolBar(pMenu);
}

CInstantPlaybackController::~CInstantPlaybackController()
{
    StopObserving();
    StopInstantPlayback();
    // The base class still signals while it is destroyed, when this part of the object is gone.
    using Self = CInstantPlaybackController;
    disconnect(this, &Self::SignalPlaybackEvent, this, &Self::OnOpeningOutcome);
}

bool CInstantPlaybackController::StartInstantPlayback(QWidget* pPlayWnd,
                                                      ovraclient::ICamera* pCamera, time_t tBegin,
                                                      time_t tEnd, time_t tStart)
{
    if (!pCamera)
        return false;
    // Kept for `OnSearchFileSucc`, since the result of the search comes by signal and doesn't
    // carry the moment to start at.
    m_tStart = tStart;
    SetPlayWnd(pPlayWnd);
    return SearchCameraFiles(pCamera, tBegin, tEnd, pPlayWnd);
}

bool CInstantPlaybackController::SearchCameraFiles(ovraclient::ICamera* pCamera, time_t tBegin,
                                                   time_t tEnd, QWidget* pPlayWnd)
{
    if (!pCamera)
        return false;
    // Ends the earlier playback and its search, so that their files don't mix with the new ones.
    Clear();

    CSearchCameraFileController* pSearch = GetSearchFileController();
    // This failure is signalled as well as returned, whereas a null camera only returns false.
    if (!pSearch) {
        emit SignalSearchCameraFileFailed();
        return false;
    }
    UpdateAbility(pCamera->GetCameraStruct(), pPlayWnd);
    return pSearch->SearchRecordFiles(pCamera, tBegin, tEnd);
}

void CInstantPlaybackController::StopInstantPlayback()
{
    // The playback must be over before its session is freed.
    Clear();
    if (GetSkylumeSession().empty())
        return;
    if (CSearchCameraFileController* pSearch = GetSearchFileController())
        pSearch->FreeSkylumeSession();
    // With the session emptied, a second stop returns early and doesn't free it again.
    SetSkylumeSession({});
}

void CInstantPlaybackController::Clear()
{
    // Reset before the playback stops, so that an event caused by the stop is not taken for a
    // failed start.
    m_bAwaitingPicture = false;
    // The engine lets go of the files before the search drops them.
    CBaseCameraWithSearchController::Clear();
    if (CSearchCameraFileController* pSearch = GetSearchFileController())
        pSearch->Clear();
}

void CInstantPlaybackController::GetPlaybackFiles(
    std::vector<Replora::CPlaybackFile*>& vcFiles) const
{
    if (const CSearchCameraFileController* pSearch = GetSearchFileController())
        pSearch->GetFiles(vcFiles);
}

void CInstantPlaybackController::GetPlaybackLabelFiles(
    std::vector<Replora::CPlaybackFile*>& vcFiles) const
{
    // The constructor creates only the search for records. Until a label search is set, `vcFiles`
    // is left as it was.
    if (const CSearchLabelFileController* pSearch = GetSearchLabelFileController())
        pSearch->GetFiles(vcFiles);
}

bool CInstantPlaybackController::IsSearching() const
{
    const CSearchCameraFileController* pSearch = GetSearchFileController();
    return pSearch && pSearch->IsSearching();
}

void CInstantPlaybackController::OnSearchFileSucc()
{
    const CSearchCameraFileController* pSearch = GetSearchFileController();
    ovraclient::ICamera* pCamera = pSearch ? pSearch->GetCamera() : nullptr;
    if (!pCamera)
        return;

    // Taken first, so that the stop which follows a failure frees the session too.
    SetSkylumeSession(pSearch->GetSkylumeSession());
    std::vector<Replora::CPlaybackFile*> vcFiles;
    pSearch->GetFiles(vcFiles);
    if (!SetPlaybackParams(pCamera, vcFiles, false)) {
        emit SignalSignalStartPlaybackFailed();
        return;
    }
    emit SignalSearchFileSucc();
    // A true result says only that the engine accepted the start, so the flag waits for the
    // `Started` event. A false one is reported at once.
    m_bAwaitingPicture = StartPlayback(m_tStart);
    if (!m_bAwaitingPicture)
        emit SignalSignalStartPlaybackFailed();
}

/// Records that give no picture at all are a failed start too. Otherwise the owner would be left
/// with the controls of a playback over its live video.
void CInstantPlaybackController::OnOpeningOutcome(const CPlaybackRemoteEvent& event)
{
    const PlaybackEventType enumType = event.GetEventType();
    if (enumType == PlaybackEventType::Started)
        m_bAwaitingPicture = false;

    // A missing key is asked for, and the end of an earlier request says nothing about this one.
    const bool bGivenUp = enumType == PlaybackEventType::Finished
                          || (enumType == PlaybackEventType::Failed
                              && !IsStreamKeyError(event.GetErrorModule(), event.GetErrorCode()));
    // The flag is taken last, so it is used up only when the other conditions hold, and one start
    // gives at most one failure signal here.
    if (bGivenUp && !IsAbortToPlayback() && !IsPlaybacking()
        && std::exchange(m_bAwaitingPicture, false))
        emit SignalSignalStartPlaybackFailed();
}

void CInstantPlaybackController::OnCameraSkylumePlay(int iType, int iErrorModule, int iErrorCode)
{
    SkylumePlayCallback(iType, iErrorModule, iErrorCode);
}

} // namespace OvraPlayWindow
