#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"

#include "OvraPlayWindow/controller/Draw/Shapes.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace OvraPlayWindow {

namespace {

constexpr float Epsilon = 0.00001f;
constexpr int HitDistance = 5;

double GetDistanceToSegment(const QPointF& pt, const QPointF& ptStart, const QPointF& ptEnd)
{
    const QPointF along = ptEnd - ptStart;
    const double dLengthSquared = QPointF::dotProduct(along, along);
    const double dShare =
        dLengthSquared > 0 ? QPointF::dotProduct(pt - ptStart, along) / dLengthSquared : 0;
    return QLineF(pt, ptStart + along * std::clamp(dShare, 0.0, 1.0)).length();
}

} // namespace

bool IsUnset(float fValue)
{
    return std::abs(fValue) <= Epsilon;
}

void AppendRulePoint(QPolygon& polygon, float fX, float fY, const QSize& size)
{
    if (!IsUnset(fX) || !IsUnset(fY))
        polygon << ToPixel(fX, fY, size);
}

QPolygon MakeRulePolygon(const SARNIC_MANUAL_THERMOMETRY& struRule, const QSize& size)
{
    using Rule = SARNIC_MANUAL_THERMOMETRY;
    QPolygon polygon;
    if (struRule.byRuleKind == Rule::Point) {
        AppendRulePoint(polygon, struRule.struPoint.fX, struRule.struPoint.fY, size);
    } else if (struRule.byRuleKind == Rule::Region || struRule.byRuleKind == Rule::Line) {
        for (std::uint32_t i = 0; i < std::min(struRule.uPointCount, Rule::MaxPoints); ++i)
            AppendRulePoint(polygon, struRule.struPolygon[i].fX, struRule.struPolygon[i].fY, size);
    }
    return polygon;
}

bool IsRuleHit(const QPolygon& polygon, const QPoint& pt)
{
    if (polygon.size() == 1) {
        const QPoint offset = pt - polygon.first();
        return std::abs(offset.x()) <= HitDistance && std::abs(offset.y()) <= HitDistance;
    }
    if (polygon.size() == 2)
        return GetDistanceToSegment(pt, polygon.first(), polygon.last()) <= HitDistance;
    return polygon.containsPoint(pt, Qt::WindingFill);
}

std::optional<int> FindRuleAt(const QMap<int, QPolygon>& mapRules, const QPoint& pt)
{
    for (auto it = mapRules.begin(); it != mapRules.end(); ++it) {
        if (IsRuleHit(it.value(), pt))
            return it.key();
    }
    return std::nullopt;
}

} // namespace OvraPlayWindow
