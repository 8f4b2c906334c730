#pragma once

class QCursor;
class QPoint;
class QRect;

namespace OvraPlayWindow {

/// The part of a picture that a digital zoom shows, in fractions of the whole.
struct ZoomRegion
{
    /// One turn of the wheel with the pointer at `pt` of the non-empty `rcView`: a fiftieth less,
    /// and the place under the pointer stays there. There is no lower limit.
    ZoomRegion ZoomedIn(const QPoint& pt, const QRect& rcView) const;
    /// A fiftieth more, never beyond the picture. A region at an edge grows away from that edge.
    ZoomRegion ZoomedOut(const QPoint& pt, const QRect& rcView) const;
    bool IsEZoomRegionAtEdge() const;

    float GetWidth() const { return fRight - fLeft; }
    float GetHeight() const { return fBottom - fTop; }

    float fLeft = 0;
    float fTop = 0;
    float fRight = 1;
    float fBottom = 1;
};

/// The lens that the pointer becomes while a digital zoom is open.
QCursor MakeZoomCursor();

} // namespace OvraPlayWindow
