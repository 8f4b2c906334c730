#include "Sonavi/Overlay.h"

#include <QPainter>

#include <algorithm>

namespace Sonavi {

namespace {

constexpr int CrossArm = 15;
constexpr int MarkerRadius = 3;
constexpr int LabelPixels = 14;
constexpr int ThickLine = 2;
constexpr int FillAlpha = 96;
constexpr double ArrowLength = 30;
constexpr double ArrowHead = 10;

QRect GetBox(const Sharp& shape)
{
    const QPoint &a = shape.vcPoints[0], &b = shape.vcPoints[1];
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

/// The last row and the last column take what is left over.
void DrawGrid(QPainter& painter, const Sharp& shape)
{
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
                painter.drawRect(
                    QRect(corner(iRow, iColumn), corner(iRow + 1, iColumn + 1) - QPoint(1, 1)));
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
    painter.drawRect(GetBox(shape).adjusted(0, 0, -1, -1));
}

void DrawSide(QPainter& painter, const QPointF& ptMiddle, const QPointF& direction, bool bArrow,
              const QString& strName)
{
    const QPointF ptTip = ptMiddle + direction * ArrowLength;
    if (bArrow) {
        const QPointF ptBase = ptTip - direction * ArrowHead;
        const QPointF wing = QPointF(direction.y(), -direction.x()) * ArrowHead / 2;
        painter.drawLine(ptMiddle, ptTip);
        painter.drawPolyline(QPolygonF({ptBase + wing, ptTip, ptBase - wing}));
    }
    painter.drawText(QRectF(ptTip + direction * LabelPixels, QSizeF()),
                     Qt::AlignCenter | Qt::TextDontClip, strName);
}

void DrawTraverseLine(QPainter& painter, const Sharp& shape)
{
    const QLineF line(shape.vcPoints[0], shape.vcPoints[1]);
    if (line.isNull())
        return;
    painter.drawLine(line);

    // The first side is "B": by position the right one, by direction the right hand's on the way.
    const QLineF normal = line.normalVector().unitVector();
    QPointF first(normal.dx(), normal.dy());
    const bool bByDirection = shape.iArrowMode == Sharp::SidesByDirection;
    if (bByDirection || first.x() < 0 || (qFuzzyIsNull(first.x()) && first.y() > 0))
        first = -first;
    DrawSide(painter, line.center(), first, shape.enumType != Sharp::LineToSecondSide, "B");
    DrawSide(painter, line.center(), -first, shape.enumType != Sharp::LineToFirstSide, "A");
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
