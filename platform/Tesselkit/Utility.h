#pragma once

#include <QString>

class QObject;
class QWidget;

namespace Tesselkit {

/// The folder that the program keeps its files in, with a slash at the end.
QString GetTargetPath();

/// The top-level window around the nearest widget among `object` and its ancestors, or null.
QWidget* GetParentWindow(QObject* object);

/// The top-level window that holds `widget`; null for null.
QWidget* GetIndependentWindow(QWidget* widget);

/// A size such as "1.50 MB". `unit` is one of "B", "KB", "MB", "GB" and "TB"; when it is none of
/// them the largest that the size reaches is taken.
QString GetFileSize(quint64 bytes, const QString& unit = QString(), int decimals = 2);

/// Whether fisheye and panoramic pictures can be rendered. Our renderer needs no further library.
inline bool IsContainD3DDLL()
{
    return true;
}

} // namespace Tesselkit
