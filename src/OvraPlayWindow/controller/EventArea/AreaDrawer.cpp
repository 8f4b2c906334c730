/*
 * Draws region outlines, traverse lines, arrows and labels over a video frame, converting
 * fractions to pixels through the geometry object it holds. A traverse line is drawn first; then a
 * point on either side of its middle is worked out, which places the label and the tip of the
 * arrow there. Distances are set in pixels and divided by the frame's size, because the figures
 * are held in fractions. Nothing is selected or restored here, so the caller prepares the device
 * context.
 */
#include "OvraPlayWindow/controller/EventArea/AreaDrawer.h"

#include <cmath>
#include <utility>

namespace {

/// Slightly more than pi / 2, so that the angle of an exactly flat line stays below it.
constexpr double RightAngle = 1.570796327;
/// Slightly less.
constexpr double ArrowNormal = 1.5707963;
constexpr float SmallestSlope = 0.000001f;

// In pixels.
constexpr double SideDistance = 30;
constexpr double HalfShaft = 4;
constexpr double HalfHead = 12;
constexpr double HeadLength = 18;

// In fractions of the frame.
constexpr QSizeF LabelSize(0.08, 0.06);
constexpr float LabelEdgeBand = 0.9f;
constexpr double LabelLift = 0.04;

constexpr int MaxLabelLength = 9;

} // namespace

void CAreaDrawer::DrawClosed(const QPolygon& polygon) const
{
    if (polygon.isEmpty())
        return;
    // Starting at the last point lets the loop draw the closing edge too; two points give a line
    // drawn there and back.
    Gdi::MoveToEx(m_hDC, polygon.last().x(), polygon.last().y());
    for (const QPoint& pt : polygon)
        Gdi::LineTo(m_hDC, pt.x(), pt.y());
}

void CAreaDrawer::DrawRegionOutline(const EnterRegionStruct& region) const
{
    DrawClosed(m_geometry.ToPolygon(region, region.uPointCount));
}

void CAreaDrawer::DrawTraverseLine(const TraverseLineStruct& line,
                                   TraverseArrowMode enumArrowMode) const
{
    const QSize size = m_geometry.GetFrameSize();
    if (size.isEmpty())
        return;
    const bool bRightwards = line.end.fX >= line.start.fX;
    // Ordering the ends by x makes the angle independent of the line's direction; a vertical line
    // has its start as the left end.
    const AreaPoint left = bRightwards ? line.start : line.end;
    AreaPoint right = bRightwards ? line.end : line.start;

    const float fDrop = right.fY - left.fY;
    double dAngle = std::atan2(double(right.fX - left.fX), -double(std::abs(fDrop)));
    if (dAngle >= RightAngle)
        dAngle -= RightAngle;
    // Tilts a nearly flat line by 0.007 of the height, about 2 pixels of 288; one without a
    // noticeable drop rises to the right. This changes a local copy, after the angle was taken.
    if (std::abs(fDrop) < CAreaGeometry::SmallestRise)
        right.fY = left.fY + (fDrop > SmallestSlope ? 1 : -1) * CAreaGeometry::SmallestRise;
    DrawClosed(QVector<QPoint>({m_geometry.ToPixel(left), m_geometry.ToPixel(right)}));

    const bool bByDirection = enumArrowMode == TraverseArrowMode::ByDirection;
    const bool bKnownDirection = line.enumDirection >= TraverseDirection::BothSides
                                 && line.enumDirection <= TraverseDirection::SecondSide;
    if (!bByDirection && (enumArrowMode != TraverseArrowMode::ByPosition || !bKnownDirection))
        return;

    // The point at a distance from the middle of the line; a positive one lies on its right side.
    const bool bFalls = right.fY >= left.fY;
    const double dSin = std::sin(dAngle), dCos = std::cos(dAngle);
    const auto beside = [&](double dDistance) {
        // For a line from (0.2, 0.2) to (0.6, 0.6) on 352 x 288, sine and cosine are both 0.707,
        // so 30 pixels lead from the middle (0.4, 0.4) to about (0.46, 0.33).
        return AreaPoint{
            float((left.fX + right.fX) / 2 + dDistance * dSin / size.width()),
            float((left.fY + right.fY) / 2 + (bFalls ? -1 : 1) * dDistance * dCos / size.height())};
    };
    const auto drawSide = [&](int iSign, TraverseDirection enumTowards, const char* szName) {
        const AreaPoint tip = beside(iSign * SideDistance);
        // The truncated sine is 0 unless the line is practically vertical, so the arrow starts at
        // the middle or half a pixel beside it.
        if (line.enumDirection == TraverseDirection::BothSides || line.enumDirection == enumTowards)
            DrawDirectionArrow(beside(iSign * 0.5 * std::trunc(dSin)), tip);
        DrawLabel(szName, GetLabelBox(tip));
    };
    const bool bDownwards = bFalls == bRightwards;
    // On the way down a line, the right-hand side lies at the left of the picture, hence the -1.
    const int iFirstSide = bByDirection && bDownwards ? -1 : 1;
    drawSide(iFirstSide, TraverseDirection::FirstSide, "B");
    drawSide(-iFirstSide, TraverseDirection::SecondSide, "A");
}

void CAreaDrawer::DrawDirectionArrow(const AreaPoint& from, const AreaPoint& to) const
{
    const QPoint ptTail = m_geometry.ToPixel(from), ptTip = m_geometry.ToPixel(to);
    if (ptTail == ptTip)
        return;
    const double dNormal = std::atan2(ptTip.y() - ptTail.y(), ptTip.x() - ptTail.x()) + ArrowNormal;
    const double dCos = std::cos(dNormal), dSin = std::sin(dNormal);
    const QPoint shaft(int(HalfShaft * dCos), int(HalfShaft * dSin));
    const QPoint wing(int(HalfHead * dCos), int(HalfHead * dSin));
    // The head's base lies 18 pixels behind the tip; the comparisons turn the absolute offsets
    // towards the tail.
    const QPoint ptBase(
        int(ptTip.x() + (ptTail.x() >= ptTip.x() ? 1 : -1) * std::abs(HeadLength * dSin)),
        int(ptTip.y() + (ptTail.y() > ptTip.y() ? 1 : -1) * std::abs(HeadLength * dCos)));
    DrawClosed(QVector<QPoint>({ptTail + shaft, ptBase + shaft, ptBase + wing, ptTip, ptBase - wing,
                                ptBase - shaft, ptTail - shaft, ptTail}));
}

QRectF CAreaDrawer::GetLabelBox(const AreaPoint& point)
{
    // A box at (0.5, 0.95) would end at 1.01, below the frame; lifted, it spans 0.91 to 0.97.
    const bool bLifted = point.fX < LabelEdgeBand && point.fY >= LabelEdgeBand;
    return {QPointF(point.fX, point.fY - (bLifted ? LabelLift : 0)), LabelSize};
}

void CAreaDrawer::DrawLabel(const QString& strText, const QRectF& rcBox) const
{
    const QPoint ptFrom = m_geometry.ToPixel({float(rcBox.left()), float(rcBox.top())});
    const QPoint ptTo = m_geometry.ToPixel({float(rcBox.right()), float(rcBox.bottom())});
    Gdi::DrawTextW(m_hDC, strText.left(MaxLabelLength),
                   {ptFrom.x(), ptFrom.y(), ptTo.x(), ptTo.y()});
}
