/*
 * Gives the editors of rectangles their shared steps for building, testing, dragging and drawing
 * them, with both corners counted as part of the rectangle.
 */
#include "OvraPlayWindow/controller/EventArea/AreaHandler.h"

#include <algorithm>

using namespace OvraPlayWindow;

QRect CAreaHandler::RectFromPoints(const QPoint& ptFirst, const QPoint& ptSecond)
{
    return {QPoint(std::min(ptFirst.x(), ptSecond.x()), std::min(ptFirst.y(), ptSecond.y())),
            QPoint(std::max(ptFirst.x(), ptSecond.x()), std::max(ptFirst.y(), ptSecond.y()))};
}

bool CAreaHandler::HasArea(const QRect& rc)
{
    // QRect's right edge is left + width - 1, so a rectangle one pixel wide or high has no area
    // here.
    return rc.left() < rc.right() && rc.top() < rc.bottom();
}

void CAreaHandler::DragEdges(QRect& rc, const HandlePlace& place, const QPoint& offset,
                             const QRect& rcLimit)
{
    const auto dragged = [&](const QPoint& ptCorner, Side enumSide) {
        // A handle at High and Middle dragged by (5, 7) moves the right edge by 5 and leaves the
        // others.
        const QPoint move(place.enumX == enumSide ? offset.x() : 0,
                          place.enumY == enumSide ? offset.y() : 0);
        return ClampInto(ptCorner + move, rcLimit);
    };
    rc = QRect(dragged(rc.topLeft(), Side::Low), dragged(rc.bottomRight(), Side::High));
}

Sonavi::Sharp CAreaHandler::MakeRectShape(const QRect& rc, COLORREF color)
{
    return MakeShape(Sonavi::Sharp::Rectangle, color, {rc.topLeft(), rc.bottomRight()});
}

void CAreaHandler::DrawOutline(HDC hDC, const QRect& rc)
{
    Gdi::SelectObject(hDC, Gdi::NullBrush);
    // GDI leaves out the right column and the bottom row it is given, hence the + 1.
    Gdi::Rectangle(hDC, rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
}

void CAreaHandler::FillInside(HDC hDC, const QRect& rc, COLORREF color)
{
    // Corners (10, 10) and (20, 20) fill pixels 11 to 19 on both axes, which spares the outline.
    if (HasArea(rc))
        Gdi::FillRect(hDC, {rc.left() + 1, rc.top() + 1, rc.right(), rc.bottom()}, {color});
}
