#include "resources/generator/GlyphSet.h"

#include "resources/generator/Picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace Resources {
namespace {

// Outlines are taken at this size and scaled, so that no hinting bends them.
constexpr double Em = 512;

} // namespace

CGlyphSet::CGlyphSet(const QString& fontFile, const QString& namesFile, const QDir& artFolder)
    : m_font(fontFile, Em, QFont::PreferNoHinting), m_artFolder(artFolder)
{
    if (!m_font.isValid())
        Fail(fontFile + ": not a font");
    auto entries =
        QRegularExpression(R"re("(\w+)": ([0-9a-f]+))re").globalMatch(ReadText(namesFile));
    while (entries.hasNext()) {
        const QRegularExpressionMatch entry = entries.next();
        m_codePoints.insert(entry.captured(1), entry.captured(2).toUInt(nullptr, 16));
    }
}

QImage CGlyphSet::Render(const QString& glyph, QSize size, const QRectF& box,
                         const QColor& colour) const
{
    QImage image = TransparentImage(size);
    if (glyph == "-")
        return image;

    const QString name = glyph.section('@', 0, 0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.rotate(glyph.section('@', 1).toDouble());
    painter.scale(box.width() / Em, box.height() / Em);
    painter.translate(-Em / 2, -Em / 2);
    if (name.endsWith(".svg")) {
        DrawArt(painter, name, QRectF(0, 0, Em, Em));
    } else {
        const uint codePoint = m_codePoints.value(name);
        if (codePoint == 0 || !m_font.supportsCharacter(codePoint))
            Fail("no glyph is named " + name);
        const quint32 index =
            m_font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1)).first();
        painter.fillPath(m_font.pathForGlyph(index).translated(0, Em), Qt::black);
    }
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

void CGlyphSet::DrawArt(QPainter& painter, const QString& fileName, const QRectF& box) const
{
    QSvgRenderer drawing(m_artFolder.filePath(fileName));
    if (!drawing.isValid())
        Fail(fileName + ": not a drawing");
    drawing.render(&painter, box);
}

QImage TransparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace Resources
