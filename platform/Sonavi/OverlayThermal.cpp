/*
 * Turns a thermal reading into shapes that DrawShapes can paint. MakeThermalShapes builds one
 * transform from the frame's fractions to the pixels of the shown region, and AddRule and AddFire
 * use it to place their outlines and labels. Rules depend on one switch of the view, while each
 * part of the fire has its own flag. Nothing is clipped here, so shapes may lie outside the
 * picture.
 */
#include "Sonavi/Overlay.h"

#include "Sonavi/CameraMedia.h"
#include "Sonavi/View.h"

#include <QPolygon>

#include <algorithm>

namespace Sonavi {

namespace {

// In pixels, whatever the picture's size. The text is centred and not clipped, so a longer one
// runs over the sides.
constexpr QSize LabelSize{70, 18};

// The value is not converted, only rounded and given its unit: 36.56 becomes "36.6 °C". Units
// other than Kelvin and Fahrenheit count as Celsius.
QString FormatTemperature(float fValue, int iUnit)
{
    const QString strUnit = iUnit == TemperatureUnit::Kelvin       ? " K"
                            : iUnit == TemperatureUnit::Fahrenheit ? " °F"
                                                                   : " °C";
    return QString::number(fValue, 'f', 1) + strUnit;
}

/// Its top left corner is `pt`.
Sharp MakeLabel(const QPoint& pt, COLORREF color, const QString& strText)
{
    // QRect's bottom right corner is its last pixel, which is how the drawing reads it: from (100,
    // 32) the label reaches to (169, 49).
    const QRect rc(pt, LabelSize);
    Sharp label = MakeShape(Sharp::Marker, color, {rc.topLeft(), rc.bottomRight()});
    label.bText = true;
    label.strText = strText;
    return label;
}

void AddRule(std::vector<Sharp>& vcShapes, const ThermometryRule& rule, int iUnit,
             const QTransform& toPixels)
{
    std::vector<QPoint> vcPoints;
    // The count comes with the data, so it is held to the array's size; zero or less leaves no
    // points and the rule is skipped.
    for (int i = 0; i < std::min(rule.iPointCount, ThermometryRule::MaxPoints); ++i) {
        const QPointF pt(rule.points[i].x, rule.points[i].y);
        vcPoints.push_back(toPixels.map(pt / ThermometryRule::Scale).toPoint());
    }
    if (vcPoints.empty())
        return;
    // A point is marked by a cross and labelled with its average, anything else is outlined and
    // labelled with its maximum. The label stands directly above the first point.
    const bool bPoint = rule.iKind == RuleKind::Point;
    vcShapes.push_back(MakeShape(bPoint ? Sharp::Cross : Sharp::Polygon, Sharp::Green, vcPoints));
    vcShapes.push_back(MakeLabel(vcPoints.front() - QPoint(0, LabelSize.height()), Sharp::Green,
                                 FormatTemperature(bPoint ? rule.fAverage : rule.fMax, iUnit)));
}

void AddFire(std::vector<Sharp>& vcShapes, const FirePoint& fire, int iUnit, int iFireInfo,
             const QTransform& toPixels)
{
    // The box is mapped once, so that frame, cross and labels agree. The temperature goes above it
    // and the distance starts at its bottom edge, so the two don't cover each other.
    const QRect rc = toPixels.mapRect(fire.rcFrame).toRect();
    if (iFireInfo & FireInfo::Frame)
        vcShapes.push_back(
            MakeShape(Sharp::Rectangle, Sharp::Red, {rc.topLeft(), rc.bottomRight()}));
    if (iFireInfo & FireInfo::Target)
        vcShapes.push_back(MakeShape(Sharp::Cross, Sharp::Red, {rc.center()}));
    if (iFireInfo & FireInfo::MaxTemperature) {
        vcShapes.push_back(MakeLabel(rc.topLeft() - QPoint(0, LabelSize.height()), Sharp::Red,
                                     FormatTemperature(fire.fMaxTemperature, iUnit)));
    }
    if (iFireInfo & FireInfo::Distance)
        vcShapes.push_back(
            MakeLabel(rc.bottomLeft(), Sharp::Red, QString("%1 m").arg(fire.iMetres)));
}

} // namespace

std::vector<Sharp> MakeThermalShapes(const ThermalReading& reading, const View& view,
                                     const QSize& size)
{
    std::vector<Sharp> vcShapes;
    // In these views the shapes would mark the wrong things.
    if (view.panorama || view.enumRotation != Rotation::None)
        return vcShapes;

    // The region must not be empty, as its sides are divisors. Qt applies the later translate
    // first: with a region from 0.25 to 0.75 on 800 pixels, 0.5 becomes (0.5 - 0.25) * 1600 = 400.
    const QRectF& rc = view.rcRegion;
    const QTransform toPixels =
        QTransform::fromScale(size.width() / rc.width(), size.height() / rc.height())
            .translate(-rc.x(), -rc.y());
    if (view.bShowRules) {
        for (const ThermometryRule& rule : reading.block.rules)
            AddRule(vcShapes, rule, reading.block.iUnit, toPixels);
    }
    // The fire does not depend on bShowRules; its own flags decide what is drawn.
    if (reading.fire)
        AddFire(vcShapes, *reading.fire, reading.block.iUnit, view.iFireInfo, toPixels);
    return vcShapes;
}

} // namespace Sonavi
