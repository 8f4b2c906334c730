#pragma once

#include "OvraPlayWindow/controller/Draw/Shapes.h"
#include "OvraPlayWindow/controller/EventArea/AreaRecords.h"

#include <QObject>
#include <QRect>

#include <mutex>

/// The base of the editors of rectangular areas, which work in the pixels of the reference frame.
/// Only `Draw` may be called on another thread; the signal is never emitted under its lock.
class CAreaHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Both corners belong to it.
    static QRect RectFromPoints(const QPoint& ptFirst, const QPoint& ptSecond);

signals:
    /// All that is to be drawn for this kind of area.
    void SignalDrawRegin(QVector<Sonavi::Sharp> vsSharp);

protected:
    /// Where a handle lies on one axis of its rectangle, and so which edge it moves.
    enum class Side { Low, Middle, High };

    struct HandlePlace
    {
        Side enumX;
        Side enumY;
    };

    static constexpr int HandleSize = 4;

    static bool HasArea(const QRect& rc);
    /// Moves the edges that the handle holds, but not out of `rcLimit`. They may cross.
    static void DragEdges(QRect& rc, const HandlePlace& place, const QPoint& offset,
                          const QRect& rcLimit);
    static Sonavi::Sharp MakeRectShape(const QRect& rc, COLORREF color);
    /// With the selected pen, on the rectangle's own outermost pixels.
    static void DrawOutline(HDC hDC, const QRect& rc);
    static void FillInside(HDC hDC, const QRect& rc, COLORREF color);

    /// Held by `Draw`, and while anything that it reads is written.
    mutable std::mutex m_mutex;
};
