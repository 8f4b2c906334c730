/*
 * Turns shapes into text and drawings into pixels, so that a test can compare them; CountPixels
 * can search the picture that DrawOnBlack returns.
 */
#pragma once

#include "Sonavi/Sharp.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QVector>

/// Looking at what is drawn over the video.
namespace Test {

/// Each shape's type, points and text, as "1 10,10 50,40; 7 50,40 150,57 36.5K".
inline QString DescribeShapes(const QVector<Sonavi::Sharp>& vcShapes)
{
    QStringList listShapes;
    for (const Sonavi::Sharp& shape : vcShapes) {
        QStringList listWords{QString::number(shape.enumType)};
        for (const QPoint& pt : shape.vcPoints)
            listWords << QString("%1,%2").arg(pt.x()).arg(pt.y());
        if (shape.bText)
            listWords << shape.strText;
        listShapes << listWords.join(' ');
    }
    return listShapes.join("; ");
}

/// What `drawer.Draw` leaves on a black frame.
template <class Drawer>
QImage DrawOnBlack(const Drawer& drawer, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    Gdi::DeviceContext context(painter);
    drawer.Draw(&context);
    // Painting has to be finished before the image is handed out.
    painter.end();
    return image;
}

inline int CountPixels(const QImage& image, COLORREF color, const QRect& rcWhere)
{
    // Clipped, because pixel() is valid only inside the image; an area wholly outside counts 0.
    const QRect rc = rcWhere & image.rect();
    // Opaque, like the pixels of an RGB32 image, so that the values can be equal. Only exact
    // matches count, not the blended edges of a smoothed line.
    const QRgb rgb = Gdi::ToColor(color).rgb();
    int iCount = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        for (int x = rc.left(); x <= rc.right(); ++x)
            iCount += image.pixel(x, y) == rgb;
    }
    return iCount;
}

} // namespace Test
