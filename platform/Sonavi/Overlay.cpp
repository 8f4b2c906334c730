#include "Sonavi/Overlay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Sonavi {

namespace {

constexpr int CrossArm = 15;
constexpr int MarkerRadius = 3;
constexpr int LabelPixels = 14;
constexpr int ThickLine = 2;
constexpr int FillAlpha = 96;
constexpr double ArrowLength = 30;
constexpr double ArrowHead = 10;

// In fractions of a line's reference frame.
/// Slightly more than pi / 2, so that the angle of an exactly flat line stays below it.
constexpr double RightAngle = 1.570796327;
constexpr double SmallestRise = 0.007;
constexpr double SmallestSlope = 0.000001;
constexpr QSizeF LabelBox(0.08, 0.06);
constexpr double LabelEdgeBand = 0.9;
constexpr double LabelLift = 0.04;

QRect GetBox(const Sharp& shape)
{
    const QPoint &a = shape.vcPoints[0], &b = shape.vcPoints[1];
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

/// The picture's pixels, in the coordinates of the shapes.
QRect GetPicture(const QPainter& painter)
{
    const QPaintDevice* pDevice = painter.device();
    const QRectF rcDevice(QPointF(), QSizeF(pDevice->width(), pDevice->height())
                                         / pDevice->devicePixelRatioF());
    return painter.worldTransform().inverted().mapRect(rcDevice).toAlignedRect();
}

/// Outlines the pixels of `rcBox`, both corners included. A box that reaches the picture's right or
/// bottom edge, or beyond, keeps that edge on the picture's last pixel: rectangles that are given
/// without their right and bottom edge end one pixel beyond it.
void DrawBox(QPainter& painter, const QRect& rcBox, const QRect& rcPicture)
{
    if (const QRect rc = rcBox & rcPicture; !rc.isEmpty())
        painter.drawRect(rc.adjusted(0, 0, -1, -1));
}

/// The last row and the last column take what is left over.
void DrawGrid(QPainter& painter, const Sharp& shape)
{
    const QRect rcPicture = GetPicture(painter);
    const QRect rc = GetBox(shape);
    const int iRows = std::min(shape.iRows, rc.height());
    const int iColumns = std::min(shape.iColumns, rc.width());
    const auto corner = [&](int iRow, int iColumn) {
        return QPoint(iColumn == iColumns ? rc.right() : rc.x() + rc.width() / iColumns * iColumn,
                      iRow == iRows ? rc.bottom() : rc.y() + rc.height() / iRows * iRow);
    };
    for (int iRow = 0; iRow < iRows; ++iRow) {
        for (int iColumn = 0; iColumn < iColumns; ++iColumn) {
            const std::size_t uCell = std::size_t(iRow) * shape.iColumns + iColumn;
            if (shape.vcCells.empty() || (uCell < shape.vcCells.size() && shape.vcCells[uCell]))
                DrawBox(painter, QRect(corner(iRow, iColumn), corner(iRow + 1, iColumn + 1)),
                        rcPicture);
        }
    }
}

void DrawRectangle(QPainter& painter, const Sharp& shape)
{
    if (shape.iRows > 0 && shape.iColumns > 0) {
        DrawGrid(painter, shape);
        return;
    }
    if (shape.bFilled) {
        QColor color = painter.pen().color();
        color.setAlpha(FillAlpha);
        painter.setBrush(color);
    }
    DrawBox(painter, GetBox(shape), GetPicture(painter));
}

/// The text's box hangs from the tip, lifted out of the bottom band of the frame but not out of
/// its bottom right corner. `sizeFrame` is the reference frame's.
void DrawLabel(QPainter& painter, const QPointF& ptTip, const QString& strName,
               const QSizeF& sizeFrame)
{
    QPointF ptBox(ptTip.x() / sizeFrame.width(), ptTip.y() / sizeFrame.height());
    if (ptBox.x() < LabelEdgeBand && ptBox.y() >= LabelEdgeBand)
        ptBox.ry() -= LabelLift;
    const auto toPixel = [&](const QPointF& pt) {
        return QPoint(int(pt.x() * sizeFrame.width()), int(pt.y() * sizeFrame.height()));
    };
    const QPoint ptFrom = toPixel(ptBox);
    const QPoint ptTo = toPixel(ptBox + QPointF(LabelBox.width(), LabelBox.height()));
    const QRect rcLabel(ptFrom, QSize(ptTo.x() - ptFrom.x(), ptTo.y() - ptFrom.y()));
    painter.drawText(rcLabel, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, strName);
}

void DrawSide(QPainter& painter, const QPointF& ptMiddle, const QPointF& ptTip, bool bArrow,
              const QString& strName, const QSizeF& sizeFrame)
{
    const QLineF shaft = QLineF(ptMiddle, ptTip).unitVector();
    if (bArrow && ptTip != ptMiddle) {
        const QPointF direction(shaft.dx(), shaft.dy());
        const QPointF ptBase = ptTip - direction * ArrowHead;
        const QPointF wing = QPointF(direction.y(), -direction.x()) * ArrowHead / 2;
        painter.drawLine(ptMiddle, ptTip);
        painter.drawPolyline(QPolygonF({ptBase + wing, ptTip, ptBase - wing}));
    }
    DrawLabel(painter, ptTip, strName, sizeFrame);
}

/// The sides are found in fractions of the reference frame that the line carries, so that they
/// fall where a draw callback that works in those fractions puts them: "B" by position on the
/// right, by direction on the right hand on the way.
void DrawTraverseLine(QPainter& painter, const Sharp& shape)
{
    const QLineF line(shape.vcPoints[0], shape.vcPoints[1]);
    if (line.isNull())
        return;
    painter.drawLine(line);

    const QSizeF sizeFrame = shape.iRows > 0 && shape.iColumns > 0
                                 ? QSizeF(shape.iColumns, shape.iRows)
                                 : QSizeF(GetPicture(painter).size());
    if (sizeFrame.isEmpty())
        return;
    const auto toFraction = [&](const QPointF& pt) {
        return QPointF(pt.x() / sizeFrame.width(), pt.y() / sizeFrame.height());
    };
    const bool bRightwards = line.x2() >= line.x1();
    const QPointF ptLeft = toFraction(bRightwards ? line.p1() : line.p2());
    QPointF ptRight = toFraction(bRightwards ? line.p2() : line.p1());
    const double dDrop = ptRight.y() - ptLeft.y();
    double dAngle = std::atan2(ptRight.x() - ptLeft.x(), -std::abs(dDrop));
    if (dAngle >= RightAngle)
        dAngle -= RightAngle;
    // A line is taken as never quite flat.
    if (std::abs(dDrop) < SmallestRise)
        ptRight.ry() = ptLeft.y() + (dDrop > SmallestSlope ? 1 : -1) * SmallestRise;
    const bool bFalls = ptRight.y() >= ptLeft.y();

    const QPointF ptMiddle((ptLeft.x() + ptRight.x()) / 2 * sizeFrame.width(),
                           (ptLeft.y() + ptRight.y()) / 2 * sizeFrame.height());
    const QPointF across(ArrowLength * std::sin(dAngle),
                         (bFalls ? -1 : 1) * ArrowLength * std::cos(dAngle));
    const bool bByDirection = shape.iArrowMode == Sharp::SidesByDirection;
    const QPointF first = bByDirection && bFalls == bRightwards ? -across : across;
    DrawSide(painter, ptMiddle, ptMiddle + first, shape.enumType != Sharp::LineToSecondSide, "B",
             sizeFrame);
    DrawSide(painter, ptMiddle, ptMiddle - first, shape.enumType != Sharp::LineToFirstSide, "A",
             sizeFrame);
}

std::size_t CountPointsNeeded(const Sharp& shape)
{
    const bool bOnePoint = shape.enumType == Sharp::Cross || shape.enumType == Sharp::Polygon
                           || (shape.enumType == Sharp::Marker && !shape.bText);
    return bOnePoint ? 1 : 2;
}

void DrawShape(QPainter& painter, const Sharp& shape)
{
    const QColor color = Gdi::ToColor(shape.color);
    const QPoint pt = shape.vcPoints.front();
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    switch (shape.enumType) {
    case Sharp::None:
        break;
    case Sharp::Rectangle:
        DrawRectangle(painter, shape);
        break;
    case Sharp::Polygon:
        painter.setPen(QPen(color, ThickLine));
        painter.drawPolygon(shape.vcPoints.data(), static_cast<int>(shape.vcPoints.size()));
        break;
    case Sharp::Dot:
        painter.setBrush(shape.bFilled ? QBrush(color) : QBrush());
        painter.drawEllipse(GetBox(shape));
        break;
    case Sharp::LineToFirstSide:
    case Sharp::LineToSecondSide:
    case Sharp::LineToBothSides:
        painter.setPen(QPen(color, ThickLine));
        DrawTraverseLine(painter, shape);
        break;
    case Sharp::Marker:
        if (shape.bText) {
            painter.drawText(GetBox(shape), Qt::AlignCenter | Qt::TextDontClip, shape.strText);
        } else {
            painter.setBrush(color);
            painter.drawEllipse(pt, MarkerRadius, MarkerRadius);
        }
        break;
    case Sharp::Cross:
        painter.drawLine(pt - QPoint(CrossArm, 0), pt + QPoint(CrossArm, 0));
        painter.drawLine(pt - QPoint(0, CrossArm), pt + QPoint(0, CrossArm));
        break;
    }
}

} // namespace

void DrawShapes(QPainter& painter, const std::vector<Sharp>& vcShapes)
{
    if (vcShapes.empty())
        return;
    QFont font;
    font.setPixelSize(LabelPixels);
    painter.setFont(font);
    for (const Sharp& shape : vcShapes) {
        if (shape.vcPoints.size() >= CountPointsNeeded(shape))
            DrawShape(painter, shape);
    }
}

} // namespace Sonavi
