#pragma once

#include "Sarnic/Records.h"

#include <QMap>
#include <QPolygon>

#include <optional>

// The shapes of measuring rules, in the pixels of the picture.
namespace OvraPlayWindow {

/// Devices leave a value that they do not have at zero.
bool IsUnset(float fValue);

/// Appends the pixel at these fractions of `size`, unless both are unset.
void AppendRulePoint(QPolygon& polygon, float fX, float fY, const QSize& size);
/// Empty for a rule of an unknown kind and for one whose points are all unset.
QPolygon MakeRulePolygon(const SARNIC_MANUAL_THERMOMETRY& struRule, const QSize& size);

/// A point is hit within 5 pixels across and down, a line within 5 pixels of it, a region inside.
bool IsRuleHit(const QPolygon& polygon, const QPoint& pt);
/// The lowest key whose rule is hit.
std::optional<int> FindRuleAt(const QMap<int, QPolygon>& mapRules, const QPoint& pt);

} // namespace OvraPlayWindow
