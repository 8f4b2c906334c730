/*
 * Computes the region that a digital zoom shows after one wheel step. The pointer's place in the
 * view becomes an anchor on each axis, which divides the change between the two ends of the span.
 * Zooming in and out share this arithmetic, but a region at an edge grows without regard to the
 * pointer.
 */
#include "OvraPlayWindow/controller/Draw/ZoomRegion.h"

#include <QCursor>
#include <QPixmap>
#include <QRect>

#include <algorithm>

namespace OvraPlayWindow {

namespace {

constexpr float StepsAcross = 50;
constexpr double NearEdge = 0.001;
constexpr double FarEdge = 0.999;
constexpr int LensCentre = 11;

QPointF GetAnchor(const QPoint& pt, const QRect& rcView)
{
    return {double(pt.x() - rcView.left()) / rcView.width(),
            double(pt.y() - rcView.top()) / rcView.height()};
}

// An end that touches the picture's edge is the anchor and stays put. Otherwise, as when just the
// other axis touches, 0.3 to 0.6 gives 0.3 / 0.6 = 0.5.
float GetEdgeAnchor(float fLow, float fHigh)
{
    if (fLow < NearEdge)
        return 0;
    if (fHigh > FarEdge)
        return 1;
    return fHigh == 0 ? 0 : std::clamp(fLow / fHigh, 0.0f, 1.0f);
}

/// Takes `fSteps` fiftieths from the span; the anchor says how they are shared between its ends.
void Shrink(float& fLow, float& fHigh, float fAnchor, float fSteps)
{
    // With 0.2 to 0.7 and the anchor 0.25, the ends become 0.2025 and 0.6925, and the place under
    // the pointer stays at 0.325.
    const float fSpan = (fHigh - fLow) * fSteps;
    fLow += fAnchor / StepsAcross * fSpan;
    fHigh -= (1 - fAnchor) / StepsAcross * fSpan;
}

void Grow(float& fLow, float& fHigh, float fAnchor)
{
    Shrink(fLow, fHigh, fAnchor, -1);
    // Snapping also cuts off what grew beyond the picture, so a full span stays 0 to 1.
    if (fLow < NearEdge)
        fLow = 0;
    if (fHigh > FarEdge)
        fHigh = 1;
}

} // namespace

ZoomRegion ZoomRegion::ZoomedIn(const QPoint& pt, const QRect& rcView) const
{
    const QPointF ptAnchor = GetAnchor(pt, rcView);
    ZoomRegion region = *this;
    Shrink(region.fLeft, region.fRight, float(ptAnchor.x()), 1);
    Shrink(region.fTop, region.fBottom, float(ptAnchor.y()), 1);
    return region;
}

ZoomRegion ZoomRegion::ZoomedOut(const QPoint& pt, const QRect& rcView) const
{
    const QPointF ptAnchor =
        IsEZoomRegionAtEdge() ? QPointF(GetEdgeAnchor(fLeft, fRight), GetEdgeAnchor(fTop, fBottom))
                              : GetAnchor(pt, rcView);
    ZoomRegion region = *this;
    Grow(region.fLeft, region.fRight, float(ptAnchor.x()));
    Grow(region.fTop, region.fBottom, float(ptAnchor.y()));
    return region;
}

bool ZoomRegion::IsEZoomRegionAtEdge() const
{
    return std::min({fLeft, fTop, 1 - fRight, 1 - fBottom}) < NearEdge;
}

QCursor MakeZoomCursor()
{
    return QCursor(QPixmap(":/OvraClient/PTZ/Images/Public/Component/PTZ/EZoom.png"), LensCentre,
                   LensCentre);
}

} // namespace OvraPlayWindow
