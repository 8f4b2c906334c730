#include "host/app/Application.h"
#include "resources/Resources.h"
#include "support/Measure.h"
#include "support/Report.h"
#include "support/SiteFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTreeView>

using namespace Bench;

namespace {

constexpr int Runs = 5;
/// The large sites take long enough that a few runs smooth them.
constexpr int LargeRuns = 2;

struct Shape
{
    int nGroups;
    int nCamerasPerGroup;
};

QByteArray MakeSite(const Shape& shape)
{
    QJsonArray cameras;
    QJsonArray groups;
    for (int iGroup = 1; iGroup <= shape.nGroups; ++iGroup) {
        QJsonArray members;
        for (int i = 0; i < shape.nCamerasPerGroup; ++i) {
            const int iID = cameras.size() + 1;
            cameras.append(
                QJsonObject{{"id", iID}, {"name", QString("Camera %1").arg(iID)}, {"device", 1}});
            members.append(iID);
        }
        groups.append(QJsonObject{
            {"id", iGroup}, {"name", QString("Group %1").arg(iGroup)}, {"cameras", members}});
    }
    const QJsonArray devices{QJsonObject{{"id", 1}, {"name", "Recorder"}}};
    return QJsonDocument({{"devices", devices}, {"cameras", cameras}, {"groups", groups}})
        .toJson(QJsonDocument::Compact);
}

/// From reading the site file until the window with the plug-in's page has been painted, each run
/// on a new data folder.
double TimeStart(const Shape& shape, int nRuns)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("site.json"));
    Require(file.open(QIODevice::WriteOnly) && file.write(MakeSite(shape)) > 0,
            "the site was not written");
    file.close();

    Host::Options options;
    options.strSiteFile = file.fileName();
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

} // namespace

int main(int argc, char* argv[])
{
    Test::SetSiteSecrets();
    QApplication application(argc, argv);
    Resources::ApplySkin(application);

    CReport report;
    const double dEmpty = TimeStart({0, 0}, Runs);
    // What each element adds to the start of an empty site.
    const auto timeEach = [dEmpty](const Shape& shape, int nElements, int nRuns) {
        return (TimeStart(shape, nRuns) - dEmpty) / nElements;
    };
    report.Ratio("start-up per group of 2 cameras, 20,000 groups",
                 timeEach({20000, 2}, 20000, LargeRuns), "per group at 2,000",
                 timeEach({2000, 2}, 2000, Runs), 1.5);
    report.Ratio("start-up per camera, 40,000 in one group", timeEach({1, 40000}, 40000, LargeRuns),
                 "per camera at 2,000", timeEach({1, 2000}, 2000, Runs), 1.5);
    return report.GetExitCode();
}
