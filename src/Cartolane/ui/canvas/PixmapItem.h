#pragma once

#include <QGraphicsObject>
#include <QPixmap>

namespace Cartolane {

/// An outlined picture that keeps its size at every zoom, and its centre on its parent.
class CPixmapItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit CPixmapItem(QGraphicsItem* pParent = nullptr);

    void Refresh() { update(); }
    /// Whether a left press asks for the item to be closed.
    void SetCloseEnabled(bool bEnabled) { m_bCloseEnabled = bEnabled; }
    void SetPixmap(const QPixmap& pixmap);
    void SetItemPos(int iX, int iY);
    void SetItemSize(int iWidth, int iHeight);

    QRectF boundingRect() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*) override;

signals:
    void SignalCloseClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent) override;
    QVariant itemChange(GraphicsItemChange enumChange, const QVariant& value) override;

private:
    QSize m_size{80, 100};
    QPixmap m_pixmap;
    bool m_bCloseEnabled = false;
};

} // namespace Cartolane
