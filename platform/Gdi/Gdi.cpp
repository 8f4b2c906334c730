/*
 * Carries out GDI-style drawing calls on a `QPainter`. Selecting a tool just stores it in the
 * context; it reaches the painter when something is drawn. Figures set pen and brush anew each
 * time, so the pen that a text leaves in the painter does not colour the next figure.
 */
#include "Gdi/Gdi.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace Gdi {

namespace {

QRect ToRect(const RECT& rect)
{
    // Swapped corners are put in order: left 10 and right 4 give x 4 and width 6.
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
            std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top)};
}

QFont ToFont(const Font& font)
{
    // Letters take about five sixths of a line's height, and are half as wide as a line is high.
    const int iHeight = std::max(font.iHeight, 2);
    QFont result;
    // A line height of 16 gives 13 pixels. The minimum height of 2 gives 1, as Qt takes no pixel
    // size of 0.
    result.setPixelSize(iHeight * 5 / 6);
    // Width 8 at height 16 gives 100, the unstretched face; width 4 gives 50.
    if (font.iWidth > 0)
        result.setStretch(2 * QFont::Unstretched * font.iWidth / iHeight);
    return result;
}

QPainter& WithTools(HDC hDC)
{
    hDC->painter.setPen(QPen(ToColor(hDC->pen.color), hDC->pen.iWidth, Qt::SolidLine, Qt::SquareCap,
                             Qt::MiterJoin));
    hDC->painter.setBrush(hDC->brush.bNull ? QBrush() : QBrush(ToColor(hDC->brush.color)));
    return hDC->painter;
}

} // namespace

QColor ToColor(COLORREF color)
{
    // Red is in the lowest byte, so 0x0000FF is red, not blue.
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

Pen SelectObject(HDC hDC, const Pen& pen)
{
    return std::exchange(hDC->pen, pen);
}

Brush SelectObject(HDC hDC, const Brush& brush)
{
    return std::exchange(hDC->brush, brush);
}

Font SelectObject(HDC hDC, const Font& font)
{
    return std::exchange(hDC->font, font);
}

void SetTextColor(HDC hDC, COLORREF color)
{
    hDC->textColor = color;
}

void SetBkMode(HDC hDC, BkMode enumMode)
{
    hDC->enumBkMode = enumMode;
}

void MoveToEx(HDC hDC, int x, int y)
{
    hDC->ptCurrent = {x, y};
}

void LineTo(HDC hDC, int x, int y)
{
    // The position moves even when nothing is drawn.
    const QPoint ptFrom = std::exchange(hDC->ptCurrent, {x, y});
    // With its square cap, a line of no length would still paint a dot.
    if (ptFrom != hDC->ptCurrent)
        WithTools(hDC).drawLine(ptFrom, hDC->ptCurrent);
}

void Rectangle(HDC hDC, int left, int top, int right, int bottom)
{
    // Qt's outline reaches one pixel beyond the rectangle's size, so a width of 10 is passed as 9
    // to cover ten columns.
    if (const QRect rc = ToRect({left, top, right, bottom}); !rc.isEmpty())
        WithTools(hDC).drawRect(rc.adjusted(0, 0, -1, -1));
}

void Ellipse(HDC hDC, int left, int top, int right, int bottom)
{
    if (const QRect rc = ToRect({left, top, right, bottom}); !rc.isEmpty())
        WithTools(hDC).drawEllipse(rc.adjusted(0, 0, -1, -1));
}

void FillRect(HDC hDC, const RECT& rect, const Brush& brush)
{
    if (!brush.bNull)
        hDC->painter.fillRect(ToRect(rect), ToColor(brush.color));
}

void DrawTextW(HDC hDC, const QString& strText, const RECT& rect, TextFormat enumFormat)
{
    QPainter& painter = hDC->painter;
    painter.setFont(ToFont(hDC->font));
    painter.setPen(ToColor(hDC->textColor));
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(hDC->enumBkMode == BkMode::Opaque ? Qt::OpaqueMode
                                                                : Qt::TransparentMode);
    const int iAlignment = enumFormat == TextFormat::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(ToRect(rect), iAlignment | Qt::AlignTop | Qt::TextSingleLine, strText);
    // `WithTools` does not set the background mode, so an opaque one would stay on for later
    // figures.
    painter.setBackgroundMode(Qt::TransparentMode);
}

} // namespace Gdi
