#pragma once

#include "Sonavi/Sharp.h"

class QPainter;

namespace Sonavi {

struct ThermalReading;
struct View;

void DrawShapes(QPainter& painter, const std::vector<Sharp>& vcShapes);

/// What `view` shows of a thermal camera's rules and its fire, on a picture of the given size.
std::vector<Sharp> MakeThermalShapes(const ThermalReading& reading, const View& view,
                                     const QSize& size);

} // namespace Sonavi
