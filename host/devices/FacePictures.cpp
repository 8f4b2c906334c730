/*
 * Paints two JPEG pictures of the same person, one in a hallway and one as a portrait. Draw
 * prepares the image and the painter, lets a callback paint, and encodes the result. DrawPerson
 * fits one figure to whatever face rectangle it is given, so both pictures share its shapes.
 */
#include "host/devices/FacePictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace Host::FacePictures {

namespace {

constexpr QSize SceneSize(960, 540);
constexpr QSize PortraitSize(264, 360);
// Centred across the portrait: (264 - 140) / 2 = 62.
constexpr QRectF PortraitFace(62, 60, 140, 180);
constexpr int JpegQuality = 90;

/// Draws a person whose face fills `face`; the figure is laid out for a face of 100 by 100.
void DrawPerson(QPainter& painter, const QRectF& face, const QColor& jacket)
{
    const QColor skin(0xE2B48C);
    const QColor hair(0x3B2A20);

    // Moves before it scales, so that the offset stays in pixels of the picture. The painter is
    // not restored afterwards, so a person has to be painted last.
    painter.translate(face.topLeft());
    painter.scale(face.width() / 100, face.height() / 100);

    // Painted from back to front, as each shape covers those before it: jacket, neck, back hair,
    // face, fringe. The jacket reaches down to 508 units, past the lower edge of both pictures,
    // where it is clipped.
    painter.setBrush(jacket);
    painter.drawRoundedRect(QRectF(-40, 108, 180, 400), 50, 36);
    painter.setBrush(skin.darker(112));
    painter.drawRoundedRect(QRectF(33, 85, 34, 38), 14, 12);
    painter.setBrush(hair);
    painter.drawEllipse(QRectF(-6, -12, 112, 84));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(0, 4, 100, 96));
    painter.setBrush(hair);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: this chord
    // starts at 15 degrees and spans 150.
    painter.drawChord(QRectF(0, -4, 100, 72), 15 * 16, 150 * 16);

    for (const double dX : {31.0, 69.0}) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(dX, 47), 10, 5);
        painter.setBrush(hair);
        painter.drawEllipse(QPointF(dX, 47), 4.5, 3.8);
        painter.drawRect(QRectF(dX - 11, 36, 22, 2.5));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(skin.darker(150), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPolyline(QPolygonF({{51, 52}, {45, 66}, {53, 67}}));
    // From 205 to 335 degrees, the lower part of the ellipse, which makes a smile.
    painter.drawArc(QRectF(33, 66, 34, 16), 205 * 16, 130 * 16);
}

void DrawHallway(QPainter& painter)
{
    painter.setBrush(QColor(0x7C8590));
    // The floor starts where the door ends, at 110 + 290 = 400; its surplus height is clipped.
    painter.drawRect(0, 400, SceneSize.width(), SceneSize.height());
    painter.setBrush(QColor(0x6B4F3A));
    painter.drawRect(110, 110, 150, 290);
    painter.setBrush(QColor(0xD9C27A));
    painter.drawEllipse(QPointF(240, 265), 7, 7);
    painter.setBrush(QColor(0x9CC3DD));
    for (const int iX : {720, 815})
        painter.drawRect(iX, 100, 85, 170);
}

template <class Function>
QByteArray Draw(QSize size, const QColor& background, Function draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter);
    // Finishes the painting before the image is read for encoding.
    painter.end();

    QBuffer buffer;
    // The buffer need not be opened first: Qt's image writer opens a closed device itself.
    image.save(&buffer, "JPEG", JpegQuality);
    return buffer.data();
}

} // namespace

QByteArray DrawScene()
{
    return Draw(SceneSize, QColor(0xC9CCC4), [](QPainter& painter) {
        const double dWidth = SceneSize.width();
        const double dHeight = SceneSize.height();
        DrawHallway(painter);
        // FaceRect holds fractions of the scene, so the face lands at 537.6, 129.6 and measures 72
        // by 91.8 pixels.
        DrawPerson(painter,
                   {FaceRect.fX * dWidth, FaceRect.fY * dHeight, FaceRect.fWidth * dWidth,
                    FaceRect.fHeight * dHeight},
                   QColor(0x2F6B4F));
    });
}

QByteArray DrawPortrait()
{
    return Draw(PortraitSize, QColor(0x6FA3D6),
                [](QPainter& painter) { DrawPerson(painter, PortraitFace, QColor(0x2A3345)); });
}

} // namespace Host::FacePictures
