#include "host/app/Application.h"
#include "resources/Resources.h"
#include "support/LargeSite.h"
#include "support/Measure.h"
#include "support/Report.h"
#include "support/SiteFixture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeView>

using namespace Bench;

namespace {

constexpr int Runs = 5;
/// What 2,000 elements add to an empty site's start is a few milliseconds, as little as one start
/// varies: many starts make it out.
constexpr int SmallRuns = 15;
/// The large sites take long enough that a few runs smooth them; the first ones warm the heap.
constexpr int LargeRuns = 6;

/// From reading the site file until the window with the plug-in's page has been painted, each run
/// on a new data folder.
double TimeStart(const SiteShape& shape, int nRuns)
{
    const QTemporaryDir folder;
    Host::Options options;
    options.strSiteFile = WriteSite(folder.path(), shape);
    int iRun = 0;
    std::unique_ptr<Host::CApplication> pHost;
    const double dBest = BestOf(
        nRuns,
        [&] {
            pHost = std::make_unique<Host::CApplication>(options);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        },
        [&] {
            pHost.reset();
            options.strDataDir = folder.filePath(QString("data%1").arg(++iRun));
        });
    Require(pHost->GetPageWidget() && pHost->GetPageWidget()->isVisible(), "the page is not shown");
    Require(pHost->GetPageWidget()->findChild<QTreeView*>("m_pGroupsTree")->model()->rowCount()
                == shape.nGroups,
            "the tree does not show every group");
    return dBest;
}

/// Building the bare model of the same rows and painting it in a tree of its own.
double TimeBareTree(const SiteShape& shape, int nRuns)
{
    std::unique_ptr<QTreeView> pView;
    return BestOf(
        nRuns, [&] { pView = ShowBareTree(shape); }, [&] { pView.reset(); });
}

} // namespace

int main(int argc, char* argv[])
{
    Test::SetSiteSecrets();
    QApplication application(argc, argv);
    Resources::ApplySkin(application);

    CReport report;
    // Ahead of the host, which leaves the process's heap larger and scattered.
    const double dBareEmpty = TimeBareTree({0, 0}, Runs);
    const double dBarePerGroup = (TimeBareTree({20000, 2}, Runs) - dBareEmpty) / 20000;

    // What each element adds to the start of an empty site. The empty start is timed right before,
    // since the large sites leave the heap and the caches otherwise than they found them, by more
    // than what 2,000 elements add.
    const auto timeEach = [](const SiteShape& shape, int nElements, int nRuns) {
        const double dEmpty = TimeStart({0, 0}, SmallRuns);
        return (TimeStart(shape, nRuns) - dEmpty) / nElements;
    };
    const double dPerGroup = timeEach({20000, 2}, 20000, LargeRuns);
    report.Ratio("start-up per group of 2 cameras, 20,000 groups", dPerGroup, "per group at 2,000",
                 timeEach({2000, 2}, 2000, SmallRuns), 1.5);
    report.Ratio("start-up per group of 2 cameras, 20,000 groups, against a bare model", dPerGroup,
                 "building and painting one QStandardItemModel of the same rows, one icon a kind",
                 dBarePerGroup, 7);
    report.Ratio("start-up per camera, 40,000 in one group", timeEach({1, 40000}, 40000, LargeRuns),
                 "per camera at 2,000", timeEach({1, 2000}, 2000, SmallRuns), 1.5);
    return report.GetExitCode();
}
