/*
 * Keeps the digital zoom in two forms: m_zoomRegion holds the shown part as fractions of the
 * picture, m_rcZoom as a rectangle in pixels. Wheel steps change the region alone, and
 * ApplyEZoomRegion then brings the rectangle up to date and signals the edges. A finished drag
 * goes the other way, from pixels through MapDragToFrameRect to a region, and signals by itself.
 * ResetEZoom puts both forms back to the whole video.
 */
#include "OvraPlayWindow/ui/PTZ/OnScreen/OnScreenPtzController.h"

#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"

#include <algorithm>

using OvraPlayWindow::ZoomRegion;

namespace {
/// In the pixels of the video, across and down.
constexpr int SmallestZoom = 4;
} // namespace

void COnScreenPtzController::SetVideoRect(const QRect& rcVideo)
{
    // std::exchange stores the new rectangle and hands back the old one, so an unchanged rectangle
    // skips the update. Nothing is signalled, because the region is in fractions and stays valid
    // at any size.
    if (std::exchange(m_rcVideo, rcVideo) != rcVideo)
        UpdateZoomRect();
}

void COnScreenPtzController::UpdateZoomRect()
{
    m_rcZoom = QRect(int(m_rcVideo.left() + m_rcVideo.width() * m_zoomRegion.fLeft),
                     int(m_rcVideo.top() + m_rcVideo.height() * m_zoomRegion.fTop),
                     int(m_rcVideo.width() * m_zoomRegion.GetWidth()),
                     int(m_rcVideo.height() * m_zoomRegion.GetHeight()));
}

bool COnScreenPtzController::TakesWheelAt(const QPoint& pos) const
{
    return m_enumMode == Mode::EZoom && m_rcVideo.contains(pos) && m_rcActive.contains(pos);
}

bool COnScreenPtzController::IsLargeEnough(const ZoomRegion& region) const
{
    // In a video 400 pixels wide, a region 0.02 wide covers 8 pixels and passes, while one 0.005
    // wide covers 2 and fails. Both directions must pass.
    return m_rcVideo.width() * region.GetWidth() >= SmallestZoom
           && m_rcVideo.height() * region.GetHeight() >= SmallestZoom;
}

void COnScreenPtzController::DigitalZoomIn(const QPoint& pos)
{
    if (!TakesWheelAt(pos))
        return;
    // A step that would leave too few pixels is dropped whole, so the region keeps its last
    // accepted value.
    const ZoomRegion region = m_zoomRegion.ZoomedIn(pos, m_rcVideo);
    if (IsLargeEnough(region))
        m_zoomRegion = region;
}

void COnScreenPtzController::DigitalZoomOut(const QPoint& pos)
{
    if (TakesWheelAt(pos))
        m_zoomRegion = m_zoomRegion.ZoomedOut(pos, m_rcVideo);
}

void COnScreenPtzController::ApplyEZoomRegion()
{
    if (m_enumMode != Mode::EZoom)
        return;
    UpdateZoomRect();
    emit SignalEZoomCtrl(m_zoomRegion.fLeft, m_zoomRegion.fTop, m_zoomRegion.fRight,
                         m_zoomRegion.fBottom);
}

/// The drag was made on the part that is shown; this is where it lies in the whole picture.
QRect COnScreenPtzController::MapDragToFrameRect(const Drag& drag) const
{
    const auto scale = [this](const QPoint& pt) {
        return OvraPlayWindow::ToPixel(float(pt.x()) / m_rcVideo.width(),
                                       float(pt.y()) / m_rcVideo.height(), m_rcZoom.size());
    };
    const QPoint ptOrigin = m_rcVideo.topLeft() + m_rcZoom.topLeft() + scale(drag.ptStart);
    const QPoint extent = scale(drag.ptEnd - drag.ptStart);
    // The limits keep the origin at least SmallestZoom before the right and bottom edges and the
    // extent at least that large. They use x() + width() because QRect::right() is one less than
    // that.
    return {std::min(ptOrigin.x(), m_rcVideo.x() + m_rcVideo.width() - SmallestZoom),
            std::min(ptOrigin.y(), m_rcVideo.y() + m_rcVideo.height() - SmallestZoom),
            std::max(extent.x(), SmallestZoom), std::max(extent.y(), SmallestZoom)};
}

void COnScreenPtzController::SwitchEZoom(bool bOn)
{
    if (m_pMenuMgr)
        m_pMenuMgr->SetEZoomState(bOn);
    if (!bOn)
        ResetEZoom();
}

void COnScreenPtzController::ReleaseEZoom(const Drag& drag)
{
    // A plain click, or a drag that does not run both rightwards and downwards, cancels the zoom.
    if (drag.ptStart.x() >= drag.ptEnd.x() || drag.ptStart.y() >= drag.ptEnd.y()) {
        ResetEZoom();
        return;
    }
    m_rcZoom = MapDragToFrameRect(drag);
    if (!IsLargeEnough(m_zoomRegion))
        return;
    const float fWidth = m_rcVideo.width(), fHeight = m_rcVideo.height();
    m_zoomRegion = {m_rcZoom.x() / fWidth, m_rcZoom.y() / fHeight,
                    (m_rcZoom.x() + m_rcZoom.width()) / fWidth,
                    (m_rcZoom.y() + m_rcZoom.height()) / fHeight};
    emit SignalEZoomCtrl(m_zoomRegion.fLeft, m_zoomRegion.fTop, m_zoomRegion.fRight,
                         m_zoomRegion.fBottom);
}

void COnScreenPtzController::ResetEZoom()
{
    m_zoomRegion = {};
    m_rcZoom = m_rcVideo;
    emit SignalEZoomCtrl(1, 1, 0, 0);
}
