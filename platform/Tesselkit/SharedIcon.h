#pragma once

class QIcon;
class QString;

namespace Tesselkit {

/// The icon of a picture file, read once and shared by every caller: an icon read from a file
/// holds its pictures, and a large tree would otherwise keep one copy a row. The icons go with
/// the application object.
QIcon SharedIcon(const QString& path);

} // namespace Tesselkit
