#pragma once

#include "Sonavi/Sharp.h"

#include <QSize>
#include <QVector>

// What everything that draws over the video has in common.
namespace OvraPlayWindow {

using Sonavi::MakeShape;
using Shapes = QVector<Sonavi::Sharp>;

/// Of the frame that follows a drag.
constexpr COLORREF DragFrameColor = 0xA8A8AC;

/// The pixel at these fractions of `size`, truncated. Safe for whatever a device may send.
QPoint ToPixel(float fX, float fY, const QSize& size);
/// The pixel of `rc` that is nearest to `pt`.
QPoint ClampInto(const QPoint& pt, const QRect& rc);

/// With the selected pen.
void DrawLine(HDC hDC, const QPoint& ptFrom, const QPoint& ptTo);
/// The two edges that meet at `ptStart` get the first pen, the other two the second.
void DrawFrame(HDC hDC, const QPoint& ptStart, const QPoint& ptEnd, const Gdi::Pen& penStart,
               const Gdi::Pen& penEnd);
void DrawCross(HDC hDC, const QPoint& pt, const Gdi::Pen& pen);

} // namespace OvraPlayWindow
