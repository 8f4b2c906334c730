#include "Cartolane/ui/preview/EMapPreviewMgr.h"
#include "Cartolane/ui/preview/EmapPreviewDlg.h"
#include "resources/Resources.h"
#include "support/FfmpegFloor.h"
#include "support/MapPageFixture.h"
#include "support/Measure.h"
#include "support/Report.h"
#include "support/Video.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>

#include <iostream>

using namespace Bench;
using namespace Cartolane;
using namespace std::chrono_literals;
namespace Video = Test::Video;

namespace {

constexpr QSize FullHd(1920, 1080);
constexpr int FrameRate = 25;
constexpr int ClipSeconds = 10;
constexpr int Previews = CEMapPreviewMgr::MaxDialogs;
constexpr double Median = 0.5;
/// As many as our live decoder has, so that both pay alike for the decoder's threads: one thread
/// would reach the first picture sooner, and more would be slower still.
constexpr int FloorThreads = 2;

void RunEventsFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void RunFfmpeg(const QStringList& listArguments)
{
    Require(QProcess::execute("ffmpeg", QStringList{"-v", "error", "-nostdin"} + listArguments)
                == 0,
            "ffmpeg failed");
}

/// The offscreen platform complains about each window that is raised.
void PrintUnlessOffscreenComplaint(QtMsgType, const QMessageLogContext&, const QString& strText)
{
    if (!strText.startsWith("This plugin does not support"))
        std::cerr << qPrintable(strText) << std::endl;
}

QString CameraName(int iID)
{
    return QString("Camera %1").arg(iID);
}

QByteArray MakeSite(const QString& strClip)
{
    QJsonArray cameras;
    QJsonArray members;
    for (int iID = 1; iID <= Previews; ++iID) {
        cameras.append(QJsonObject{
            {"id", iID}, {"name", CameraName(iID)}, {"device", 1}, {"source", strClip}});
        members.append(iID);
    }
    const QJsonArray devices{QJsonObject{{"id", 1}, {"name", "Recorder"}}};
    const QJsonArray groups{QJsonObject{{"id", 1}, {"name", "Group"}, {"cameras", members}}};
    return QJsonDocument({{"devices", devices}, {"cameras", cameras}, {"groups", groups}}).toJson();
}

/// Counts how often the video of any dialog is painted.
class CPaintCounter : public QObject
{
public:
    CPaintCounter() { qApp->installEventFilter(this); }

    int Take() { return std::exchange(m_nPaints, 0); }

private:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        m_nPaints += pEvent->type() == QEvent::Paint && pWatched->objectName() == "VideoSurface";
        return false;
    }

    int m_nPaints = 0;
};

/// The map page with a hotspot for each of four cameras, which all play one clip.
class CPreviewSite : public Test::CMapPageFixture
{
public:
    explicit CPreviewSite(const QString& strClip) : CMapPageFixture(MakeSite(strClip))
    {
        AddEmap(1, "Floor", Picture("map/floor.bmp").toStdString());
        for (int iID = 1; iID <= Previews; ++iID)
            AddHotspot(1, HotSpotKind::Camera, iID, {CameraName(iID).toStdString(), iID * 120, 50});
        Open();
    }

    QList<CEmapPreviewDlg*> Dialogs() const
    {
        QList<CEmapPreviewDlg*> listDialogs;
        for (QWidget* pWindow : QApplication::topLevelWidgets()) {
            if (auto* pDialog = qobject_cast<CEmapPreviewDlg*>(pWindow);
                pDialog && pDialog->isVisible())
                listDialogs << pDialog;
        }
        return listDialogs;
    }

