#include "Cartolane/ui/canvas/CanvasItem.h"

#include <cmath>

namespace Cartolane {

QPointF HalfSize(const QGraphicsItem& item, double dZoom)
{
    return item.boundingRect().center() / dZoom;
}

QPointF ClampToParent(const QGraphicsItem& item, const QPointF& ptProposed)
{
    const QGraphicsItem* pParent = item.parentItem();
    if (!pParent || pParent->boundingRect().isEmpty())
        return ptProposed;
    const QRectF rcAllowed = pParent->boundingRect().translated(-HalfSize(item, pParent->scale()));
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
