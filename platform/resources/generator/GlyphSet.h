#pragma once

#include <QDir>
#include <QHash>
#include <QImage>
#include <QRawFont>

namespace Resources {

/// The icon font's glyphs and our own drawings, by name. Faults throw std::runtime_error.
class CGlyphSet
{
public:
    /// `namesFile` is the list of names and code points that comes with the font.
    CGlyphSet(const QString& fontFile, const QString& namesFile, const QDir& artFolder);

    /// A transparent picture of `size` with the glyph in the square `box`, in one colour.
    QImage Render(const QString& glyph, QSize size, const QRectF& box, const QColor& colour) const;

    /// Draws a file of the art folder in its own colours.
    void DrawArt(QPainter& painter, const QString& fileName, const QRectF& box) const;

private:
    QRawFont m_font;
    QHash<QString, uint> m_codePoints;
    QDir m_artFolder;
};

QImage TransparentImage(QSize size);

} // namespace Resources
