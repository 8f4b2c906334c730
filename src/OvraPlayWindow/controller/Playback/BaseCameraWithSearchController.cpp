/*
 * Adds to a playback the links to its two search controllers, which are set from outside or by a
 * subclass and may vanish at any time.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraWithSearchController.h"

#include "OvraPlayWindow/controller/Search/SearchCameraFileController.h"
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"

namespace OvraPlayWindow {

CBaseCameraWithSearchController::CBaseCameraWithSearchController(QObject* pParent)
    : CBaseCameraPlaybackController(pParent)
{}

CBaseCameraWithSearchController::~CBaseCameraWithSearchController()
{
    // A subclass may have done this already, as `CInstantPlaybackController` does, so it has to
    // bear a second call.
    StopObserving();
}

void CBaseCameraWithSearchController::ClearAll(bool bAlsoSearch)
{
    // The playback lets go of its files before the searches drop them. A search controller that
    // was destroyed has become null and is skipped.
    Clear();
    if (bAlsoSearch && m_pSearchLabelFileController)
        m_pSearchLabelFileController->Clear();
    if (bAlsoSearch && m_pSearchFileController)
        m_pSearchFileController->Clear();
}

void CBaseCameraWithSearchController::SetSearchFileController(
    CSearchCameraFileController* pController)
{
    m_pSearchFileController = pController;
}

CSearchCameraFileController* CBaseCameraWithSearchController::GetSearchFileController() const
{
    return m_pSearchFileController;
}

void CBaseCameraWithSearchController::SetSearchLabelFileController(
    CSearchLabelFileController* pController)
{
    m_pSearchLabelFileController = pController;
}

CSearchLabelFileController* CBaseCameraWithSearchController::GetSearchLabelFileController() const
{
    return m_pSearchLabelFileController;
}

} // namespace OvraPlayWindow
