#pragma once

#include <QImage>

namespace Resources {

class CGlyphSet;
struct Picture;

/// Throws std::runtime_error when the picture names a glyph that the set lacks.
QImage RenderPicture(const Picture& picture, const CGlyphSet& glyphs);

} // namespace Resources
