/*
 * Reads map pictures and manages the copies that maps keep in their own folder. Storing picks a
 * free name, flattens the picture onto white and deletes a half-written file; removal first checks
 * the folder and the paths in use. Failures come back as a null image or an empty path.
 */
#include "Cartolane/ui/canvas/MapPicture.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Tesselkit/Utility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTime>

#include <algorithm>

namespace Cartolane {

namespace {

/// The longest side that Qt paints.
constexpr int MaxSide = 32767;
/// Half a gigabyte once decoded.
constexpr qint64 MaxPixels = 128 * 1024 * 1024;
constexpr int JpegQuality = 100;

bool IsTooLarge(const QSize& size)
{
    // For example, 20000 by 6000 passes with 120,000,000 pixels, while 20000 by 7000 exceeds the
    // 134,217,728 allowed.
    return size.width() > MaxSide || size.height() > MaxSide
           || qint64(size.width()) * size.height() > MaxPixels;
}

/// JPEG knows no transparency, and would turn a drawing's clear ground as black as its lines.
QImage OnWhite(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when it is returned.
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

QString FreePath(const QTime& time)
{
    // The numbers are not padded, so 1:11:1 and 11:1:1 both give `eMap_1111`; the suffix below
    // keeps them apart.
    const QString strStem =
        MapPictureFolder()
        + QStringLiteral("eMap_%1%2%3").arg(time.hour()).arg(time.minute()).arg(time.second());
    QString strPath = strStem + ".jpg";
    for (int iSuffix = 1; QFileInfo::exists(strPath); ++iSuffix)
        strPath = strStem + '_' + QString::number(iSuffix) + ".jpg";
    return strPath;
}

} // namespace

QImage ReadMapPicture(const QString& strPath)
{
    if (!QFileInfo(strPath).isFile())
        return {};
    QImageReader reader(strPath);
    // The content decides the format, so a file with the wrong extension can still be read.
    reader.setDecideFormatFromContent(true);
    return IsTooLarge(reader.size()) ? QImage() : reader.read();
}

QString MapPictureFolder()
{
    return Tesselkit::GetTargetPath() + "map/";
}

QString StoreMapPicture(const QImage& picture, const QTime& time)
{
    if (!QDir().mkpath(MapPictureFolder()))
        return {};
    QFile file(FreePath(time));
    // NewOnly makes the open fail if the name was taken after FreePath looked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    // The JPEG writer does not report a full disk; the file does.
    if (!OnWhite(picture).save(&file, "jpeg", JpegQuality) || !file.flush()
        || file.error() != QFile::NoError) {
        file.remove();
        return {};
    }
    return file.fileName();
}

void RemoveMapPictureIfUnused(const QString& strPath)
{
    const QFileInfo file(strPath);
    QList<QString> listUsed;
    // Canonical paths resolve links and `..` before the comparison. If the used paths cannot be
    // read, the file is kept.
    if (!file.isFile() || file.dir().canonicalPath() != QDir(MapPictureFolder()).canonicalPath()
        || !CEmapMgrInterface::GetAllPicturePaths(listUsed))
        return;
    // Comparing as QFileInfo matches the same file even when its path is written differently.
    const auto isThisFile = [&](const QString& strUsed) { return QFileInfo(strUsed) == file; };
    if (std::none_of(listUsed.begin(), listUsed.end(), isThisFile))
        QFile::remove(strPath);
}

} // namespace Cartolane
