/*
 * Makes test video with the `ffmpeg` program and reads back what a player shows of it.
 * `MakeClip()` and `MakeSegments()` share `Encode()`, which writes the time into the picture as a
 * grey level; `ReadSecond()` turns that grey back into seconds. The simulated cameras' pictures
 * carry a drawn clock instead, which `ReadSceneClock()` compares with candidates. The rest finds
 * and grabs the engine's surface, and builds a site around one camera.
 */
#include "support/Video.h"

#include "Sonavi/CameraMedia.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTransform>
#include <QWidget>

#include <optional>

namespace Test::Video {

namespace {

// Luma runs from 16 to 235, so at 8 a second the grey reaches white after 219 / 8 = 27.4 s.
constexpr int LumaPerSecond = 8;
/// Where a simulated camera draws its clock, in fractions of the picture: white letters on the
/// dimmed street, which never comes near that white.
constexpr QRectF SceneClock{0, 0, 0.45, 0.085};
constexpr int LetterGray = 200;

/// Which pixels of the clock belong to its letters.
std::vector<bool> ClockLetters(const QImage& picture)
{
    // In a picture of 640x480 this is 288x41 pixels. `bottom()` and `right()` of a `QRect` are its
    // last pixels, so both loops include them.
    const QRect rcClock =
        QTransform::fromScale(picture.width(), picture.height()).mapRect(SceneClock).toRect();
    std::vector<bool> vcLetters;
    for (int y = rcClock.top(); y <= rcClock.bottom(); ++y) {
        for (int x = rcClock.left(); x <= rcClock.right(); ++x)
            vcLetters.push_back(qGray(picture.pixel(x, y)) > LetterGray);
    }
    return vcLetters;
}

/// Empty after a failure.
std::optional<QByteArray> Run(const QString& strProgram, const QStringList& listArguments)
{
    // Errors go to the test's own error output, which keeps standard output clean for the caller
    // to parse.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(strProgram, QStringList{"-v", "error"} + listArguments);
    // Waits without a limit. A program that cannot be started fails here too, and after a crash
    // the exit code means nothing, so the status is asked first.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

bool Encode(const Clip& clip, const QStringList& listOutput)
{
    const QString strSize = QString("%1x%2").arg(clip.size.width()).arg(clip.size.height());
    // With `iFirstSecond` 10 the first picture has luma 16 + 8 * 10 = 96. The expression is worked
    // out for each pixel, so it runs on a tiny picture that is scaled up afterwards.
    const QString strGrey =
        QString("color=s=16x16:r=25,geq=lum='16+%1*(T+%2)':cb=128:cr=128,scale=")
            .arg(LumaPerSecond)
            .arg(clip.iFirstSecond);
    const QString strSource = (clip.bPattern ? "testsrc2=r=25:s=" : strGrey) + strSize;
    // Without scene cut detection key frames come only at the interval: at 25, one a second.
    // Segments can be cut only at key frames.
    const QString strCommand =
        QString("-y -nostdin -f lavfi -i %1 -t %2 -c:v libx264 -preset veryfast -pix_fmt yuv420p "
                "-crf 18 -g %3 -sc_threshold 0")
            .arg(strSource, QString::number(clip.iSeconds), QString::number(clip.iKeyInterval));
    // No argument in the command may contain a space, as it is split at them. Output paths are
    // appended apart and may.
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
    // The numbers are padded with zeros, so the order by name is the order in time.
    for (const QString& strPart : folder.entryList({"part*"}, QDir::Files, QDir::Name)) {
        // The list's size is the number of files named so far: with segments of 10 s the third
        // file gets `tStart` + 20.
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
    // Undoes the stretch from 219 luma steps to 255 grey levels: luma 96 is shown as green 93, and
    // 93 * 219 / 255 / 8 gives 9.98 s.
    return qGreen(picture.pixel(picture.rect().center())) * 219.0 / 255 / LumaPerSecond;
}

std::time_t ReadSceneClock(const QImage& picture, const Sonavi::ICameraMedia& media,
                           const std::vector<std::time_t>& vcSeconds)
{
    const std::vector<bool> vcShown = ClockLetters(picture);
    std::time_t tBest = -1;
    // One more than can differ, so the first candidate is always taken; -1 is left only for an
    // empty list. On a tie the earlier candidate stays.
    std::size_t nLeastDifferent = vcShown.size() + 1;
    for (const std::time_t tSecond : vcSeconds) {
        // Drawn at its own size and then scaled to the picture's, so that both clocks cover the
        // same pixels and can be compared one by one.
        const QImage drawn =
            media.DrawScene(tSecond * Sonavi::Second, false)
                .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const std::vector<bool> vcDrawn = ClockLetters(drawn);
        std::size_t nDifferent = 0;
        for (std::size_t i = 0; i < vcShown.size(); ++i)
            nDifferent += vcShown[i] != vcDrawn[i];
        if (nDifferent < nLeastDifferent) {
            nLeastDifferent = nDifferent;
            tBest = tSecond;
        }
    }
    return tBest;
}

Probed Probe(const QString& strPath)
{
    const std::optional<QByteArray> output =
        Run("ffprobe", {"-count_frames", "-show_streams", "-show_format", "-of", "json", strPath});
    if (!output)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*output);
    const QJsonValue stream = document["streams"][0];
    // `ffprobe` writes the duration and the frame count as JSON strings but the width and height
    // as numbers. A missing value becomes 0.
    return {document["format"]["duration"].toString().toDouble(),
            {stream["width"].toInt(), stream["height"].toInt()},
            stream["nb_read_frames"].toString().toInt()};
}

QWidget* FindSurface(const QWidget& parent)
{
    for (QWidget* pSurface : parent.findChildren<QWidget*>("VideoSurface")) {
        // Judged relative to `parent`, so it holds even while `parent` itself is not shown.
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
    // Scaling to one pixel averages the picture. An average grey of up to 4 still counts as black,
    // which leaves room for coding noise.
    return qGray(picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0))
           > 4;
}

QByteArray SiteWithCamera(QJsonObject camera)
{
    // Overrides the caller's values, as the group and the device below refer to the number 1.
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
