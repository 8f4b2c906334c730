/*
 * Turns fractions into pixels, keeps points inside rectangles and draws lines, frames and crosses
 * with GDI pens. The frame and the cross select their pens and put the former one back, while the
 * plain line uses whatever pen the context holds.
 */
#include "OvraPlayWindow/controller/Draw/Shapes.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace OvraPlayWindow {

namespace {

constexpr int CrossArm = 15;
constexpr float FarthestPixel = 1e6f;

int Truncate(float fValue)
{
    // The NaN test and the clamp come before the cast because converting a float that int cannot
    // hold is undefined; a product of 1e9 thus ends at pixel 1000000.
    if (std::isnan(fValue))
        return 0;
    return static_cast<int>(std::clamp(fValue, -FarthestPixel, FarthestPixel));
}

void DrawCorner(HDC hDC, const QPoint& ptCorner, const QPoint& ptOpposite)
{
    DrawLine(hDC, ptCorner, {ptCorner.x(), ptOpposite.y()});
    DrawLine(hDC, ptCorner, {ptOpposite.x(), ptCorner.y()});
}

} // namespace

QPoint ToPixel(float fX, float fY, const QSize& size)
{
    return {Truncate(fX * size.width()), Truncate(fY * size.height())};
}

QPoint ClampInto(const QPoint& pt, const QRect& rc)
{
    // The left and top edges win if the rectangle is empty, where std::clamp would get reversed
    // bounds.
    return {std::max(rc.left(), std::min(pt.x(), rc.right())),
            std::max(rc.top(), std::min(pt.y(), rc.bottom()))};
}

void DrawLine(HDC hDC, const QPoint& ptFrom, const QPoint& ptTo)
{
    Gdi::MoveToEx(hDC, ptFrom.x(), ptFrom.y());
    Gdi::LineTo(hDC, ptTo.x(), ptTo.y());
}

void DrawFrame(HDC hDC, const QPoint& ptStart, const QPoint& ptEnd, const Gdi::Pen& penStart,
               const Gdi::Pen& penEnd)
{
    const Gdi::Pen penFormer = Gdi::SelectObject(hDC, penStart);
    DrawCorner(hDC, ptStart, ptEnd);
    Gdi::SelectObject(hDC, penEnd);
    DrawCorner(hDC, ptEnd, ptStart);
    Gdi::SelectObject(hDC, penFormer);
}

void DrawCross(HDC hDC, const QPoint& pt, const Gdi::Pen& pen)
{
    const Gdi::Pen penFormer = Gdi::SelectObject(hDC, pen);
    DrawLine(hDC, pt - QPoint(0, CrossArm), pt + QPoint(0, CrossArm));
    DrawLine(hDC, pt - QPoint(CrossArm, 0), pt + QPoint(CrossArm, 0));
    Gdi::SelectObject(hDC, penFormer);
}

} // namespace OvraPlayWindow
