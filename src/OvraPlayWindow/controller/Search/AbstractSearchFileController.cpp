/*
 * Carries a search from the searcher's thread to the GUI thread and reports its course as signals.
 * `OnSearchNotify` wraps each notification in an event and emits it; the queued connection made in
 * the constructor delivers it to `OnSearchFileEvent`. That method compares the event's search id
 * with the ids stored by `FollowSearch` and `FollowAuxSearch`, so late events of a dropped search
 * are ignored.
 */
#include "OvraPlayWindow/controller/Search/AbstractSearchFileController.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "Replora/PlaybackCamera.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/Utility.h"

using Strativa::ClientController;
using Tesselkit::ConvertToUnicode;

namespace OvraPlayWindow {

CAbstractSearchFileController::CAbstractSearchFileController(
    std::unique_ptr<Replora::CBaseSearchFile> pSearchFile, QObject* pParent)
    : QObject(pParent), m_pSearchFile(std::move(pSearchFile))
{
    // A queued connection can copy the event only if its type is registered under the name used
    // here.
    qRegisterMetaType<CSearchFileEvent>("CSearchFileEvent");
    connect(this, &CAbstractSearchFileController::SignalSearchFileEvent, this,
            &CAbstractSearchFileController::OnSearchFileEvent);
    // Comes last, so that the connection exists before the first notification can arrive.
    m_pSearchFile->RegisterObserver(this);
}

CAbstractSearchFileController::~CAbstractSearchFileController()
{
    StopObserving();
}

void CAbstractSearchFileController::StopObserving()
{
    m_pSearchFile->SyncUnregisterObserver(this);
}

void CAbstractSearchFileController::InterruptSearch()
{
    m_pSearchFile->InterruptSearch();
}

void CAbstractSearchFileController::ClearFiles()
{
    m_pSearchFile->ClearFiles();
}

bool CAbstractSearchFileController::GetFiles(std::vector<Replora::CPlaybackFile*>& vcFiles) const
{
    vcFiles.clear();
    // The list was emptied above, so a caller who ignores the result during a search finds no
    // stale pointers.
    return !m_bSearching && m_pSearchFile->GetFiles(vcFiles);
}

void CAbstractSearchFileController::Clear()
{
    InterruptSearch();
    // Forgetting the ids makes `OnSearchFileEvent` discard events that are already queued,
    // including the one for the interruption.
    m_uSearchID = m_uAuxSearchID = NoSearch;
    m_bSearching = false;

    // Emitted while the files and the camera still exist, so that receivers can let go of their
    // pointers before `ClearFiles`.
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_idCamera = ovraclient::InvalidID;
    ForgetRequest();
    emit SignalClearSearch();
}

ovraclient::ICamera* CAbstractSearchFileController::GetCamera() const
{
    return ClientController()->GetICameraByID(m_idCamera);
}

bool CAbstractSearchFileController::FollowSearch(const ovraclient::ICamera& camera, bool bAccepted)
{
    m_idCamera = camera.GetID();
    m_bSearching = bAccepted;
    if (bAccepted) {
        // The first events may already be queued, but they are handled only once control is back
        // in the event loop, when the id is in place.
        m_uSearchID = m_pSearchFile->GetSearchID();
        return true;
    }
    ShowLastError(camera, GetSearchFailedText());
    // No event will come for a refused request, so the whole sequence is emitted here, before the
    // caller gets the result.
    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    emit SignalSearchFileComplete();
    return false;
}

void CAbstractSearchFileController::ShowLastError(const ovraclient::ICamera& camera,
                                                  const QString& strOperation)
{
    Strativa::InformationMgr()->ShowLastErrorInfo(ClientController()->GetErrorInfo(),
                                                  GetCameraName(&camera), strOperation,
                                                  Tesselkit::GetParentWindow(this));
}

void CAbstractSearchFileController::OnSearchNotify(const Param& param)
{
    emit SignalSearchFileEvent(CSearchFileEvent(param));
}

void CAbstractSearchFileController::OnSearchFileEvent(const CSearchFileEvent& event)
{
    const unsigned int uSearchID = event.GetSearchID();
    // The test for `NoSearch` is needed because both stored ids have that value after `Clear`, and
    // an event without an id would match them.
    if (uSearchID == NoSearch || (uSearchID != m_uSearchID && uSearchID != m_uAuxSearchID))
        return;

    const auto end = [&](void (CAbstractSearchFileController::*signalOutcome)()) {
        // Only the main search ends the searching state; an auxiliary one still emits its signals.
        // The flag falls before the outcome is signalled, so that a slot can already call
        // `GetFiles`.
        if (uSearchID == m_uSearchID)
            m_bSearching = false;
        (this->*signalOutcome)();
        emit SignalSearchFileComplete();
    };
    using Cloud = Replora::CPlaybackCamera;
    switch (event.GetEventType()) {
    case SearchEventType::Started:
        emit SignalSearchFileStart();
        break;
    case SearchEventType::Interrupted:
        end(&CAbstractSearchFileController::SignalSearchFileInterrupt);
        break;
    case SearchEventType::Failed:
        end(&CAbstractSearchFileController::SignalSearchFileFailed);
        // Uses the error codes carried by the event, because the failure happened earlier and on
        // another thread. The message comes after the signals, so receivers have already reacted
        // when it appears.
        Strativa::InformationMgr()->ShowLastErrorInfo(
            ClientController()->GetErrorInfoByCode(event.GetErrorModule(), event.GetErrorCode()),
            ConvertToUnicode(event.GetCameraStruct().strName), GetSearchFailedText(),
            Tesselkit::GetParentWindow(this));
        break;
    case SearchEventType::Succeeded:
        end(&CAbstractSearchFileController::SignalSearchFileSucc);
        break;
    // The cloud playback events are passed on under the same id check but neither end the search
    // nor signal completion.
    case SearchEventType::CloudPlayError:
        emit SignalSkylumePlay(Cloud::SkylumeError, event.GetErrorModule(), event.GetErrorCode());
        break;
    case SearchEventType::CloudPlayStarted:
        emit SignalSkylumePlay(Cloud::SkylumeStarted, 0, 0);
        break;
    case SearchEventType::CloudPlayStopped:
        emit SignalSkylumePlay(Cloud::SkylumeStopped, 0, 0);
        break;
    case SearchEventType::None:
        break;
    }
}

} // namespace OvraPlayWindow
