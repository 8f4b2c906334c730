#include "resources/generator/Rendering.h"

#include "resources/generator/GlyphSet.h"
#include "resources/generator/Picture.h"

#include <QPainter>

#include <algorithm>

namespace Resources {
namespace {

const QColor Dark(0x11, 0x15, 0x1a);
const QColor Shadow(0, 0, 0, 150);
constexpr int BrightGray = 165;
/// A marker smaller than this has no room for a rim.
constexpr int RimmedSide = 30;
constexpr double PlateRadius = 3;

/// The square in the middle of `area` whose side is `share` of its shorter side, on whole pixels.
QRectF MiddleSquare(const QRectF& area, double share)
{
    const double side = 2 * qRound(std::min(area.width(), area.height()) * share / 2);
    return {area.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

QRectF Inset(const QRectF& area, double by)
{
    return area.adjusted(by, by, -by, -by);
}

QColor InkOn(const QColor& ground)
{
    return qGray(ground.rgb()) > BrightGray ? Dark : QColor(Qt::white);
}

class CPicturePainter
{
public:
    CPicturePainter(QImage& image, const Picture& picture, const CGlyphSet& glyphs)
        : m_painter(&image), m_area(image.rect()), m_picture(picture), m_glyphs(glyphs)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
    }

    void Paint()
    {
        const QColor& colour = m_picture.colour;
        switch (m_picture.look) {
        case Look::Plain:
            DrawGlyph(m_picture.glyph, MiddleSquare(m_area, m_area.width() > 24 ? 0.8 : 1), colour);
            break;
        case Look::Outlined:
            DrawOutlined();
            break;
        case Look::Disc:
            DrawMarker(100);
            break;
        case Look::Tile:
            DrawMarker(42);
            break;
        case Look::Plate:
            m_painter.setBrush(colour);
            m_painter.drawRoundedRect(m_area, PlateRadius, PlateRadius);
            DrawGlyph(m_picture.glyph, MiddleSquare(m_area, m_area.width() > 16 ? 0.75 : 1),
                      InkOn(colour));
            break;
        case Look::Fill:
            m_painter.fillRect(m_area, colour);
            DrawGlyph(m_picture.glyph, MiddleSquare(m_area, 0.5), colour.lighter(200));
            break;
        case Look::Art:
            m_glyphs.DrawArt(m_painter, m_picture.glyph, m_area);
            break;
        }
        if (!m_picture.badge.isEmpty())
            DrawBadge();
    }

private:
    void DrawGlyph(const QString& glyph, const QRectF& box, const QColor& colour)
    {
        m_painter.drawImage(0, 0, m_glyphs.Render(glyph, m_picture.size, box, colour));
    }

    void DrawOutlined()
    {
        const QRectF box = Inset(m_area, 1);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                DrawGlyph(m_picture.glyph, box.translated(dx, dy), Dark);
        }
        DrawGlyph(m_picture.glyph, box, m_picture.colour);
    }

    /// A white rim inside a dark one sets the marker off from light and dark grounds alike.
    void DrawMarker(double roundnessPercent)
    {
        const auto drawLayer = [&](const QRectF& shape, const QColor& colour) {
            m_painter.setBrush(colour);
            m_painter.drawRoundedRect(shape, roundnessPercent, roundnessPercent, Qt::RelativeSize);
        };
        QRectF face = MiddleSquare(m_area, 1);
        const bool rimmed = face.width() >= RimmedSide;
        if (rimmed) {
            drawLayer(face, Shadow);
            drawLayer(Inset(face, 2), Qt::white);
            face = Inset(face, 4);
        }
        drawLayer(face, m_picture.colour);
        DrawGlyph(m_picture.glyph, MiddleSquare(face, rimmed ? 0.68 : 0.75),
                  InkOn(m_picture.colour));
    }

    void DrawBadge()
    {
        const double side = std::max(10, qRound(m_area.width() * 0.44));
        const QRectF disc(m_area.bottomRight() - QPointF(side, side), m_area.bottomRight());
        m_painter.setBrush(m_picture.badgeColour);
        m_painter.setCompositionMode(QPainter::CompositionMode_Clear);
        m_painter.drawEllipse(Inset(disc, -1));
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_painter.drawEllipse(disc);
        DrawGlyph(m_picture.badge, MiddleSquare(disc, 0.8), InkOn(m_picture.badgeColour));
    }

    QPainter m_painter;
    const QRectF m_area;
    const Picture& m_picture;
    const CGlyphSet& m_glyphs;
};

} // namespace

QImage RenderPicture(const Picture& picture, const CGlyphSet& glyphs)
{
    QImage image = TransparentImage(picture.size);
    CPicturePainter(image, picture, glyphs).Paint();
    return image;
}

} // namespace Resources
