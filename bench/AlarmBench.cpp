/*
 * Builds a site of linked maps, sends alarms to every hotspot of the last one, and measures two
 * things: whether a storm loses alarms or lets memory grow, and how much an alarm's cost rises
 * with the number of maps. The events are made once in the constructor, so making them is not part
 * of the timed job. Both measurements write to one report, which also gives the exit code.
 */
#include "support/AlarmPageFixture.h"
#include "support/Measure.h"
#include "support/Report.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Bench;
using namespace Cartolane;
using Test::CAlarmPageFixture;

namespace {

constexpr int Runs = 21;
constexpr int AlarmsPerRun = 1000;

/// A group for each map, with cameras of its own.
QByteArray MakeSite(int nMaps, int nCamerasPerMap)
{
    QJsonArray cameras;
    QJsonArray groups;
    for (int iGroup = 1; iGroup <= nMaps; ++iGroup) {
        QJsonArray members;
        for (int i = 0; i < nCamerasPerMap; ++i) {
            // The IDs run on over all groups: with 100 cameras each, the second group has 101 to
            // 200. The hotspots below rely on this numbering.
            const int iID = cameras.size() + 1;
            cameras.append(QJsonObject{{"id", iID}, {"name", "Camera"}, {"device", 1}});
            members.append(iID);
        }
        groups.append(QJsonObject{{"id", iGroup}, {"name", "Group"}, {"cameras", members}});
    }
    const QJsonArray devices{QJsonObject{{"id", 1}, {"name", "Recorder"}}};
    return QJsonDocument({{"devices", devices}, {"cameras", cameras}, {"groups", groups}}).toJson();
}

/// A site whose maps each lead to the next. The last is on show, and alarms come from its cameras.
class CAlarmingSite
{
public:
    CAlarmingSite(int nMaps, int nHotspotsPerMap) : m_site(MakeSite(nMaps, nHotspotsPerMap))
    {
        for (int iEmapID = 1, iID = 1; iEmapID <= nMaps; ++iEmapID) {
            m_site.AddPlan(iEmapID);
            if (iEmapID > 1)
                m_site.AddHotZone(iEmapID - 1, iEmapID);
            for (int i = 0; i < nHotspotsPerMap; ++i, ++iID)
                m_site.AddHotspot(iEmapID, HotSpotKind::Camera, iID,
                                  {{}, i % 40 * 15, i / 40 * 20});
        }
        m_site.Open();
        m_site.ShowGroup(nMaps - 1);

        const auto& motion = *Host::FindDefaultAlarmType(HotSpotKind::Camera, false);
        // The cameras of the last map: 9901 to 10000 for 100 maps of 100.
        for (int iID = (nMaps - 1) * nHotspotsPerMap + 1; iID <= nMaps * nHotspotsPerMap; ++iID) {
            Source source{m_site.Item(iID), {}, {}};
            Require(source.pItem, "a hotspot is not on show");
            const auto& camera = *m_site.Groups()->Find(HotSpotKind::Camera, iID);
            source.begin =
                m_site.Site().Alarms().MakeEvent(camera, motion, Host::AlarmPhase::Begin);
            source.end = source.begin;
            // The end differs from its begin in this flag alone, so both concern the same camera
            // and alarm type.
            source.end.bStart = false;
            m_sources.push_back(source);
        }
    }

    /// Begins or ends an alarm on every shown hotspot; answers how many did not follow.
    int SendToAll(bool bBegin)
    {
        int nWrong = 0;
        for (const Source& source : m_sources) {
            m_site.Site().Alarms().Send(bBegin ? source.begin : source.end);
            // Read right after Send, with no event loop between, so a hotspot that follows later
            // counts as wrong.
            nWrong += source.pItem->IsBlinking() != bBegin;
        }
        return nWrong;
    }

private:
    struct Source
    {
        CHotspotNode* pItem;
        Host::AlarmEvent begin;
        Host::AlarmEvent end;
    };

    CAlarmPageFixture m_site;
    std::vector<Source> m_sources;
};

/// In microseconds.
double TimeBeginAndEnd(int nMaps)
{
    // Has to divide AlarmsPerRun: 1000 / 100 gives 10 rounds. Both site sizes show equally many
    // hotspots, so that just the number of maps behind them differs.
    constexpr int HotspotsPerMap = 100;
    CAlarmingSite site(nMaps, HotspotsPerMap);
    const auto job = [&] {
        for (int i = 0; i < AlarmsPerRun / HotspotsPerMap; ++i)
            Require(site.SendToAll(true) + site.SendToAll(false) == 0, "an alarm was not shown");
    };
    // Milliseconds times 1000 are microseconds, shared among the alarms of a run: 2 ms for 1,000
    // alarms is 2 us each.
    return BestOf(Runs, job, [] { QCoreApplication::processEvents(); }) * 1000 / AlarmsPerRun;
}

void MeasureStorm(CReport& report)
{
    constexpr int Hotspots = 1000;
    constexpr int AlarmsPerHalf = 10000;
    CAlarmingSite site(1, Hotspots);

    int nWrong = 0;
    const auto runHalf = [&] {
        for (int i = 0; i < AlarmsPerHalf / Hotspots; ++i) {
            for (const bool bBegin : {true, false}) {
                nWrong += site.SendToAll(bBegin);
                QCoreApplication::processEvents();
            }
        }
        return ResidentMiB();
    };
    // Memory that is taken once and kept is already in this reading, so growth in the second half
    // points to something kept for each alarm.
    const double dFirst = runHalf();
    const double dLast = runHalf();
    report.Limit("20,000 alarms over 1,000 shown hotspots: lost or left blinking", nWrong, 0,
                 "alarms");
    report.Ratio("memory after the last 10,000 of them", dLast, "after the first 10,000", dFirst,
                 1.05, "MiB");
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    CReport report;
    // First, while no freed memory of a larger site could hide a leak.
    MeasureStorm(report);
    const double dFloor = TimeBeginAndEnd(1);
    report.Ratio("one alarm's begin and end, 10,000 hotspots on 100 maps", TimeBeginAndEnd(100),
                 "the same with 100 hotspots", dFloor, 3, "us");
    return report.GetExitCode();
}
