#include "Cartolane/ui/canvas/CanvasItem.h"

#include <cmath>

namespace Cartolane {

QPointF HalfSize(const QSizeF& sizeOnScreen, double dZoom)
{
    return QPointF(sizeOnScreen.width(), sizeOnScreen.height()) / 2 / dZoom;
}

QPointF ClampToParent(const QGraphicsItem& item, const QSizeF& sizeOnScreen,
                      const QPointF& ptProposed)
{
    const QGraphicsItem* pParent = item.parentItem();
    if (!pParent || pParent->boundingRect().isEmpty())
        return ptProposed;
    const QRectF rcAllowed =
        pParent->boundingRect().translated(-HalfSize(sizeOnScreen, pParent->scale()));
    return {qBound(rcAllowed.left(), ptProposed.x(), rcAllowed.right()),
            qBound(rcAllowed.top(), ptProposed.y(), rcAllowed.bottom())};
}

QPointF WithoutRoundingError(const QPointF& pt)
{
    constexpr double StepsPerPixel = 1e6;
    return {std::round(pt.x() * StepsPerPixel) / StepsPerPixel,
            std::round(pt.y() * StepsPerPixel) / StepsPerPixel};
}

} // namespace Cartolane
