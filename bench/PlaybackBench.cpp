#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "OvraPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "support/FfmpegFloor.h"
#include "support/Measure.h"
#include "support/Report.h"
#include "support/SiteFixture.h"
#include "support/Video.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QTimer>

#include <cmath>
#include <filesystem>

using namespace Bench;
using namespace OvraPlayWindow;
namespace Video = Test::Video;

namespace {

constexpr int Files = 1440;
constexpr int FileSeconds = 60;
constexpr int SecondsBack = 30;
/// The wanted picture lies halfway between two key pictures.
constexpr int KeyInterval = 100;
constexpr QSize PaneSize{704, 576};
constexpr double Median = 0.5;
constexpr int FastRate = 16;
constexpr int FastSeconds = 160;
constexpr std::int64_t FrameMillis = 1000 / 25;
/// For the floor's decoder, as our playback decoder has: the fastest way through a key interval.
constexpr int AllCores = 0;

/// A day of 1080p up to now. All files are links to one.
class CRecordedDay
{
public:
    CRecordedDay()
    {
        Require(Video::MakeClip(GetClip(), {FileSeconds, 0, {1920, 1080}, true, KeyInterval}),
                "ffmpeg made no clip");
        for (time_t t = GetBegin(); t < GetEnd(); t += FileSeconds) {
            const QString strName = QDateTime::fromSecsSinceEpoch(t).toString("yyyyMMdd-hhmmss");
            // Fails only for the names that the end of summer time repeats.
            std::error_code error;
            std::filesystem::create_hard_link(
                GetClip().toStdString(), m_folder.filePath(strName + ".mp4").toStdString(), error);
        }
    }

    QString GetFolder() const { return m_folder.path(); }
    QString GetClip() const { return m_folder.filePath("clip.mp4"); }
    time_t GetBegin() const { return m_tEnd - Files * FileSeconds; }
    time_t GetEnd() const { return m_tEnd; }

private:
    QTemporaryDir m_folder;
    const time_t m_tEnd = std::time(nullptr);
};

/// Looks again after every event, and at least once a millisecond.
void WaitFor(const std::function<bool()>& condition, const char* szFailure)
{
    QTimer tick;
    tick.start(1);
    for (const QDeadlineTimer deadline(Video::Patience); !condition();) {
        Require(!deadline.hasExpired(), szFailure);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

/// A shown playback pane on a camera with those recordings.
class CPlayingPane : public QObject
{
public:
    explicit CPlayingPane(const CRecordedDay& day)
        : m_day(day), m_site(Video::SiteWithCamera({{"recordings", day.GetFolder()}}))
    {
        m_menu.CreateMenu({PlaybackActionType::Fast});
        m_pPane = new CInstantPlaybackDisplayWnd(&m_menu, &m_window);
        m_pPane->resize(PaneSize);
        m_window.resize(PaneSize);
        m_window.show();
    }

    /// Searches the whole day, as "Playback" in a live window does, and waits for the picture.
    void Play(time_t tFrom)
    {
        m_pPane->StartInstantPlayback(m_site.Groups()->GetCamera(1), m_day.GetBegin(),
                                      m_day.GetEnd(), tFrom);
        WaitFor([this] { return GetTime() >= 0 && Video::HasPicture(Video::Grab(m_window)); },
                "no picture came");
        Require(std::abs(GetTime() - tFrom) <= 1, "another time is played");
    }

    QSize GetSurfaceSize() const
    {
        const QWidget& surface = *Video::FindSurface(m_window);
        return surface.size() * surface.devicePixelRatioF();
    }

    void Stop()
    {
        m_pPane->StopInstantPlayback();
        QCoreApplication::processEvents();
    }

    /// Seconds played in one second of the clock, between two moments at which the time changes.
    double MeasureFastRate()
    {
        for (int iSpeed = Replora::Speed::Normal; iSpeed < Replora::Speed::Fastest; ++iSpeed)
            emit m_menu.SignalPlaybackMenuTriggered({PlaybackActionType::Fast, {}});
        const time_t tFrom = Advance(1);
        Video::FindSurface(m_window)->installEventFilter(this);
        time_t tTo = 0;
        const double dElapsed = TimeOnce([&] { tTo = Advance(FastSeconds); });
        Require(m_nPaints >= FastSeconds / FastRate, "the time ran on without pictures");
        return (tTo - tFrom) * 1000 / dElapsed;
    }

private:
    time_t GetTime() const
    {
        return static_cast<CBaseCameraPlaybackController*>(m_pPane->GetController())->GetOSDTime();
    }

    time_t Advance(int iSeconds)
    {
        const time_t tGoal = GetTime() + iSeconds;
        WaitFor([&] { return GetTime() >= tGoal; }, "the play time stands still");
        return GetTime();
    }

    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        m_nPaints += pEvent->type() == QEvent::Paint;
        return false;
    }

    const CRecordedDay& m_day;
    Test::CSiteFixture m_site;
    CPlaybackMenuManager m_menu;
    int m_nPaints = 0;
    QWidget m_window;
    CInstantPlaybackDisplayWnd* m_pPane;
};

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const CRecordedDay day;
    CPlayingPane pane(day);
    CReport report;

    pane.Play(day.GetEnd() - SecondsBack);
    const QSize size = pane.GetSurfaceSize();
    pane.Stop();

    // In turns, so that other work on the machine weighs on both alike.
    constexpr std::int64_t Target = (FileSeconds - SecondsBack) * 1000;
    std::vector<double> floors;
    std::vector<double> ours;
    for (int i = 0; i < DefaultRuns; ++i) {
        floors.push_back(TimeOnce([&] {
            const std::optional<std::int64_t> time =
                DecodeFirstPicture(day.GetClip().toStdString(), size, Target, AllCores);
            Require(time && *time - Target < FrameMillis, "FFmpeg did not reach the picture");
        }));
        ours.push_back(TimeOnce([&] { pane.Play(day.GetEnd() - SecondsBack); }));
        pane.Stop();
    }
    report.Ratio("request to first picture, 30 s back, in a folder of 1,440 one-minute files",
                 Percentile(ours, Median),
                 "FFmpeg's libraries in this process: exact seek to that frame in the one right "
                 "file, scaled",
                 Percentile(floors, Median), 3);

    pane.Play(day.GetBegin());
    report.Limit("16x play of 1080p: how far the play time's pace is from 16x the clock's",
                 std::abs(pane.MeasureFastRate() / FastRate - 1) * 100, 10, "%");
    return report.GetExitCode();
}
