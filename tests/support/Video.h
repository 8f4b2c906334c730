#pragma once

#include <QImage>
#include <QJsonObject>

#include <ctime>
#include <vector>

class QWidget;

namespace Sonavi {
class ICameraMedia;
}

/// Making video for tests, and looking at what the engines make of it.
namespace Test::Video {

/// How long to wait for video on a loaded machine, in milliseconds.
constexpr int Patience = 60000;

struct Clip
{
    int iSeconds = 2;
    /// What the first picture shows; see `ReadSecond`.
    int iFirstSecond = 0;
    QSize size{160, 120};
    /// A moving test pattern in place of the grey that tells the time.
    bool bPattern = false;
    int iKeyInterval = 25;
    /// The segments' time stamps run on from file to file, as those of a recorder do that has not
    /// been told to reset them.
    bool bRunningStamps = false;
};

/// H.264 at 25 pictures a second, in the container that the path's extension names.
bool MakeClip(const QString& strPath, const Clip& clip = {});
/// Cuts the clip with FFmpeg's segment muxer into files named by their local start time, the first
/// at `tStart`, and answers their paths.
QStringList MakeSegments(const QString& strFolder, std::time_t tStart, int iSegmentSeconds,
                         const Clip& clip, const QString& strExtension = "mp4");
/// The time in a clip, up to 26 s, that a picture of it shows: its grey grows steadily.
double ReadSecond(const QImage& picture);

/// Which of `vcSeconds` the clock shows that a simulated camera puts in its picture's caption: the
/// one whose caption, as `media` draws it, looks most like that of `picture`, which may be scaled.
std::time_t ReadSceneClock(const QImage& picture, const Sonavi::ICameraMedia& media,
                           const std::vector<std::time_t>& vcSeconds);

/// What `ffprobe` says of a file, having decoded it; all 0 when it cannot.
struct Probed
{
    double dSeconds = 0;
    QSize size{0, 0};
    int iFrames = 0;
};
Probed Probe(const QString& strPath);

/// The engine's visible surface at or below `parent`; null when there is none.
QWidget* FindSurface(const QWidget& parent);
/// What that surface shows; null without one.
QImage Grab(const QWidget& parent);
/// False for a null picture and a black one.
bool HasPicture(const QImage& picture);

/// A site with one recorder and the camera 1, "Gate", which gets these keys too.
QByteArray SiteWithCamera(QJsonObject camera);

} // namespace Test::Video
