/*
 * Connects a set of play windows with one PTZ panel. Selecting a window makes it the active one
 * and binds the panel to its camera; later changes of its live view bind the panel anew, since
 * they can change the camera, the right to steer or the on-screen mode. Both paths end in
 * RefreshPtzControl. Panel and windows are held in QPointers, so either may be destroyed first.
 */
#include "OvraPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

using namespace ovraclient;

CPlayWindowsPtzMgr::CPlayWindowsPtzMgr(QObject* pParent) : QObject(pParent) {}

void CPlayWindowsPtzMgr::SetPtzControlWnd(CPTZControlWnd* pPanel)
{
    m_pPtzControlWnd = pPanel;
    for (CStreamPlayWindow* pWindow : qAsConst(m_vecPlayWindows)) {
        if (pWindow)
            pWindow->SetPtzControlWnd(pPanel);
    }
}

void CPlayWindowsPtzMgr::SetPlayWindows(const QVector<CStreamPlayWindow*>& vecPlayWindows)
{
    // The former windows are disconnected first. A window present in both lists would otherwise be
    // connected twice and trigger each update twice.
    ClearPlayWindows();
    for (CStreamPlayWindow* pWindow : vecPlayWindows) {
        m_vecPlayWindows.append(pWindow);
        connect(pWindow, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                &CPlayWindowsPtzMgr::OnUpdateActiveState);
        connect(pWindow, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
        pWindow->SetPtzControlWnd(m_pPtzControlWnd);
    }
}

void CPlayWindowsPtzMgr::ClearPlayWindows()
{
    // The member is already empty while the loop runs over the old list. Destroyed windows have
    // turned into null entries.
    for (CStreamPlayWindow* pWindow : std::exchange(m_vecPlayWindows, {})) {
        if (pWindow)
            pWindow->disconnect(this);
    }
}

void CPlayWindowsPtzMgr::RefreshPtzControl(CStreamPlayWindow* pWindow, bool bAttach,
                                           ShowNoPrivilegeWay enumWay)
{
    using Mode = COnScreenPtzController::Mode;

    // A window that was dropped from the list can still be passed in, so membership is checked as
    // well as null.
    if (!m_pPtzControlWnd || !pWindow || !m_vecPlayWindows.contains(pWindow))
        return;
    if (!bAttach) {
        m_pPtzControlWnd->SetPtzCamera(nullptr);
        m_pPtzControlWnd->Set3DPositionState(false);
        return;
    }

    ICamera* pCamera = pWindow->GetPreviewCamera();
    m_pPtzControlWnd->SetPtzCamera(pCamera, pWindow->GetSkylumeSession());
    // A window that isn't in preview is refused before the right is checked, so no message about a
    // missing right can come from that check.
    const bool bAllowed =
        pWindow->IsPreview()
        && OvraPlayWindow::CheckCameraRight(Right::Ptz, pCamera, pWindow, enumWay);
    if (pCamera)
        m_pPtzControlWnd->SetPtzEnabled(bAllowed);
    // Without permission the mode counts as Off, which switches both panel states off below. At
    // most one of them is on, as the window has a single mode.
    const Mode enumMode = bAllowed ? pWindow->GetOnScreenPtzMode() : Mode::Off;
    m_pPtzControlWnd->Set3DPositionState(enumMode == Mode::Position3D);
    m_pPtzControlWnd->SetManualTrackState(enumMode == Mode::ManualTrack);
}

void CPlayWindowsPtzMgr::OnUpdateActiveState()
{
    // Relies on being called through the signal, as sender() is null otherwise and the panel would
    // stay as it is.
    m_pActivePlayWindow = qobject_cast<CStreamPlayWindow*>(sender());
    RefreshPtzControl(m_pActivePlayWindow, true, ShowNoPrivilegeWay::Silent);
}

void CPlayWindowsPtzMgr::OnUpdateLiveViewState(const CLiveViewEvent& eventLiveView)
{
    using Code = Livora::PreviewCode;
    // Only these codes lead to a new binding; other live view events, and those of windows that
    // aren't active, are ignored.
    static const QVector<Code> changes = {Code::Started, Code::Stopped, Code::StreamLost,
                                          Code::ConnectFailed, Code::Reconnected};

    if (sender() == m_pActivePlayWindow && changes.contains(eventLiveView.GetCode()))
        RefreshPtzControl(m_pActivePlayWindow, true, ShowNoPrivilegeWay::Silent);
}
