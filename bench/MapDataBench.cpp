/*
 * Times the loading and saving of map data and sets each beside bare SQLite calls on the same
 * database. The fixture writes maps and hotspots first; then the map manager and a connection of
 * our own do comparable work in turn. Loading is also compared between two amounts of data, to
 * show how its time grows. Host elements, hotspots and saved positions share one numbering rule,
 * so MakeSite, Fill and MeasureSaving have to change together.
 */
#include "support/DatabaseFile.h"
#include "support/MapDataFixture.h"
#include "support/Measure.h"
#include "support/Report.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

using namespace Bench;
using namespace Cartolane;
using Test::CMapDataFixture;

namespace {

constexpr int Maps = 100;
constexpr int HotspotsPerMap = 100;
constexpr int Positions = 1000;
constexpr int Runs = 21;

using BareConnection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

BareConnection OpenBare()
{
    sqlite3* pDatabase = nullptr;
    Require(sqlite3_open(Test::EmapPath().c_str(), &pDatabase) == SQLITE_OK, "no database");
    return {pDatabase, sqlite3_close};
}

void ExecuteBare(sqlite3* pDatabase, const char* szSql)
{
    Require(sqlite3_exec(pDatabase, szSql, nullptr, nullptr, nullptr) == SQLITE_OK, szSql);
}

/// A group for each map, and `nElements` elements of each kind.
QByteArray MakeSite(int nElements)
{
    // The entry is a copy, which each turn overwrites and appends; the caller's object stays as it
    // was. IDs start at 1 in each list, so an ID names an element only together with its kind.
    const auto numbered = [](int nCount, QJsonObject entry) {
        QJsonArray entries;
        for (int iID = 1; iID <= nCount; ++iID) {
            entry["id"] = iID;
            entry["name"] = QString("Number %1").arg(iID);
            entries.append(entry);
        }
        return entries;
    };
    QJsonObject site{{"devices", numbered(1, {})}, {"groups", numbered(Maps, {})}};
    for (const char* szKey : {"cameras", "inputs", "regions", "doors", "outputs"})
        site[szKey] = numbered(nElements, {{"device", 1}});
    return QJsonDocument(site).toJson();
}

/// Every hotspot has an element of its own, and the kinds take turns.
void Fill(CMapDataFixture& site, int nMaps, int nHotspotsPerMap)
{
    for (int iMap = 0; iMap < nMaps; ++iMap) {
        const int iEmapID = site.AddEmap(iMap + 1);
        // i runs on from map to map. With five kinds, i = 7 gets the third kind and element 7 / 5
        // + 1 = 2. The total has to be a multiple of the number of kinds, or MakeSite would lack
        // the last elements.
        for (int i = iMap * nHotspotsPerMap; i < (iMap + 1) * nHotspotsPerMap; ++i) {
            const int iID = site.AddHotspot(iEmapID, AllHotSpotKinds[i % HotSpotKindCount],
                                            i / HotSpotKindCount + 1, {"Hotspot", i, i});
            Require(iID != NoID, "a hotspot was refused");
        }
    }
}

/// Unloading leaves the host's elements handed out, and they would pile up from run to run.
void Unload(CMapDataFixture& site)
{
    CEmapMgr::List vcEmaps;
    site.Maps().GetAllEmaps(vcEmaps);
    for (const auto& pEmap : vcEmaps) {
        for (const HotSpotKind enumKind : AllHotSpotKinds) {
            for (const auto& pHotSpot : pEmap->HotSpots(enumKind).Snapshot())
                pHotSpot->ReleaseElement();
        }
    }
    site.Stop();
}

double TimeLoad(CMapDataFixture& site)
{
    // Unloading between runs makes each Init load the maps anew.
    return BestOf(
        Runs, [&] { Require(site.Maps().Init(), "no maps"); }, [&] { Unload(site); });
}

void ReadBare()
{
    const BareConnection pDatabase = OpenBare();
    for (const char* szQuery :
         {"SELECT * FROM Emap", "SELECT * FROM HotSpot", "SELECT * FROM HotZone"}) {
        sqlite3_stmt* pRows = nullptr;
        sqlite3_prepare_v2(pDatabase.get(), szQuery, -1, &pRows, nullptr);
        const int nColumns = sqlite3_column_count(pRows);
        while (sqlite3_step(pRows) == SQLITE_ROW) {
            constexpr int NameColumn = 1;
            for (int i = 0; i < nColumns; ++i) {
                if (i == NameColumn)
                    sqlite3_column_text(pRows, i);
                else
                    sqlite3_column_int(pRows, i);
            }
        }
        // sqlite3_close refuses while a statement is still open, so this comes before the
        // connection goes.
        sqlite3_finalize(pRows);
    }
}

void MeasureLoading(CReport& report)
{
    const QByteArray json = MakeSite(Maps * HotspotsPerMap / HotSpotKindCount);
    std::optional<CMapDataFixture> site(json);
    Fill(*site, Maps / 10, HotspotsPerMap);
    const double dTenth = TimeLoad(*site);

    // emplace destroys the first fixture before it makes the second, so the two never exist side
    // by side.
    site.emplace(json);
    Fill(*site, Maps, HotspotsPerMap);
    const double dOurs = TimeLoad(*site);
    site->Stop();
    report.Ratio("load 100 maps with 10,000 hotspots", dOurs, "the same rows with bare SQLite",
                 BestOf(Runs, ReadBare), 5);
    // Ten times the data costs about ten times as much if the time grows evenly; 15 leaves some
    // room, while quadratic growth would give 100.
    report.Ratio("the same load", dOurs, "our load of a tenth of the data", dTenth, 15);
}

void MeasureSaving(CReport& report)
{
    CMapDataFixture site(MakeSite(Positions / HotSpotKindCount));
    Fill(site, 1, Positions);

    // Goes up with each run, ours and the bare ones, so that every X position differs from the one
    // stored before.
    int iShift = 0;
    const double dOurs = BestOf(Runs, [&] {
        ++iShift;
        EmapPositions positions;
        // The same turns as in Fill, so hotspot i + 1 goes into the list of its own kind.
        for (int i = 0; i < Positions; ++i)
            positions.hotSpots[i % HotSpotKindCount].push_back({i + 1, i + iShift, i});
        Require(CEmapMgrInterface::WriteAllElementPosToDB(1, positions), "nothing was saved");
    });

    const BareConnection pDatabase = OpenBare();
    // Holds for this connection alone and cannot change inside a transaction, so it is set before
    // BEGIN.
    ExecuteBare(pDatabase.get(), "PRAGMA synchronous = NORMAL");
    const double dFloor = BestOf(Runs, [&] {
        ++iShift;
        ExecuteBare(pDatabase.get(), "BEGIN");
        for (int i = 0; i < Positions; ++i) {
            constexpr int Kinds = HotSpotKindCount;
            char szSql[256];
            std::snprintf(
                szSql, sizeof szSql,
                "UPDATE HotSpot SET Name = 'Hotspot', LocationEmapID = 1, EntityID = %d, "
                "XPos = %d, YPos = %d, Color = -1, PicIndex = 0, Type = %d WHERE (ID = %d);",
                i / Kinds + 1, i + iShift, i, i % Kinds, i + 1);
            ExecuteBare(pDatabase.get(), szSql);
        }
        ExecuteBare(pDatabase.get(), "COMMIT");
    });
    report.Ratio("save 1,000 changed positions", dOurs,
                 "the same statements in one bare transaction", dFloor, 3);
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    CReport report;
    MeasureLoading(report);
    MeasureSaving(report);
    return report.GetExitCode();
}
