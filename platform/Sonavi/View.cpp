#include "Sonavi/View.h"

#include "Sonavi/Scaler.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Sonavi {

namespace {

constexpr double FullTurn = 2 * M_PI;
constexpr double MaxTilt = M_PI / 2;
constexpr double MaxZoom = 7;
/// The part of the picture that a panoramic view shows before it is zoomed.
constexpr QSizeF WidestView{0.4, 0.8};

QRectF GetWindow(const Panorama& panorama)
{
    const QSizeF size = WidestView / (1 + panorama.dZoom);
    const double dLeft = (1 - size.width()) / 2 + panorama.dPan / FullTurn;
    const double dTop = (1 - size.height()) / 2 * (1 + panorama.dTilt / MaxTilt);
    return {{dLeft, dTop}, size};
}

QImage ProjectPanorama(const QImage& whole, const QRectF& rcPart, const QSize& size)
{
    if (whole.isNull())
        return {};
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A brush repeats its picture, which joins the panorama's two ends.
    QBrush brush(whole);
    brush.setTransform(QTransform::fromScale(size.width() / (rcPart.width() * whole.width()),
                                             size.height() / (rcPart.height() * whole.height()))
                           .translate(-rcPart.x() * whole.width(), -rcPart.y() * whole.height()));
    painter.fillRect(image.rect(), brush);
    return image;
}

QRectF GetPartOf(const QRectF& rcOuter, const QRectF& rcFractions)
{
    return QTransform(rcOuter.width(), 0, 0, rcOuter.height(), rcOuter.x(), rcOuter.y())
        .mapRect(rcFractions);
}

} // namespace

void Panorama::Turn(const StremixTransformElement& step)
{
    if (!std::isfinite(step.fHorizontal + step.fVertical + step.fZoom))
        return;
    dPan = std::remainder(dPan + step.fHorizontal, FullTurn);
    dTilt = std::clamp(dTilt + step.fVertical, -MaxTilt, MaxTilt);
    dZoom = std::clamp(dZoom + step.fZoom, 0.0, MaxZoom);
}

QImage View::Project(const Frame& frame, const QSize& size, CScaler& scaler) const
{
    if (size.isEmpty())
        return {};
    const bool bSideways = enumRotation == Rotation::Left || enumRotation == Rotation::Right;
    const QSize upright = bSideways ? size.transposed() : size;
    QImage image = panorama ? ProjectPanorama(scaler.ToImage(frame),
                                              GetPartOf(GetWindow(*panorama), rcRegion), upright)
                            : scaler.ToImage(frame, upright, rcRegion);
    if (enumRotation != Rotation::None)
        image = image.transformed(QTransform().rotate(static_cast<int>(enumRotation)));
    return image;
}

} // namespace Sonavi
