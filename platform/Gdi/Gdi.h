#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <cstdint>

class QPainter;

/// Drawing on a video frame, in the pixels of the widget that shows it. Pens, brushes and fonts are
/// plain values: there is nothing to release, and each frame starts with a fresh context.
namespace Gdi {

/// 0x00BBGGRR.
using COLORREF = std::uint32_t;

QColor ToColor(COLORREF color);

/// The right and the bottom edge lie outside it.
struct RECT
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Pen
{
    COLORREF color = 0;
    int iWidth = 1;
};

struct Brush
{
    COLORREF color = 0xFFFFFF;
    bool bNull = false;
};

/// Leaves the inside of a figure as it is.
constexpr Brush NullBrush{0, true};

struct Font
{
    /// Of a line, in pixels.
    int iHeight = 16;
    /// Of an average character; 0 for the face's own.
    int iWidth = 0;
};

enum class BkMode { Opaque, Transparent };
enum class TextFormat { TopLeft, Center };

struct DeviceContext
{
    explicit DeviceContext(QPainter& target) : painter(target) {}

    QPainter& painter;
    Pen pen;
    Brush brush;
    Font font;
    COLORREF textColor = 0;
    BkMode enumBkMode = BkMode::Opaque;
    QPoint ptCurrent;
};

using HDC = DeviceContext*;

/// Each answers what was selected before.
Pen SelectObject(HDC hDC, const Pen& pen);
Brush SelectObject(HDC hDC, const Brush& brush);
Font SelectObject(HDC hDC, const Font& font);
void SetTextColor(HDC hDC, COLORREF color);
/// An opaque text lies on white.
void SetBkMode(HDC hDC, BkMode enumMode);

void MoveToEx(HDC hDC, int x, int y);
void LineTo(HDC hDC, int x, int y);
/// Outlined with the pen and filled with the brush, without the right and the bottom edge.
void Rectangle(HDC hDC, int left, int top, int right, int bottom);
void Ellipse(HDC hDC, int left, int top, int right, int bottom);
void FillRect(HDC hDC, const RECT& rect, const Brush& brush);
/// One line at the top of `rect`, cut to it.
void DrawTextW(HDC hDC, const QString& strText, const RECT& rect,
               TextFormat enumFormat = TextFormat::TopLeft);

} // namespace Gdi

using Gdi::COLORREF;
using Gdi::HDC;
