#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "Strativa/PublicClientController.h"

#include <QApplication>
#include <QMouseEvent>

using Strativa::ClientController;

namespace {

using Mode = COnScreenPtzController::Mode;

/// The modes whose marks last only as long as the drag.
bool DrawsFrame(Mode enumMode)
{
    return enumMode == Mode::EZoom || enumMode == Mode::Position3D;
}

/// The modes that mark the place of the pointer all the time.
bool DrawsPointer(Mode enumMode)
{
    return enumMode == Mode::ManualTrack || enumMode == Mode::BallLinkage
           || enumMode == Mode::Thermometry;
}

} // namespace

bool CStreamPlayWindow::event(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (!m_bPanoramicView || !IsLiveViewing())
            break;
        PinchPanorama(*static_cast<QTouchEvent*>(pEvent));
        pEvent->accept();
        return true;
    case QEvent::Enter:
        if (IsLiveViewing() || IsPlaybackShown()) {
            OnChangedToolBarHeight(m_pStateBarSupportTimeSlider->GetToolBarHeight());
            ShowHoverControls();
        }
        break;
    case QEvent::Leave:
        if (!m_pStateBarSupportTimeSlider->IsMouseEnterExtend())
            HideHoverControls();
        break;
    case QEvent::Hide:
        // A window hidden under the pointer sends its cells no leave event; shown again
        // elsewhere, they would still count as hovered and show their controls.
        setAttribute(Qt::WA_UnderMouse, false);
        m_pOnScreenPtzController->ReleaseHeldMove();
        break;
    case QEvent::ContextMenu:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        // The release of a held button now goes to another window, or to none.
        m_pOnScreenPtzController->ReleaseHeldMove();
        break;
    default:
        break;
    }
    return QFrame::event(pEvent);
}

/// Watches the two bars and the close button.
bool CStreamPlayWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Enter:
        m_pOnScreenPtzController->SetOverControls(true);
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::Leave:
        m_pOnScreenPtzController->SetOverControls(false);
        break;
    case QEvent::MouseButtonPress:
        if (pWatched == m_pStateBarSupportTimeSlider)
            SetSelected(true);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

QPoint CStreamPlayWindow::MapToVideo(const QPoint& ptCell) const
{
    return ptCell - GetVideoRect().topLeft();
}

void CStreamPlayWindow::mousePressEvent(QMouseEvent* pEvent)
{
    SetSelected(true);
    const bool bOnToolBar = m_pStateBarSupportTimeSlider->isVisible()
                            && m_pStateBarSupportTimeSlider->geometry().contains(pEvent->pos());
    if (!IsLiveViewing() || bOnToolBar)
        return;

    const QPoint ptVideo = MapToVideo(pEvent->pos());
    const bool bLeft = pEvent->button() == Qt::LeftButton;
    if (IsPlaybackShown()) {
        if (!IsPlaybackZoomOpen())
            m_ptPress = pEvent->pos();
    } else if (m_pOnScreenPtzController->GetMode() != Mode::Off) {
        if (bLeft)
            PressInMode(ptVideo);
    } else {
        m_ptPress = pEvent->pos();
        if (m_bShowRegionOpen)
            ShowTemperatureTip(ptVideo, pEvent->globalPos());
    }

    if (m_bPanoramicView) {
        m_ptPress = {};
        m_ptPanoramicLast = pEvent->pos();
        // The release of another button may go to the menu that it opens.
        m_bPanoramicDragging = bLeft && !IsPlaybackShown();
    }
    QFrame::mousePressEvent(pEvent);
}

void CStreamPlayWindow::PressInMode(const QPoint& ptVideo)
{
    QCursor cursor;
    m_pOnScreenPtzController->HandleMousePress(ptVideo, cursor);
    setCursor(cursor);

    const Mode enumMode = m_pOnScreenPtzController->GetMode();
    if (enumMode == Mode::Thermometry && m_iManualThermometryType == RuleShape::Cancel)
        DeleteRulesAt(ptVideo);
    else if (enumMode == Mode::Thermometry || DrawsFrame(enumMode))
        SetDrawCallback(true);
}

void CStreamPlayWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    const Mode enumMode = m_pOnScreenPtzController->GetMode();
    const bool bLeftHeld = pEvent->buttons().testFlag(Qt::LeftButton);

    if (m_bPanoramicDragging)
        DragPanorama(pEvent->pos());

    if (enumMode != Mode::Off || !bLeftHeld) {
        if (IsLiveShown()) {
            QCursor cursor;
            m_pOnScreenPtzController->HandleMouseMove(MapToVideo(pEvent->pos()), cursor, bLeftHeld);
            setCursor(cursor);
            const bool bDeleting =
                enumMode == Mode::Thermometry && m_iManualThermometryType == RuleShape::Cancel;
            if (DrawsPointer(enumMode) && !bDeleting)
                SetDrawCallback(true);
        }
    } else if (m_bDragEnabled && IsLiveViewing() && !m_ptPress.isNull()
               && (pEvent->pos() - m_ptPress).manhattanLength()
                      >= QApplication::startDragDistance()) {
        // It runs an event loop, after which the cell may be gone.
        StartDrag();
        return;
    }
    QFrame::mouseMoveEvent(pEvent);
}

void CStreamPlayWindow::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_ptPress = {};
    m_bPanoramicDragging = false;

    // Also when a playback has begun since the press: a move that was started must end.
    const Mode enumMode = m_pOnScreenPtzController->GetMode();
    const bool bModeActs = !IsPlaybackShown() || enumMode == Mode::WindowPtz;
    if (enumMode != Mode::Off && bModeActs && pEvent->button() == Qt::LeftButton) {
        m_pOnScreenPtzController->HandleMouseRelease(MapToVideo(pEvent->pos()));
        if (DrawsFrame(enumMode))
            SetDrawCallback(false);
    }
    QFrame::mouseReleaseEvent(pEvent);
}

void CStreamPlayWindow::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const QPoint ptVideo = MapToVideo(pEvent->pos());
    const bool bZeroChannelCtrl = pEvent->modifiers().testFlag(Qt::ControlModifier)
                                  && ClientController()->IsZeroChannel(GetPreviewCamera());
    const QPointer<QObject> pAlive = this;
    emit SignalLiveViewPlayWindowDoubleClick(ptVideo.x(), ptVideo.y(), bZeroChannelCtrl);
    if (pAlive)
        QFrame::mouseDoubleClickEvent(pEvent);
}

void CStreamPlayWindow::wheelEvent(QWheelEvent* pEvent)
{
    constexpr float PanoramaZoomPerNotch = 0.3f;

    if (m_bWheelZooming) {
        pEvent->ignore();
        return;
    }
    const QPoint delta = pEvent->angleDelta();
    if (delta.y() != 0 && IsLiveShown())
        ZoomByWheel(MapToVideo(pEvent->position().toPoint()), delta.y() > 0);

    StremixTransformElement struStep;
    struStep.fZoom = PanoramaZoomPerNotch * (delta.y() != 0 ? delta.y() : delta.x())
                     / int(QWheelEvent::DefaultDeltasPerStep);
    EagleRotate(struStep);
    QFrame::wheelEvent(pEvent);
}

void CStreamPlayWindow::ZoomByWheel(const QPoint& ptVideo, bool bIn)
{
    const bool bAlways = ClientController()->IsEnableWheelControlZoom();
    if (!bAlways && !m_pPTZControlWnd)
        return;

    if (m_pLiveViewMenuMgr->GetActionData(LiveViewAction::EZoom)) {
        if (bIn)
            m_pOnScreenPtzController->DigitalZoomIn(ptVideo);
        else
            m_pOnScreenPtzController->DigitalZoomOut(ptVideo);
        m_pOnScreenPtzController->ApplyEZoomRegion();
    } else if (bAlways || m_pLiveViewMenuMgr->GetActionData(LiveViewAction::WindowPtz)
               || m_pPTZControlWnd->Is3DPositionOpen() || m_pPTZControlWnd->IsManualTrackOpen()) {
        StartWheelZoom(bIn ? PtzType::ZoomIn : PtzType::ZoomOut);
    }
}

void CStreamPlayWindow::SetDrawCallback(bool bRegistered)
{
    if (std::exchange(m_bDrawCallback, bRegistered) != bRegistered)
        m_pLiveViewController->RegisterDrawFun(bRegistered ? &DrawCallback : nullptr, this);
}

/// On the engine's thread.
void CStreamPlayWindow::DrawCallback(long, HDC hDC, void* pUser)
{
    static_cast<CStreamPlayWindow*>(pUser)->DrawOnScreen(hDC);
}