    /// Double-clicks so many hotspots, and returns once each dialog has painted a picture.
    void OpenPreviews(int nCount)
    {
        CPaintCounter paints;
        for (int iID = 1; iID <= nCount; ++iID)
            DoubleClickItem(CameraName(iID));
        const QList<CEmapPreviewDlg*> listDialogs = Dialogs();
        Require(listDialogs.size() == nCount, "a double-click opened no dialog");

        const auto hasPicture = [](QWidget* pDialog) {
            return Video::HasPicture(Video::Grab(*pDialog));
        };
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(Video::Patience);
        while (paints.Take() == 0
               || !std::all_of(listDialogs.begin(), listDialogs.end(), hasPicture)) {
            Require(patience.isActive(), "a preview shows no picture");
            // Grabbing has painted too.
            paints.Take();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    void ClosePreviews()
    {
        for (CEmapPreviewDlg* pDialog : Dialogs())
            pDialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

struct Usage
{
    int nThreads;
    int nFiles;
    double dMiB;
};

Usage ReadSettledUsage()
{
    // Ends Qt's idle helper threads, whose coming and going could hide a leak.
    QThreadPool::globalInstance()->waitForDone();
    // A closed stream winds up in the background.
    RunEventsFor(2s);
    return {CountThreads(), CountOpenFiles(), ResidentMiB()};
}

void MeasureReopening(CReport& report, CPreviewSite& site)
{
    constexpr int First = 20;
    constexpr int All = 200;
    const auto openAndClose = [&](int nCount) {
        for (int i = 0; i < nCount; i += Previews) {
            site.OpenPreviews(Previews);
            site.ClosePreviews();
        }
        return ReadSettledUsage();
    };
    const Usage first = openAndClose(First);
    const Usage last = openAndClose(All - First);

    const std::string strJob = "200 previews opened and closed: ";
    const std::string strFloor = "after the first 20";
    report.Ratio(strJob + "threads", last.nThreads, strFloor, first.nThreads, 1, "threads");
    report.Ratio(strJob + "open files", last.nFiles, strFloor, first.nFiles, 1, "files");
    report.Ratio(strJob + "memory", last.dMiB, strFloor, first.dMiB, 1.05, "MiB");
}

void MeasureFirstPicture(CReport& report, CPreviewSite& site, const QString& strClip)
{
    site.OpenPreviews(1);
    const QWidget& surface = *Video::FindSurface(*site.Dialogs().first());
    const QSize size = surface.size() * surface.devicePixelRatioF();
    site.ClosePreviews();

    // In turns, so that other work on the machine weighs on both alike; neither runs beside a
    // playing preview.
    std::vector<double> ours;
    std::vector<double> floors;
    for (int i = 0; i < DefaultRuns; ++i) {
        // On a new page each time, so that the dialog has to be made as well.
        site.Open();
        ours.push_back(TimeOnce([&] { site.OpenPreviews(1); }));
        site.ClosePreviews();
        floors.push_back(TimeOnce([&] {
            Require(DecodeFirstPicture(strClip.toStdString(), size, std::nullopt, FloorThreads)
                        .has_value(),
                    "FFmpeg decoded no picture");
        }));
    }
    report.Ratio("double-click to first picture, 1080p", Percentile(ours, Median),
                 "FFmpeg's libraries in this process: open, decode and scale the first frame",
                 Percentile(floors, Median), 3);
}

/// At its cheapest: as fast as it can, with one thread for each stream.
void DecodeAndScaleWithFfmpeg(const QString& strClip, const QSize& size)
{
    const QString strScale =
        QString("scale=%1:%2:flags=bilinear,format=bgra").arg(size.width()).arg(size.height());
    QStringList listInputs{"-filter_threads", "1"};
    QStringList listOutputs;
    for (int i = 0; i < Previews; ++i) {
        listInputs << "-threads"
                   << "1"
                   << "-i" << strClip;
        listOutputs << "-map" << QString::number(i) << "-vf" << strScale << "-f"
                    << "null"
                    << "-";
    }
    RunFfmpeg(listInputs + listOutputs);
}

void MeasureFourPreviews(CReport& report, CPreviewSite& site, const QString& strClip)
{
    site.OpenPreviews(Previews);
    for (CEmapPreviewDlg* pDialog : site.Dialogs())
        pDialog->SetShowMode(CEmapPreviewDlg::FourCif);
    RunEventsFor(1s);
    const QSize size = Video::FindSurface(*site.Dialogs().first())->size();

    // The clip starts over, so its length holds each of its frames once.
    CPaintCounter paints;
    const std::chrono::milliseconds span = std::chrono::seconds(ClipSeconds);
    double dOurs = 0;
    const double dElapsed = TimeOnce([&] { dOurs = CpuTimeOf([&] { RunEventsFor(span); }); });
    // A busy machine may end the span late.
    const double dFramesDue = Previews * ClipSeconds * FrameRate * dElapsed / span.count();
    const double dShown = paints.Take() / dFramesDue;
    site.ClosePreviews();

    report.Ratio("CPU of 10 s of four 1080p previews at 4CIF", dOurs,
                 "ffmpeg decoding and scaling the same four",
                 ChildCpuTimeOf([&] { DecodeAndScaleWithFfmpeg(strClip, size); }), 1.5);
    report.Limit("their frames that were not shown", 100 * (1 - dShown), 1, "%");
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(PrintUnlessOffscreenComplaint);
    QApplication application(argc, argv);
    Resources::ApplySkin(application);
    const QTemporaryDir folder;
    const QString strClip = folder.filePath("clip.mp4");
    Require(Video::MakeClip(strClip, {ClipSeconds, 0, FullHd, true}), "the clip");

    CPreviewSite site(strClip);
    CReport report;
    // First, while no freed memory of larger pictures could hide a leak.
    MeasureReopening(report, site);
    MeasureFirstPicture(report, site, strClip);
    MeasureFourPreviews(report, site, strClip);
    return report.GetExitCode();
}
