#pragma once

#include "Sonavi/Thermometry.h"
#include "host/site/JsonNode.h"

namespace Host {

/// The words of a camera's `temperatureUnit`.
inline constexpr Word<int> TemperatureUnits[] = {
    {"celsius", Sonavi::TemperatureUnit::Celsius},
    {"fahrenheit", Sonavi::TemperatureUnit::Fahrenheit},
    {"kelvin", Sonavi::TemperatureUnit::Kelvin}};

/// What a thermal camera that measures in `iUnit` answers for a temperature.
inline float FromCelsius(double dCelsius, int iUnit)
{
    if (iUnit == Sonavi::TemperatureUnit::Fahrenheit)
        return static_cast<float>(dCelsius * 1.8 + 32);
    if (iUnit == Sonavi::TemperatureUnit::Kelvin)
        return static_cast<float>(dCelsius + 273.15);
    return static_cast<float>(dCelsius);
}

} // namespace Host
