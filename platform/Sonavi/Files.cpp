/*
 * Finds names for media files and stores pictures in them. CreateMediaFile reserves a name by
 * creating the file empty, and SavePicture can later open that path and fill it, so two callers
 * never get the same path.
 */
#include "Sonavi/Files.h"

#include "Fundix/FileUtil.h"
#include "Tesselkit/Text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace Sonavi {

namespace {

/// With time and extension, a name stays within what the snapshot dialog takes.
constexpr int MaxNameBytes = 32;
constexpr int JpegQuality = 90;

QString MakeSafe(const std::string& strCameraName)
{
    // A run of other characters becomes a single space, which trimming can remove at the ends:
    // "Gate #2 / North" gives "Gate-2-North".
    static const QRegularExpression unsafe("[^\\p{L}\\p{N}]+");
    QString strName = Tesselkit::CutToBytes(
        QString::fromStdString(strCameraName).replace(unsafe, " ").trimmed(), MaxNameBytes);
    return strName.isEmpty() ? "Camera" : strName.replace(' ', '-');
}

} // namespace

std::string CreateMediaFile(const char* pFolder, const std::string& strCameraName,
                            const char* pExtension)
{
    const QDir folder(QString::fromStdString(Fundix::FileUtil::GetCurExeDirUtf8()) + pFolder);
    if (!folder.mkpath("."))
        return {};
    const QString strName = MakeSafe(strCameraName);
    // A name already taken moves the time on by a millisecond until one is free.
    for (QDateTime time = QDateTime::currentDateTime();; time = time.addMSecs(1)) {
        QFile file(
            folder.absoluteFilePath(strName + time.toString("_yyyyMMddhhmmsszzz") + pExtension));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName().toStdString();
        // If nothing has that name, creating the file failed for another reason, and further names
        // would fail without end.
        if (!file.exists())
            return {};
    }
}

bool SavePicture(const QImage& image, const std::string& strPath, bool bBmp)
{
    QFile file(QString::fromStdString(strPath));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushing brings out write errors, such as a full disk, that the buffer would hide until
    // closing.
    if (image.save(&file, bBmp ? "BMP" : "JPEG", JpegQuality) && file.flush())
        return true;
    file.remove();
    return false;
}

} // namespace Sonavi
