#include "support/Video.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QWidget>

#include <optional>

namespace Test::Video {

namespace {

constexpr int LumaPerSecond = 8;

/// Empty after a failure.
std::optional<QByteArray> Run(const QString& strProgram, const QStringList& listArguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(strProgram, QStringList{"-v", "error"} + listArguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

bool Encode(const Clip& clip, const QStringList& listOutput)
{
    const QString strSize = QString("%1x%2").arg(clip.size.width()).arg(clip.size.height());
    const QString strGrey =
        QString("color=s=16x16:r=25,geq=lum='16+%1*(T+%2)':cb=128:cr=128,scale=")
            .arg(LumaPerSecond)
            .arg(clip.iFirstSecond);
    const QString strSource = (clip.bPattern ? "testsrc2=r=25:s=" : strGrey) + strSize;
    const QString strCommand =
        QString("-y -nostdin -f lavfi -i %1 -t %2 -c:v libx264 -preset veryfast -pix_fmt yuv420p "
                "-crf 18 -g %3 -sc_threshold 0")
            .arg(strSource, QString::number(clip.iSeconds), QString::number(clip.iKeyInterval));
    return Run("ffmpeg", strCommand.split(' ') + listOutput).has_value();
}

} // namespace

bool MakeClip(const QString& strPath, const Clip& clip)
{
    return Encode(clip, {strPath});
}

QStringList MakeSegments(const QString& strFolder, std::time_t tStart, int iSegmentSeconds,
                         const Clip& clip, const QString& strExtension)
{
    QDir folder(strFolder);
    folder.mkpath(".");
    // The muxer's own names would bear the time of making.
    Encode(clip, {"-f", "segment", "-segment_time", QString::number(iSegmentSeconds),
                  "-segment_time_delta", "0.1", "-reset_timestamps",
                  clip.bRunningStamps ? "0" : "1", "-initial_offset",
                  clip.bRunningStamps ? "1000" : "0", folder.filePath("part%05d." + strExtension)});
    QStringList listPaths;
    for (const QString& strPart : folder.entryList({"part*"}, QDir::Files, QDir::Name)) {
        const QDateTime start =
            QDateTime::fromSecsSinceEpoch(tStart + listPaths.size() * iSegmentSeconds);
        listPaths << folder.filePath(start.toString("yyyy-MM-dd_hh-mm-ss.") + strExtension);
        folder.rename(strPart, listPaths.last());
    }
    return listPaths;
}

double ReadSecond(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    return qGreen(picture.pixel(picture.rect().center())) * 219.0 / 255 / LumaPerSecond;
}

Probed Probe(const QString& strPath)
{
    const std::optional<QByteArray> output =
        Run("ffprobe", {"-count_frames", "-show_streams", "-show_format", "-of", "json", strPath});
    if (!output)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*output);
    const QJsonValue stream = document["streams"][0];
    return {document["format"]["duration"].toString().toDouble(),
            {stream["width"].toInt(), stream["height"].toInt()},
            stream["nb_read_frames"].toString().toInt()};
}

QWidget* FindSurface(const QWidget& parent)
{
    for (QWidget* pSurface : parent.findChildren<QWidget*>("VideoSurface")) {
        if (pSurface->isVisibleTo(&parent))
            return pSurface;
    }
    return nullptr;
}

QImage Grab(const QWidget& parent)
{
    QWidget* pSurface = FindSurface(parent);
    return pSurface ? pSurface->grab().toImage() : QImage();
}

bool HasPicture(const QImage& picture)
{
    if (picture.isNull())
        return false;
    return qGray(picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0))
           > 4;
}

QByteArray SiteWithCamera(QJsonObject camera)
{
    camera["id"] = 1;
    camera["device"] = 1;
    camera["name"] = camera.value("name").toString("Gate");
    QJsonObject device{{"id", 1}, {"name", "Recorder"}};
    if (camera.value("kind") == "cloud")
        device["type"] = "cloud";
    const QJsonObject group{{"id", 1}, {"name", "Office"}, {"cameras", QJsonArray{1}}};
    return QJsonDocument({{"devices", QJsonArray{device}},
                          {"cameras", QJsonArray{camera}},
                          {"groups", QJsonArray{group}}})
        .toJson();
}

} // namespace Test::Video
