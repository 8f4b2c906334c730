/*
 * Compares the processor time of a live preview with thermometry rules shown against the same
 * preview without them. A generated clip plays through the one camera of a fixture site, and a
 * single controller keeps that preview running while each round takes a span without the rules,
 * switches them on, takes another and switches them off again. The medians of both series go to
 * the report, once it is certain that the rules arrived.
 */
#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"
#include "OvraPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "OvraPlayWindow/controller/Thermometry/ThermometricData.h"
#include "support/Measure.h"
#include "support/Report.h"
#include "support/SiteFixture.h"
#include "support/Video.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

constexpr QSize FullHd(1920, 1080);
constexpr int RuleCount = Sonavi::ThermometryBlock::MaxRules;
/// As long as the clip, so that every span decodes the same pictures.
constexpr int SpanSeconds = 2;
constexpr int Rounds = Bench::DefaultRuns;

struct CameraLookup : CLiveViewControllerPlugin
{
    explicit CameraLookup(Test::CSiteFixture& fixture) : site(fixture) {}
    ovraclient::ICamera* GetCameraByID(ID id) override { return site.Groups()->GetCamera(id); }

    // Borrowed, so the fixture has to outlive the lookup.
    Test::CSiteFixture& site;
};

double CpuTimeOfSpan()
{
    // The wait runs an event loop instead of sleeping, so that work the preview does on this
    // thread counts along with that of its other threads.
    return Bench::CpuTimeOf([] {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(SpanSeconds), &loop, &QEventLoop::quit);
        loop.exec();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    const QTemporaryDir folder;
    const QString strClip = folder.filePath("clip.mp4");
    Bench::Require(Test::Video::MakeClip(strClip, {SpanSeconds, 0, FullHd, true}), "the clip");
    Test::CSiteFixture site(Test::Video::SiteWithCamera(
        {{"source", strClip}, {"thermal", true}, {"streamRules", RuleCount}}));

    QWidget window;
    QLabel label(&window);
    window.resize(FullHd);
    label.resize(FullHd);
    label.setUpdatesEnabled(false);
    window.show();

    // Holds the size of the latest map, not a sum over the rounds.
    int iRulesSeen = 0;
    CThermometricData data;
    data.SetVideoSize(FullHd.width(), FullHd.height());
    QObject::connect(&data, &CThermometricData::SignalRealRect,
                     [&](const QMap<int, QPolygon>& mapRects) { iRulesSeen = mapRects.size(); });

    // Declared before the controller, which is therefore destroyed first, while the lookup, the
    // data and the widgets that it was given still exist.
    CameraLookup lookup(site);
    CLiveViewController controller(&window, &label, nullptr, &lookup);
    const auto hasPicture = [&] { return Test::Video::HasPicture(Test::Video::Grab(window)); };
    // Waiting for a picture keeps the opening of the stream out of the first span.
    Bench::Require(controller.StartPreview(1, ovraclient::Stream::Main)
                       && QTest::qWaitFor(hasPicture, Test::Video::Patience),
                   "the preview");

    std::vector<double> vcPlain, vcWithRules;
    // Taking the two kinds in turn spreads a slow drift of the machine over both series.
    for (int i = 0; i < Rounds; ++i) {
        vcPlain.push_back(CpuTimeOfSpan());
        Bench::Require(controller.OpenShowRegion() && controller.RegisterThermometricDataFun(&data),
                       "showing the rules");
        vcWithRules.push_back(CpuTimeOfSpan());
        // Both steps are undone, or the next round's plain span would run with the rules.
        controller.UnregisterThermometricDataFun();
        controller.GetPreview()->CloseShowRegion();
    }
    // Without this check, a run in which no rules came through would pass with a ratio near 1.
    Bench::Require(iRulesSeen == RuleCount, "the rules");

    Bench::CReport report;
    report.Ratio("CPU of 2 s of live 1080p with 21 thermometry rules",
                 Bench::Percentile(vcWithRules, 0.5), "the same without them",
                 Bench::Percentile(vcPlain, 0.5), 1.2);
    return report.GetExitCode();
}
