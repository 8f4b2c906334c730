/*
 * Converts points between fractions and frame pixels and answers hit tests for lines and regions.
 * Pixels are truncated, but the line test measures its distances from the exact ends, so that
 * truncation does not distort them.
 */
#include "OvraPlayWindow/controller/EventArea/AreaGeometry.h"

#include "OvraPlayWindow/controller/Draw/Shapes.h"

#include <QLineF>

#include <algorithm>

namespace {
constexpr int HitMargin = 4;
/// By how much the way over the point may be longer than the line.
constexpr double LongestDetour = 1.0;
} // namespace

QPoint CAreaGeometry::ToPixel(const AreaPoint& point) const
{
    return OvraPlayWindow::ToPixel(point.fX, point.fY, m_sizeFrame);
}

AreaPoint CAreaGeometry::Normalise(const QPoint& pt) const
{
    // Without a frame size the result is the origin, which avoids a division by zero.
    if (m_sizeFrame.isEmpty())
        return {};
    return {float(pt.x()) / m_sizeFrame.width(), float(pt.y()) / m_sizeFrame.height()};
}

QPolygon CAreaGeometry::ToPolygon(const EnterRegionStruct& region, unsigned uCount) const
{
    QPolygon polygon;
    for (unsigned i = 0; i < std::min(uCount, EnterRegionStruct::MaxPoints); ++i)
        polygon << ToPixel(region.points[i]);
    return polygon;
}

bool CAreaGeometry::IsPointInFrame(const AreaPoint& point)
{
    // Not tested in pixels: a point just left of the frame or above it truncates to 0.
    return point.fX >= 0 && point.fX <= 1 && point.fY >= 0 && point.fY <= 1;
}

bool CAreaGeometry::IsPointOnSegment(const QPoint& pt, const TraverseLineStruct& line) const
{
    const QPoint ptStart = ToPixel(line.start), ptEnd = ToPixel(line.end);
    const auto isWithin = [](int iValue, int iStart, int iEnd) {
        // The margin gives upright and flat lines some thickness: with both ends at 100, the
        // values 96 to 103 pass.
        return iValue >= std::min(iStart, iEnd - HitMargin)
               && iValue < std::max(iStart, iEnd + HitMargin);
    };
    if (!isWithin(pt.x(), ptStart.x(), ptEnd.x()) || !isWithin(pt.y(), ptStart.y(), ptEnd.y()))
        return false;

    const int iWidth = m_sizeFrame.width(), iHeight = m_sizeFrame.height();
    const QLineF exact(line.start.fX * iWidth, line.start.fY * iHeight, line.end.fX * iWidth,
                       line.end.fY * iHeight);
    // The way over a point off the line is longer than the line. Beside the middle of a 100-pixel
    // line, 1 pixel of detour allows a distance of about 7 pixels, and less towards the ends.
    return QLineF(exact.p1(), pt).length() + QLineF(pt, exact.p2()).length() - exact.length()
           <= LongestDetour;
}

bool CAreaGeometry::IsPointInRegion(const QPoint& pt, const EnterRegionStruct& region) const
{
    return ToPolygon(region, EnterRegionStruct::MaxPoints).containsPoint(pt, Qt::WindingFill);
}
