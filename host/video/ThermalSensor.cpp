/*
 * Computes thermal readings from the time alone, with no stored state. Read lays out the shape of
 * each rule, samples Measure at the shape's corners and sums up the samples; Measure also serves
 * single points.
 */
#include "host/video/ThermalSensor.h"

#include "host/devices/Temperature.h"

#include <algorithm>
#include <cmath>

namespace Host {

using namespace Sonavi;

namespace {

using Point = ThermometryRule::Point;

// In fractions of the picture, unlike the rules' points, which are in units of
// ThermometryRule::Scale.
constexpr QRectF FireFrame{0.7, 0.3, 0.1, 0.16};
constexpr double FireCelsius = 412;
constexpr int FireMetres = 65;

std::vector<Point> MakeBox(int x, int y, int iWidth, int iHeight)
{
    return {{x, y}, {x + iWidth, y}, {x + iWidth, y + iHeight}, {x, y + iHeight}};
}

std::vector<Point> GetShape(int iRule)
{
    constexpr int PerRow = 9;
    switch (iRule) {
    case 0:
        return MakeBox(100, 300, 300, 250);
    case 1:
        return {{550, 700}, {900, 700}};
    case 2:
        return {{600, 400}};
    default:
        // Further boxes fill rows of nine: rule 3 starts at (30, 780), rule 11 ends its row at x =
        // 870, and rule 12 starts the next at (30, 890).
        return MakeBox(30 + (iRule - 3) % PerRow * 105, 780 + (iRule - 3) / PerRow * 110, 80, 60);
    }
}

} // namespace

ThermalReading ThermalSensor::Read(Millis time, bool bFire) const
{
    ThermalReading reading;
    reading.block.iUnit = iUnit;
    reading.block.uRuleCount = static_cast<std::uint8_t>(iRuleCount);
    for (int iRule = 0; iRule < iRuleCount; ++iRule) {
        // The rule count has to fit both this array and the byte above.
        ThermometryRule& rule = reading.block.rules[iRule];
        std::vector<float> vcValues;
        for (const Point& pt : GetShape(iRule)) {
            rule.points[rule.iPointCount++] = pt;
            vcValues.push_back(Measure(time, QPointF(pt.x, pt.y) / ThermometryRule::Scale));
        }
        rule.iKind = rule.iPointCount == 1   ? RuleKind::Point
                     : rule.iPointCount == 2 ? RuleKind::Line
                                             : RuleKind::Region;
        // Every shape has at least one point, so there is always a minimum. Only corners are
        // sampled, and the average is the middle of the extremes. The values are already in the
        // chosen unit, so the difference is too.
        rule.fMin = *std::min_element(vcValues.begin(), vcValues.end());
        rule.fMax = *std::max_element(vcValues.begin(), vcValues.end());
        rule.fAverage = (rule.fMin + rule.fMax) / 2;
        rule.fDifference = rule.fMax - rule.fMin;
    }
    // A fire is reported beside the rules and does not raise their values.
    if (bFire)
        reading.fire = FirePoint{FireFrame, FromCelsius(FireCelsius, iUnit), FireMetres};
    return reading;
}

float ThermalSensor::Measure(Millis time, const QPointF& pt) const
{
    // Cold sky above warm ground, with a slow swell that runs across the picture.
    const double dSwell = std::sin(static_cast<double>(time) / (8 * Second) + 6 * pt.x());
    // From 12 degrees Celsius at the top to 36 at the bottom, give or take 1.5. The swell repeats
    // after about 50 seconds.
    return FromCelsius(12 + 24 * pt.y() + 1.5 * dSwell, iUnit);
}

} // namespace Host
