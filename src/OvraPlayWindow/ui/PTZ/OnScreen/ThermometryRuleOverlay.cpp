/*
 * Turns thermometry rules into marks on the picture, each an outline with a temperature label.
 * SetRules rebuilds the map of marks, which holds polygons in video pixels and finished label
 * texts. MakeShapes and Draw then read the same map, one to return shapes and the other to paint
 * on a device context. Both place labels through PlaceLabel, with different heights.
 */
#include "OvraPlayWindow/ui/PTZ/OnScreen/ThermometryRuleOverlay.h"

#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"
#include "OvraPlayWindow/controller/Thermometry/TemperatureTip.h"

#include <QRect>

#include <algorithm>
#include <cmath>

using namespace OvraPlayWindow;
using Sonavi::Sharp;

namespace {

using Rule = SARNIC_MANUAL_THERMOMETRY;

constexpr int RegionCorners = 4;
// Index into the four corners of a region: corner 2 lies diagonally across from corner 0, so the
// two span the frame.
constexpr int OppositeCorner = 2;

constexpr int LabelWidth = 100;
/// A label keeps this far from the top and the bottom of the picture.
constexpr int LabelRoom = 50;
constexpr int MaxLabelLength = 49;
constexpr Gdi::Font LabelFont{20, 10};

struct LabelHeights
{
    int iUsual;
    /// Under a point that is near neither the top nor the bottom.
    int iUnderPoint;
};
constexpr LabelHeights DrawnLabel{30, 50};
constexpr LabelHeights ShapeLabel{17, 17};

QString BuildRuleLabel(const Rule& rule)
{
    // Other kinds, and temperatures that are infinite or not a number, get an empty label; the
    // outline may still be shown.
    if (rule.byRuleKind != Rule::Point && rule.byRuleKind != Rule::Region)
        return {};
    const float fTemperature =
        rule.byRuleKind == Rule::Point ? rule.fPointTemperature : rule.fRegionTemperature;
    if (!std::isfinite(fTemperature))
        return {};
    // A unit beyond Kelvin falls back to Celsius, so GetUnitText gets no number above the known
    // ones.
    const int iUnit = rule.byUnit <= Rule::Kelvin ? rule.byUnit : int(Rule::Celsius);
    return QString::number(fTemperature, 'f', 1) + GetUnitText(iUnit, UnitStyle::Words);
}

/// Below and to the right of the rule, or wherever the picture has room.
Gdi::RECT PlaceLabel(const QPolygon& polygon, const QSize& size, const LabelHeights& heights)
{
    // Needs one point or four corners, which AddThermometryRule ensures; an empty polygon would
    // break first().
    const bool bPoint = polygon.size() == 1;
    const QPoint ptFirst = polygon.first();
    const QPoint ptLast = bPoint ? ptFirst : polygon[OppositeCorner];
    const bool bRoomAbove = ptFirst.y() >= LabelRoom;

    int iLeft = ptLast.x();
    // In a picture 640 wide, a region from x 500 to 600 would need 700, so its label moves to 400,
    // left of the region. If the region starts before LabelWidth, the label ends at the region's
    // right edge instead.
    if (ptLast.x() + LabelWidth > size.width())
        iLeft = (ptFirst.x() >= LabelWidth ? ptFirst.x() : ptLast.x()) - LabelWidth;

    int iTop = ptLast.y();
    int iHeight = heights.iUsual;
    // In a picture 480 high, a point at y 460 fails as 510 exceeds 480, and with a usual height of
    // 30 its label starts at 430. A region with room above takes its first corner's y instead.
    if (ptLast.y() + LabelRoom > size.height())
        iTop = !bPoint && bRoomAbove ? ptFirst.y() : ptLast.y() - iHeight;
    else if (bPoint && bRoomAbove)
        iHeight = heights.iUnderPoint;
    return {iLeft, iTop, iLeft + LabelWidth, iTop + iHeight};
}

void DrawLabelText(HDC hDC, Gdi::RECT rcBox, const QString& strText)
{
    // A text is cut to its box, and a temperature must not lose its first digit or its sign.
    rcBox.left -= LabelWidth;
    // Widening both sides equally keeps the centre: a box from 500 to 600 becomes 400 to 700,
    // still centred on 550.
    rcBox.right += LabelWidth;
    const Gdi::Font fontFormer = Gdi::SelectObject(hDC, LabelFont);
    Gdi::SetTextColor(hDC, Sharp::Green);
    Gdi::SetBkMode(hDC, Gdi::BkMode::Transparent);
    Gdi::DrawTextW(hDC, strText.left(MaxLabelLength), rcBox, Gdi::TextFormat::Center);
    // The context belongs to the caller, so its former font is put back.
    Gdi::SelectObject(hDC, fontFormer);
}

} // namespace

void CThermometryRuleOverlay::SetRules(const std::vector<Rule>& vcRules, const QSize& sizeVideo)
{
    m_sizeVideo = sizeVideo;
    m_mapMarks.clear();
    for (const Rule& rule : vcRules) {
        // Of several records with one id, the last gives the shape and the first the label.
        const auto itFirst = std::find_if(vcRules.begin(), vcRules.end(), [&](const Rule& other) {
            return other.byRuleID == rule.byRuleID;
        });
        // The search always succeeds, since the rule itself is in the list.
        AddThermometryRule(rule, BuildRuleLabel(*itFirst));
    }
}

void CThermometryRuleOverlay::AddThermometryRule(const Rule& rule, const QString& strLabel)
{
    // A record without a size gives an empty polygon and leaves an earlier mark of the same id
    // alone. A polygon with an unsupported number of points removes that mark.
    const QPolygon polygon = rule.uSize ? MakeRulePolygon(rule, m_sizeVideo) : QPolygon();
    if (polygon.size() == 1 || polygon.size() == RegionCorners)
        m_mapMarks.insert(rule.byRuleID, {polygon, strLabel});
    else if (!polygon.isEmpty())
        m_mapMarks.remove(rule.byRuleID);
}

Shapes CThermometryRuleOverlay::MakeShapes() const
{
    // Each mark adds its outline first and its label second, in ascending order of rule id.
    Shapes vcShapes;
    for (const auto& [polygon, strLabel] : m_mapMarks) {
        if (polygon.size() == 1)
            vcShapes << MakeShape(Sharp::Cross, Sharp::Red, {polygon.first()});
        else
            vcShapes << MakeShape(Sharp::Rectangle, Sharp::Red,
                                  {polygon.first(), polygon[OppositeCorner]});

        const Gdi::RECT rcBox = PlaceLabel(polygon, m_sizeVideo, ShapeLabel);
        Sharp label = MakeShape(Sharp::Marker, Sharp::Green,
                                {{rcBox.left, rcBox.top}, {rcBox.right, rcBox.bottom}});
        label.bText = true;
        label.strText = strLabel;
        vcShapes << label;
    }
    return vcShapes;
}

void CThermometryRuleOverlay::Draw(HDC hDC) const
{
    for (const auto& [polygon, strLabel] : m_mapMarks) {
        if (polygon.size() == 1)
            DrawCross(hDC, polygon.first(), RedPen);
        else
            DrawFrame(hDC, polygon.first(), polygon[OppositeCorner], RedPen, RedPen);
        DrawLabelText(hDC, PlaceLabel(polygon, m_sizeVideo, DrawnLabel), strLabel);
    }
}
