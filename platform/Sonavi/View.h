#pragma once

#include "Sonavi/Sharp.h"
#include "Sonavi/Thermometry.h"
#include "Sonavi/Types.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace Sonavi {

class CScaler;
struct Frame;

/// A window on a picture that goes all the way round.
struct Panorama
{
    void Turn(const StremixTransformElement& step);

    /// In radians.
    double dPan = 0;
    double dTilt = 0;
    /// Added to the least magnification.
    double dZoom = 0;
};

/// How a picture is shown, and what is drawn over it.
struct View
{
    static constexpr QRectF WholePicture{0, 0, 1, 1};

    /// The picture as this view shows it, without what is drawn over it.
    QImage Project(const Frame& frame, const QSize& size, CScaler& scaler) const;

    QRectF rcRegion = WholePicture;
    std::optional<Panorama> panorama;
    Rotation enumRotation = Rotation::None;
    std::vector<Sharp> vcShapes;
    bool bShowRules = false;
    int iFireInfo = FireInfo::All;
};

} // namespace Sonavi
