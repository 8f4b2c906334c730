/*
 * Reads a file in one go and decodes its bytes as UTF-8.
 */
#include "Tesselkit/File.h"

#include <QFile>

namespace Tesselkit {

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace Tesselkit
