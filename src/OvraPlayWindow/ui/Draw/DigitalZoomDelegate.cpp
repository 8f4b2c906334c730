#include "OvraPlayWindow/ui/Draw/DigitalZoomDelegate.h"

#include "OvraPlayWindow/controller/Draw/Shapes.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace OvraPlayWindow {

namespace {

/// A region must be larger than this, in the pixels of the unzoomed picture.
constexpr float SmallestRegion = 32;

/// The place of the picture that `region` shows at `pt` of the view, or nearest to it.
QPointF ToPicture(const ZoomRegion& region, const QPointF& pt, const QSize& sizeView)
{
    return {region.fLeft + region.GetWidth() * std::clamp(pt.x() / sizeView.width(), 0.0, 1.0),
            region.fTop + region.GetHeight() * std::clamp(pt.y() / sizeView.height(), 0.0, 1.0)};
}

} // namespace

bool CDigitalZoomDelegate::AttachWidget(QWidget* pWidget)
{
    if (!pWidget)
        return false;
    m_pWidget = pWidget;
    pWidget->installEventFilter(this);
    emit SignalDigitalZoomChanged(true);
    return true;
}

void CDigitalZoomDelegate::DetachWidget()
{
    if (!IsActive())
        return;
    if (m_ptDragOrigin)
        EndDrag();
    RestoreCursor();
    m_pWidget->removeEventFilter(this);
    m_pWidget = nullptr;
    ChooseWholePicture();
    emit SignalDigitalZoomChanged(false);
}

void CDigitalZoomDelegate::Reset()
{
    m_region.reset();
    SetFrame({});
}

void CDigitalZoomDelegate::Draw(long, HDC hDC, void*)
{
    const std::lock_guard lock(m_mutex);
    constexpr Gdi::Pen pen{DragFrameColor};
    if (m_frame)
        DrawFrame(hDC, m_frame->p1(), m_frame->p2(), pen, pen);
}

QPoint CDigitalZoomDelegate::MapToUnzoomed(const QPoint& pt) const
{
    if (!m_region || !m_pWidget)
        return pt;
    const QPointF ptPicture = ToPicture(*m_region, pt, m_pWidget->size());
    return ToPixel(float(ptPicture.x()), float(ptPicture.y()), m_pWidget->size());
}

bool CDigitalZoomDelegate::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pWidget)
        return false;
    const auto mouse = [pEvent] { return static_cast<const QMouseEvent*>(pEvent); };
    switch (pEvent->type()) {
    case QEvent::Enter:
        SetZoomCursor();
        break;
    case QEvent::Leave:
        RestoreCursor();
        break;
    case QEvent::MouseButtonPress:
        if (mouse()->buttons() == Qt::LeftButton)
            m_ptDragOrigin = mouse()->localPos();
        break;
    case QEvent::MouseMove:
        if (m_ptDragOrigin)
            DragTo(mouse()->localPos());
        break;
    case QEvent::MouseButtonRelease:
        if (m_ptDragOrigin)
            FinishDrag(mouse()->localPos());
        break;
    case QEvent::Wheel:
        TurnWheel(*static_cast<const QWheelEvent*>(pEvent));
        break;
    default:
        break;
    }
    return false;
}

void CDigitalZoomDelegate::SetZoomCursor()
{
    m_pWidget->setCursor(MakeZoomCursor());
}

void CDigitalZoomDelegate::RestoreCursor()
{
    m_pWidget->setCursor(Qt::ArrowCursor);
}

void CDigitalZoomDelegate::DragTo(const QPointF& pt)
{
    const QLine frame(m_ptDragOrigin->toPoint(), ClampInto(pt.toPoint(), m_pWidget->rect()));
    SetFrame(frame);
    emit SignalDrawDigitalZoom(
        {MakeShape(Sonavi::Sharp::Rectangle, DragFrameColor, {frame.p1(), frame.p2()})});
}

void CDigitalZoomDelegate::FinishDrag(const QPointF& pt)
{
    const QPointF ptOrigin = *m_ptDragOrigin;
    if (ptOrigin.x() >= pt.x() || ptOrigin.y() > pt.y()) {
        ChooseWholePicture();
    } else {
        const ZoomRegion shown = m_region.value_or(ZoomRegion());
        const QPointF ptStart = ToPicture(shown, ptOrigin, m_pWidget->size());
        const QPointF ptEnd = ToPicture(shown, pt, m_pWidget->size());
        Choose({float(ptStart.x()), float(ptStart.y()), float(ptEnd.x()), float(ptEnd.y())});
    }
    EndDrag();
}

void CDigitalZoomDelegate::EndDrag()
{
    m_ptDragOrigin.reset();
    SetFrame({});
    emit SignalDrawDigitalZoom({});
}

void CDigitalZoomDelegate::TurnWheel(const QWheelEvent& event)
{
    const QPoint ptAngle = event.angleDelta();
    const QPoint pt = event.position().toPoint();
    const QRect rcView = m_pWidget->rect();
    if (qAbs(ptAngle.y()) <= qAbs(ptAngle.x()) || !rcView.contains(pt))
        return;
    if (ptAngle.y() > 0)
        Choose(m_region.value_or(ZoomRegion()).ZoomedIn(pt, rcView));
    else if (m_region)
        Choose(m_region->ZoomedOut(pt, rcView));
}

void CDigitalZoomDelegate::Choose(const ZoomRegion& region)
{
    if (!IsRegionBigEnough(region))
        return;
    // Before the signal, whose receiver resets the zoom when the engine refuses it.
    m_region = region;
    emit SignalDigitalZoomRegion(region.fLeft, region.fTop, region.fRight, region.fBottom);
}

void CDigitalZoomDelegate::ChooseWholePicture()
{
    m_region.reset();
    emit SignalDigitalZoomRegion(WholePicture, WholePicture, WholePicture, WholePicture);
}

bool CDigitalZoomDelegate::IsRegionBigEnough(const ZoomRegion& region) const
{
    return m_pWidget->width() * region.GetWidth() > SmallestRegion
           && m_pWidget->height() * region.GetHeight() > SmallestRegion;
}

void CDigitalZoomDelegate::SetFrame(const std::optional<QLine>& frame)
{
    const std::lock_guard lock(m_mutex);
    m_frame = frame;
}

} // namespace OvraPlayWindow
