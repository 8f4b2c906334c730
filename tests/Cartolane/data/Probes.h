/*
 * Lets the map data tests compare the database file with what the facade reports, and records
 * change notices as text. Both readings yield one line per row, its values joined by '|', and are
 * sorted, so that neither load order nor storage order matters to a comparison. The notice
 * recorder attaches itself on construction, collects while the test works and hands over its lines
 * on request.
 */
#pragma once

#include "support/DatabaseFile.h"
#include "support/MapDataFixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(Cartolane::HotSpotKind)

namespace Test {

using Facade = Cartolane::CEmapMgrInterface;
using Kind = Cartolane::HotSpotKind;

template <class... Values>
QString Row(const Values&... values)
{
    // Goes through QVariant, which turns a bool into "true" or "false". Callers cast flags to int
    // to match the 0 and 1 of the file, so Row("map", 3, int(true)) gives "map|3|1".
    return QStringList{QVariant(values).toString()...}.join('|');
}

/// Every row of the three tables, sorted.
inline QStringList FileRows()
{
    // `printf('%g')` writes a scale of 1.0 as "1", the way QVariant does in `Row`. The other two
    // queries take `*`, so the column order of those tables must agree with the value order in
    // `MemoryRows`.
    QStringList rows =
        QueryFile("SELECT 'map', ID, Name, GroupID, MapFilePath, ViewXPos, ViewYPos, "
                  "IsLockScale, printf('%g', Scale), ParentEmapID FROM Emap")
        + QueryFile("SELECT 'spot', * FROM HotSpot") + QueryFile("SELECT 'zone', * FROM HotZone");
    rows.sort();
    return rows;
}

/// What the facade tells of everything in memory, in the form of `FileRows`.
inline QStringList MemoryRows()
{
    QStringList rows;
    Cartolane::CEmapMgr::List vcEmaps;
    CMapDataFixture::Maps().GetAllEmaps(vcEmaps);
    for (const auto& pEmap : vcEmaps) {
        const int iID = pEmap->GetID();
        Cartolane::EmapBriefInfo map;
        QList<Cartolane::EmapHotspotInfo> spots;
        QList<Cartolane::EmapHotzoneInfo> zones;
        Facade::GetEmapInfo(iID, &map);
        Facade::GetEmapHotspotList(iID, spots);
        Facade::GetEmapHotzoneList(iID, zones);
        rows << Row("map", iID, map.Name.c_str(), pEmap->GetGroupID(), map.MapFilePath.c_str(),
                    map.ViewXPos, map.ViewYPos, int(map.IsLockScale), map.Scale, map.ParentEmapID);
        for (const auto& spot : spots) {
            rows << Row("spot", spot.ID, spot.Name.c_str(), iID, spot.EntityID, spot.XPos,
                        spot.YPos, spot.Color, spot.PicIndex, int(spot.Type));
        }
        // The map's id comes next to last here but third after the tag for spots, following the
        // tables.
        for (const auto& zone : zones) {
            rows << Row("zone", zone.ID, zone.Name.c_str(), zone.XPos, zone.YPos, zone.Color,
                        zone.PicIndex, iID, zone.AssociatedEMapID);
        }
    }
    rows.sort();
    return rows;
}

/// Writes down the notices of the manager ("all|state|map") and of the maps that exist when it is
/// made ("map|state|text|element|extra").
class CNotices : public Cartolane::CEmapObserver, public Cartolane::CEmapMgrObserver
{
public:
    CNotices()
    {
        // Lets earlier changes be reported first, so that the test does not hear of its own setup.
        CMapDataFixture::WaitForNotices();
        CMapDataFixture::Maps().RegisterObserver(this);
        // Kept as a member so that the destructor detaches from the same maps.
        CMapDataFixture::Maps().GetAllEmaps(m_vcEmaps);
        for (const auto& pEmap : m_vcEmaps)
            pEmap->RegisterObserver(this);
    }

    ~CNotices()
    {
        CMapDataFixture::Maps().AsyncUnregisterObserver(this);
        for (const auto& pEmap : m_vcEmaps)
            pEmap->AsyncUnregisterObserver(this);
    }

    /// Those since the last call, separated by spaces.
    QString Take()
    {
        // Notices may arrive later than the change that causes them, so this waits before it
        // empties the list. A second call with no change in between returns an empty string.
        CMapDataFixture::WaitForNotices();
        return std::exchange(m_notices, {}).join(' ');
    }

private:
    void OnEmapStateChanged(const Cartolane::EmapStateParam& param) override
    {
        m_notices << Row(param.emapId, int(param.state), param.name.c_str(), param.elementId,
                         param.extra);
    }

    void OnEmapMgrStateChanged(const Cartolane::EmapMgrStateParam& param) override
    {
        m_notices << Row("all", int(param.state), param.id);
    }

    Cartolane::CEmapMgr::List m_vcEmaps;
    QStringList m_notices;
};

} // namespace Test
