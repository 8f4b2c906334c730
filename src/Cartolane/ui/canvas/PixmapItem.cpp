/*
 * Draws a picture with an outline at a size that zooming does not change. Moves by mouse or by
 * code pass through itemChange, and a left press emits a signal while closing is enabled.
 */
#include "Cartolane/ui/canvas/PixmapItem.h"

#include "Cartolane/ui/canvas/CanvasItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace Cartolane {

CPixmapItem::CPixmapItem(QGraphicsItem* pParent) : QGraphicsObject(pParent)
{
    // Without ItemSendsGeometryChanges, Qt would not report position changes to itemChange, and
    // the clamping there would not run.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIgnoresTransformations);
    // The cached drawing is reused until update() is called, so a new pixmap would not show
    // without it.
    setCacheMode(DeviceCoordinateCache);
}

void CPixmapItem::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CPixmapItem::SetItemPos(int iX, int iY)
{
    setPos(iX, iY);
    update();
}

void CPixmapItem::SetItemSize(int iWidth, int iHeight)
{
    // Must come before the size changes, because the scene still indexes the item by its old
    // rectangle.
    prepareGeometryChange();
    m_size = {iWidth, iHeight};
}

QRectF CPixmapItem::boundingRect() const
{
    return {QPointF(), m_size};
}

void CPixmapItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_pixmap.isNull())
        return;
    const QRect rcItem = boundingRect().toRect();
    pPainter->drawPixmap(rcItem, m_pixmap);
    pPainter->drawRect(rcItem);
}

void CPixmapItem::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (m_bCloseEnabled && pEvent->button() == Qt::LeftButton)
        emit SignalCloseClicked();
}

void CPixmapItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent)
{
    update();
    QGraphicsObject::mouseDoubleClickEvent(pEvent);
}

QVariant CPixmapItem::itemChange(GraphicsItemChange enumChange, const QVariant& value)
{
    // The returned point replaces the requested one before the item moves.
    if (enumChange == ItemPositionChange)
        return ClampToParent(*this, m_size, value.toPointF());
    return QGraphicsObject::itemChange(enumChange, value);
}

} // namespace Cartolane
