#pragma once

#include <QGraphicsRectItem>
#include <QObject>

namespace Cartolane {

/// The rectangle on the overview that marks the visible part of the map. It can be dragged, and
/// stays inside its parent.
class CEMapRect : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    explicit CEMapRect(QGraphicsItem* pParent);

    /// Fills the area, outline included, and draws back if it then juts out of the parent.
    void SetViewRect(double dX, double dY, double dWidth, double dHeight);
    /// `bNotify` says whether this move emits `SignalLinkMapPosChange`.
    void MoveTo(bool bNotify, double dX, double dY);

signals:
    void SignalLinkMapPosChange(QPointF ptNewPos);

protected:
    QVariant itemChange(GraphicsItemChange enumChange, const QVariant& value) override;

private:
    bool m_bNotify = true;
};

} // namespace Cartolane
