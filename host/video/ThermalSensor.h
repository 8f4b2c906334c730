#pragma once

#include "Sonavi/CameraMedia.h"

namespace Host {

/// The measurements of a simulated thermal camera, as a function of time.
struct ThermalSensor
{
    /// The first three are a region, a line and a point; further ones are small regions.
    int iRuleCount = 3;
    int iUnit = Sonavi::TemperatureUnit::Celsius;

    Sonavi::ThermalReading Read(Sonavi::Millis time, bool bFire) const;
    /// `pt` is given in fractions of the picture.
    float Measure(Sonavi::Millis time, const QPointF& pt) const;
};

} // namespace Host
