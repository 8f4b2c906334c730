#include "resources/Resources.h"
#include "support/LargeSite.h"
#include "support/Measure.h"
#include "support/Report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <chrono>
#include <iostream>

#include <malloc.h>

using namespace Bench;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Runs = 3;
constexpr double KiBPerMiB = 1024;
constexpr auto Patience = 5min;
constexpr auto PollInterval = 50ms;
/// How long the host must spend (almost) no processor time to count as settled.
constexpr auto QuietSpan = 500ms;
constexpr double QuietCpuMs = 20;

/// False when the condition did not come true in time. Events are handled meanwhile, so that a
/// process that ends is seen to.
bool WaitFor(const std::function<bool()>& condition)
{
    const Clock::time_point deadline = Clock::now() + Patience;
    while (QCoreApplication::processEvents(), !condition()) {
        if (Clock::now() >= deadline)
            return false;
        QThread::msleep(PollInterval.count());
    }
    return true;
}

/// Until the process has spent next to no processor time for a while: its page has been built and
/// painted, and whatever it started with has ended.
bool WaitUntilSettled(int iPid)
{
    Clock::time_point quietSince = Clock::now();
    double dCpuMs = CpuTimeOfProcess(iPid);
    return WaitFor([&] {
        const double dNow = CpuTimeOfProcess(iPid);
        if (dNow - dCpuMs > QuietCpuMs) {
            dCpuMs = dNow;
            quietSince = Clock::now();
        }
        return Clock::now() - quietSince >= QuietSpan;
    });
}

/// The real host program's resident memory, read from outside, once its window has been saved by a
/// script command, which runs only after the window with the page is up, and it has settled.
double MeasureHost(const QString& strSiteFile, const QString& strFolder)
{
    Require(QDir().mkpath(strFolder), "the host's folder was not made");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess host;
    host.setProcessEnvironment(environment);
    host.setStandardOutputFile(QProcess::nullDevice());
    // Shown only when something failed: the offscreen platform warns of what it cannot do.
    const QString strErrors = strFolder + "/errors.txt";
    host.setStandardErrorFile(strErrors);
    const auto require = [&](bool bCondition, const char* szWhat) {
        if (bCondition)
            return;
        host.kill();
        host.waitForFinished();
        QFile errors(strErrors);
        if (errors.open(QIODevice::ReadOnly))
            std::cerr << errors.readAll().toStdString();
        Require(false, szWhat);
    };
    host.start(QCoreApplication::applicationDirPath() + "/cartolane-host",
               {"--site", strSiteFile, "--data", strFolder + "/data", "--commands", "-"});
    require(host.waitForStarted(), "the host did not start");

    const QString strShot = strFolder + "/window.png";
    host.write("screenshot \"" + strShot.toUtf8() + "\"\n");
    require(host.waitForBytesWritten(), "the host took no commands");
    require(WaitFor([&] { return QFile::exists(strShot) || host.state() != QProcess::Running; }),
            "the host did not show its window");
    require(host.state() == QProcess::Running, "the host ended before its window was up");
    const int iPid = static_cast<int>(host.processId());
    require(WaitUntilSettled(iPid), "the host did not settle");
    const double dMiB = ResidentMiB(iPid);
    require(dMiB > 0, "the host ended before it was measured");

    require(!QImage(strShot).isNull(), "the host's window was not saved");
    host.write("quit\n");
    require(host.waitForFinished(static_cast<int>(Patience / 1ms)) && host.exitCode() == 0,
            "the host did not end");
    return dMiB;
}

/// Each run on a new data folder.
std::vector<double> MeasureHostRuns(const SiteShape& shape)
{
    const QTemporaryDir folder;
    const QString strSiteFile = WriteSite(folder.path(), shape);
    std::vector<double> samples;
    for (int iRun = 0; iRun < Runs; ++iRun)
        samples.push_back(MeasureHost(strSiteFile, folder.filePath(QString::number(iRun))));
    return samples;
}

/// What the bare tree adds to this process's resident memory. Memory that an earlier run freed is
/// handed back first, so that it cannot hide the growth.
double MeasureBareTree(const SiteShape& shape)
{
    malloc_trim(0);
    const double dBefore = ResidentMiB();
    const std::unique_ptr<QTreeView> pView = ShowBareTree(shape);
    return ResidentMiB() - dBefore;
}

/// The median of the runs, in KiB for each element; the runs go to standard error.
double PerElement(const char* szWhat, std::vector<double> samplesMiB, double dBaseMiB,
                  int nElements)
{
    std::cerr << szWhat << " (KiB):";
    for (double& dSample : samplesMiB) {
        dSample = (dSample - dBaseMiB) * KiBPerMiB / nElements;
        std::cerr << ' ' << dSample;
    }
    std::cerr << std::endl;
    return Percentile(samplesMiB, 0.5);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Resources::ApplySkin(application);

    // Ahead of everything else, so that this process's heap is still small and in one piece. A
    // small tree first pays for what the first rows load once: the style, the font, the icons.
    MeasureBareTree({10, 2});
    const double dBareEmpty = MeasureBareTree({0, 0});
    std::vector<double> bareGroups;
    std::vector<double> bareCameras;
    for (int iRun = 0; iRun < Runs; ++iRun) {
        bareGroups.push_back(MeasureBareTree({20000, 2}));
        bareCameras.push_back(MeasureBareTree({1, 40000}));
    }
    const double dFloorPerGroup =
        PerElement("bare tree, per group of 2 cameras", bareGroups, dBareEmpty, 20000);
    const double dFloorPerCamera =
        PerElement("bare tree, per camera of 40,000 in a group", bareCameras, dBareEmpty, 40000);

    const double dEmpty = Percentile(MeasureHostRuns({0, 0}), 0.5);
    const double dPerGroup =
        PerElement("host, per group of 2 cameras", MeasureHostRuns({20000, 2}), dEmpty, 20000);
    const double dPerCamera = PerElement("host, per camera of 40,000 in a group",
                                         MeasureHostRuns({1, 40000}), dEmpty, 40000);

    CReport report;
    const std::string strFloor = "a bare QStandardItemModel of the same rows in a QTreeView, one "
                                 "icon a kind, ";
    report.Ratio("memory per group of 2 cameras, 20,000 groups", dPerGroup, strFloor + "per group",
                 dFloorPerGroup, 10, "KiB");
    report.Ratio("memory per camera, 40,000 in one group", dPerCamera, strFloor + "per camera row",
                 dFloorPerCamera, 10, "KiB");
    return report.GetExitCode();
}
