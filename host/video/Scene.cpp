/*
 * Renders one frame of a simulated camera into a fresh image. The pose becomes a rectangle in
 * degrees, and the painter is scaled so that this rectangle fills the image; CStreetPainter can
 * then draw in degrees without knowing the image's size. The captions come last and in pixels, so
 * they lie over the street and keep their size at any zoom.
 */
#include "host/video/Scene.h"

#include "host/video/StreetPainter.h"

#include <QDateTime>
#include <QPainter>

namespace Host {

namespace {

constexpr QSize MainSize{960, 540};
constexpr QSize PanoramaSize{1920, 480};
constexpr QSizeF PanoramaView{360, 50};
/// The name and the clock take so much of the picture's height each.
constexpr double CaptionHeight = 0.055;
constexpr int CaptionShade = 110;

void DrawCaption(QPainter& painter, int iLine, int iHeight, const QString& strText)
{
    QFont font("DejaVu Sans Mono");
    font.setBold(true);
    font.setPixelSize(iHeight);
    painter.setFont(font);
    // Text is placed by its baseline: in a picture 540 pixels high the text is 30 pixels, so the
    // lines sit at 37 and 74.
    const QPoint pt(iHeight / 2, iHeight * 5 / 4 * (iLine + 1));
    painter.setBackground(QColor(0, 0, 0, CaptionShade));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setPen(Qt::white);
    painter.drawText(pt, strText);
}

} // namespace

QImage Scene::Draw(const QString& strName, Sonavi::Millis time, const PtzPose& pose,
                   bool bSubStream) const
{
    const QSize size = (bPanoramic ? PanoramaSize : MainSize) / (bSubStream ? 2 : 1);
    QRectF rcView({}, (bPanoramic ? PanoramaView : QSizeF(PtzPose::ViewWidth, PtzPose::ViewHeight))
                          / pose.dZoom);
    // Tilt grows upwards but y grows downwards, hence the sign: pan 10 and tilt 20 centre the view
    // on (10, -20).
    rcView.moveCenter({pose.dPan, -pose.dTilt});

    // The pixels start out undefined, so the street has to paint over the whole view.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(size.width() / rcView.width(), size.height() / rcView.height());
    painter.translate(-rcView.topLeft());
    CStreetPainter(painter, rcView, uSeed, bThermal).Draw(time);

    // Back to pixels. The stretch below is 1920 * 540 / (480 * 960) = 2.25 for a panorama and 1
    // for an ordinary picture.
    painter.resetTransform();
    // A panorama is squeezed into an ordinary window, where its captions must still be legible.
    painter.scale(double(size.width() * MainSize.height()) / (size.height() * MainSize.width()), 1);
    const int iHeight = qRound(size.height() * CaptionHeight);
    DrawCaption(painter, 0, iHeight,
                QDateTime::fromMSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss"));
    DrawCaption(painter, 1, iHeight, strName);
    return image;
}

} // namespace Host
