#pragma once

#include "Cartolane/ui/canvas/CanvasItem.h"

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QTimer>

#include <optional>

namespace Cartolane {

/// A map's picture: the parent of the element items on the canvas, and the overview's thumbnail.
/// It can be dragged within its bounds, and takes resource rows dropped from the tree.
class CEMapNode : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    enum { Type = MapItemType };

    explicit CEMapNode(const QPixmap& picture = {}, QGraphicsItem* pParent = nullptr);

    /// The size into which the picture is drawn.
    void SetSize(int iWidth, int iHeight);
    /// Refuses bounds that hold no position. They apply from the next move on.
    bool SetMoveBounds(int iX1, int iY1, int iX2, int iY2);
    /// `bNotify` says whether this move emits `SignalPosChanged`; it is saved either way.
    void MoveTo(bool bNotify, double dX, double dY);
    bool SetZoom(double dRatio);
    /// Whether the picture can be dragged.
    void SetRoving(bool bRoving);
    void SetEditMode(bool bEdit);

    void SetPositionSaving(bool bOn) { m_bPositionSaving = bOn; }
    /// Emits `SignalWriteMapPosToDB` now if a move is waiting for it. Call it before another map
    /// becomes the current one.
    void FlushPos();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*) override;
    int type() const override { return Type; }

signals:
    void SignalPosChanged(double dX, double dY);
    /// Once for a burst of moves, `SaveDelayMs` after the last.
    void SignalWriteMapPosToDB(double dX, double dY);
    void SizeChanged(double dZoomRatio);
    /// The tree's row `iStream` under its top row `iGroup` was dropped on this picture pixel.
    void SignalDroptoAdd(int iGroup, int iStream, int iPosX, int iPosY);

protected:
    QVariant itemChange(GraphicsItemChange enumChange, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dropEvent(QGraphicsSceneDragDropEvent* pEvent) override;

private:
    void SavePos();
    QPointF WithinBounds(const QPointF& pt) const;
    const QPixmap& ReducedPicture(const QSize& size);

    QSize m_size;
    std::optional<QRectF> m_rcMoveBounds;
    QTimer m_saveTimer;
    bool m_bNotify = true;
    bool m_bPositionSaving = false;
    bool m_bRoving = true;

    /// The picture at a zoom below 1, kept so that panning only copies pixels; and the cache key of
    /// the picture that it was made from.
    QPixmap m_reduced;
    qint64 m_nReducedFrom = 0;
};

} // namespace Cartolane
