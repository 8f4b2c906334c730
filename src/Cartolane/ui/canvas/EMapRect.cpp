/*
 * Keeps the overview's marker inside its parent and reports where it goes. `SetViewRect` sets the
 * size and then goes through `MoveTo`; that and drags both end in `itemChange`, which clamps the
 * position and emits it unless `m_bNotify` is off.
 */
#include "Cartolane/ui/canvas/EMapRect.h"

#include <QPen>

#include <algorithm>

namespace Cartolane {

namespace {

constexpr double PenWidth = 4.0;
constexpr double Opacity = 0.5;

double InnerLength(double dLength)
{
    return dLength > PenWidth ? dLength - PenWidth : PenWidth;
}

} // namespace

CEMapRect::CEMapRect(QGraphicsItem* pParent) : QGraphicsRectItem(pParent)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setPen(QPen(Qt::black, PenWidth));
    setBrush(Qt::yellow);
    setOpacity(Opacity);
}

void CEMapRect::SetViewRect(double dX, double dY, double dWidth, double dHeight)
{
    // The pen straddles the edge, 2 on each side, so an area 100 wide gets a rectangle of 96 that
    // starts 2 further in. A length of 4 or less gives 4, never an empty rectangle.
    setRect(dX + PenWidth / 2, dY + PenWidth / 2, InnerLength(dWidth), InnerLength(dHeight));
    if (!parentItem())
        return;
    const QRectF rcParent = parentItem()->boundingRect();
    MoveTo(true, std::min(x(), rcParent.right() - rect().width()),
           std::min(y(), rcParent.bottom() - rect().height()));
}

void CEMapRect::MoveTo(bool bNotify, double dX, double dY)
{
    m_bNotify = bNotify;
    setPos(dX, dY);
    m_bNotify = true;
}

QVariant CEMapRect::itemChange(GraphicsItemChange enumChange, const QVariant& value)
{
    if (enumChange != ItemPositionChange || !parentItem())
        return QGraphicsRectItem::itemChange(enumChange, value);

    const QSizeF sizeRoom = parentItem()->boundingRect().size() - boundingRect().size();
    const QPointF ptProposed = value.toPointF();
    // The upper limit is applied last: if the rectangle is 40 wider than its parent, the room is
    // -40 and so is x.
    const QPointF ptClamped(std::min(std::max(ptProposed.x(), 0.0), sizeRoom.width()),
                            std::min(std::max(ptProposed.y(), 0.0), sizeRoom.height()));
    // Emitted before Qt applies the move, so a listener must use the argument rather than `pos()`.
    if (m_bNotify)
        emit SignalLinkMapPosChange(ptClamped);
    return ptClamped;
}

} // namespace Cartolane
