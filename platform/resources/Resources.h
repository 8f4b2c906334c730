#pragma once

class QApplication;

/// The host's pictures (see pictures.txt) and style sheets, as Qt resources. Linking the library is
/// enough to have them.
namespace Resources {

/// Gives the application the dark skin: style, palette, font, style sheet and window icon. Call it
/// before the first widget is made.
void ApplySkin(QApplication& application);

} // namespace Resources
