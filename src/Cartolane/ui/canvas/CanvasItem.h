#pragma once

#include <QGraphicsItem>

// What the items on the canvas have in common.
namespace Cartolane {

/// The answers of `QGraphicsItem::type`.
enum CanvasItemType {
    MapItemType = QGraphicsItem::UserType + 1,
    HotspotItemType,
    HotzoneItemType,
};

/// An item asks for its position to be stored this long after its last move.
constexpr int SaveDelayMs = 500;

/// Half of an item that keeps its size on the screen, in the units of a parent scaled by `dZoom`.
/// The size is the item's frame, which its position centres: what it paints may reach beyond.
QPointF HalfSize(const QSizeF& sizeOnScreen, double dZoom);

/// The nearest position at which the centre of such an item lies on its parent. Any position will
/// do while there is no parent, or one without a size.
QPointF ClampToParent(const QGraphicsItem& item, const QSizeF& sizeOnScreen,
                      const QPointF& ptProposed);

/// Removes the rounding error of a position that was computed back from proportions. Positions are
/// truncated when stored, so 104.999... would creep by a pixel each time.
QPointF WithoutRoundingError(const QPointF& pt);

} // namespace Cartolane
