/*
 * Draws a map's picture, limits its moves and turns them into signals. Whether a move comes from a
 * drag, from `MoveTo` or from a plain `setPos`, it passes through `itemChange`, which clamps the
 * position, reports it and starts the save timer; `SavePos` then emits the write request when the
 * timer runs out or `FlushPos` asks for it. `m_bNotify` is read during the move, so it has to be
 * set before `setPos`. Painting keeps one reduced copy of the picture for when the screen needs
 * fewer pixels than it has.
 */
#include "Cartolane/ui/canvas/EMapNode.h"

#include "Cartolane/ui/ElementKinds.h"

#include <QCursor>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>

namespace Cartolane {

namespace {

bool CarriesResourceRow(const QGraphicsSceneDragDropEvent& event)
{
    return event.mimeData() && event.mimeData()->property(GroupRowProperty).isValid();
}

void AcceptAsMove(QGraphicsSceneDragDropEvent& event)
{
    event.setDropAction(Qt::MoveAction);
    event.accept();
}

} // namespace

CEMapNode::CEMapNode(const QPixmap& picture, QGraphicsItem* pParent)
    : QGraphicsPixmapItem(picture, pParent), m_size(picture.size())
{
    // Without `ItemSendsGeometryChanges` Qt would not call `itemChange` for moves, and bounds,
    // signals and saving would all stop working.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setAcceptDrops(true);
    m_saveTimer.setInterval(SaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &CEMapNode::SavePos);
}

void CEMapNode::SetSize(int iWidth, int iHeight)
{
    // Must come before `m_size` changes, because the scene still needs the old `boundingRect`.
    prepareGeometryChange();
    m_size = {iWidth, iHeight};
}

bool CEMapNode::SetMoveBounds(int iX1, int iY1, int iX2, int iY2)
{
    // Equal edges pass, and pin the map on that axis.
    if (iX1 > iX2 || iY1 > iY2)
        return false;
    m_rcMoveBounds = QRectF(QPointF(iX1, iY1), QPointF(iX2, iY2));
    return true;
}

void CEMapNode::MoveTo(bool bNotify, double dX, double dY)
{
    m_bNotify = bNotify;
    // `setPos` takes the present position unchecked, though it may lie outside new bounds.
    setPos(WithinBounds({dX, dY}));
    m_bNotify = true;
}

bool CEMapNode::SetZoom(double dRatio)
{
    if (dRatio <= 0)
        return false;
    setScale(dRatio);
    emit SizeChanged(dRatio);
    return true;
}

void CEMapNode::SetRoving(bool bRoving)
{
    m_bRoving = bRoving;
    setFlag(ItemIsMovable, bRoving);
}

void CEMapNode::SetEditMode(bool bEdit)
{
    if (bEdit)
        setFlag(ItemIsMovable, m_bRoving);
}

void CEMapNode::FlushPos()
{
    if (m_saveTimer.isActive())
        SavePos();
}

void CEMapNode::SavePos()
{
    // The timer repeats, so it is stopped here until a later move starts it again. With saving
    // off, the pending move is dropped.
    m_saveTimer.stop();
    if (m_bPositionSaving)
        emit SignalWriteMapPosToDB(x(), y());
}

QRectF CEMapNode::boundingRect() const
{
    return {QPointF(), m_size};
}

QPainterPath CEMapNode::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CEMapNode::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The choice below is made in device pixels. A 2000x1000 picture at zoom 0.5 needs 1000x500 on
    // a screen of pixel ratio 1, so the reduced copy is used; at ratio 2 it needs all 2000x1000
    // and is drawn directly, without smoothing.
    const double dPixelRatio = pPainter->device()->devicePixelRatioF();
    const QRectF rcOnScreen = pPainter->worldTransform().mapRect(boundingRect());
    const QSize sizeInPixels = (rcOnScreen.size() * dPixelRatio).toSize();
    if (pixmap().isNull() || sizeInPixels.isEmpty())
        return;

    pPainter->save();
    if (sizeInPixels.width() < pixmap().width()) {
        // With the transform cleared and the corner rounded, the copy lands pixel for pixel
        // instead of being scaled a second time.
        pPainter->setWorldTransform({});
        pPainter->drawPixmap(
            QRectF(rcOnScreen.topLeft().toPoint(), QSizeF(sizeInPixels) / dPixelRatio),
            ReducedPicture(sizeInPixels), QRect(QPoint(), sizeInPixels));
    } else {
        pPainter->setRenderHint(QPainter::SmoothPixmapTransform, sizeInPixels != pixmap().size());
        pPainter->drawPixmap(boundingRect().toRect(), pixmap());
    }
    pPainter->restore();
}

const QPixmap& CEMapNode::ReducedPicture(const QSize& size)
{
    // The cache key changes with the picture, so a new map that has the same size on screen does
    // not get the old map's copy.
    if (m_reduced.size() != size || m_nReducedFrom != pixmap().cacheKey()) {
        m_reduced = pixmap().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_nReducedFrom = pixmap().cacheKey();
    }
    return m_reduced;
}

QPointF CEMapNode::WithinBounds(const QPointF& pt) const
{
    if (!m_rcMoveBounds)
        return pt;
    return {qBound(m_rcMoveBounds->left(), pt.x(), m_rcMoveBounds->right()),
            qBound(m_rcMoveBounds->top(), pt.y(), m_rcMoveBounds->bottom())};
}

QVariant CEMapNode::itemChange(GraphicsItemChange enumChange, const QVariant& value)
{
    // Qt asks this before the move and uses the returned point in place of the proposed one.
    if (enumChange == ItemPositionChange)
        return WithinBounds(value.toPointF());
    if (enumChange == ItemPositionHasChanged) {
        if (m_bNotify)
            emit SignalPosChanged(x(), y());
        m_saveTimer.start();
    }
    return QGraphicsPixmapItem::itemChange(enumChange, value);
}

void CEMapNode::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && m_bRoving)
        setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::mousePressEvent(pEvent);
}

void CEMapNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsPixmapItem::mouseReleaseEvent(pEvent);
}

void CEMapNode::dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (CarriesResourceRow(*pEvent))
        AcceptAsMove(*pEvent);
    else
        pEvent->ignore();
}

void CEMapNode::dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (CarriesResourceRow(*pEvent))
        AcceptAsMove(*pEvent);
}

void CEMapNode::dropEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    // A drag that began in another application has no source widget here.
    if (!pEvent->source())
        return;
    if (CarriesResourceRow(*pEvent)) {
        const QMimeData* pData = pEvent->mimeData();
        // `pos()` is in the item's own coordinates, so the zoom is already taken out: at 0.5, a
        // drop 100 scene units right of the map's edge gives 200.
        emit SignalDroptoAdd(pData->property(GroupRowProperty).toInt(),
                             pData->property(StreamRowProperty).toInt(), int(pEvent->pos().x()),
                             int(pEvent->pos().y()));
    }
    AcceptAsMove(*pEvent);
}

} // namespace Cartolane
