/*
 * Turns records into SQL statements and rows back into records for three tables. Writes go through
 * `Compose`, which puts each value into a text pattern by way of the `ToSql` overloads, and then
 * to `ExecuteSql`. Reads go through `Select`, which binds its values to `?` and builds each record
 * with a reader function, or through `SelectMax`, from whose answer callers derive the next id.
 * The readers take columns by number from `SELECT *`, so they depend on the column order of the
 * tables.
 */
#include "Cartolane/data/EmapTables.h"

#include "Cartolane/data/EmapDatabase.h"
#include "Strativa/PublicClientController.h"
#include "Tablyx/SQLite3Conn.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace Cartolane {

namespace {

using Row = Tablyx::CSQLite3Recordset;

// Finer scales are rounded when written: 0.1234567 is stored as 0.123457, and anything below
// 0.0000005 as zero.
constexpr int ScaleDecimals = 6;

// A bool promotes to int and so lands in this overload, written as 0 or 1.
std::string ToSql(int iValue)
{
    return std::to_string(iValue);
}

// The number written here must equal the `static_cast<int>` of the kind that
// `SelectHotSpotsByEmapAndType` compares with, or the row would not be found again.
std::string ToSql(HotSpotKind enumKind)
{
    return std::to_string(IndexOf(enumKind));
}

/// With a point, whatever the locale.
std::string ToSql(double dValue)
{
    return QByteArray::number(dValue, 'f', ScaleDecimals).toStdString();
}

// Escapes only what goes between the quotes; the quotes themselves stand in the pattern, so a text
// placeholder must be written '%s'.
std::string ToSql(const std::string& strText)
{
    return Tablyx::EscapeText(strText);
}

/// Fills each "%d", "%f" or "%s" of the pattern with the next value.
template <class... Values>
std::string Compose(std::string_view strPattern, const Values&... values)
{
    // The letter after the percent sign is never looked at: the C++ type of the value picks its
    // `ToSql`. Values must match the placeholders in number and order.
    constexpr size_t PlaceholderLength = 2;
    std::string strSql;
    for (const std::string& strValue : {ToSql(values)...}) {
        // Only the unread rest of the pattern is searched, so a percent sign inside a value is not
        // taken for a placeholder. With "(ID = %d);" and 7, "(ID = " and "7" are appended and ");"
        // is left for the end.
        const size_t nAt = strPattern.find('%');
        strSql.append(strPattern.substr(0, nAt)).append(strValue);
        strPattern.remove_prefix(nAt + PlaceholderLength);
    }
    strSql.append(strPattern);
    return strSql;
}

std::optional<int> SelectMax(const std::string& strSql)
{
    // Read as a double so that an id beyond the int range keeps its size: 5000000000 arrives as
    // such and is refused below.
    double dMax = 0;
    if (!ExecuteQuery(strSql, {}, [&](const Row& row) { dMax = row.GetDouble(0); }))
        return std::nullopt;
    // 2147483647 is refused as well, since adding 1 would overflow; 2147483646 still leaves one
    // id.
    if (dMax >= std::numeric_limits<int>::max()) {
        LogDataError("No id is left: " + strSql);
        return std::nullopt;
    }
    // Callers add 1, which must not give `NoID`.
    return dMax > 0 ? static_cast<int>(dMax) : 0;
}

/// A row whose id is `NoID` or too large is left out: it would be taken for none, or for another.
template <class Record>
bool Select(const std::string& strSql, const std::vector<int>& vcValues,
            std::vector<Record>& vcRecords, Record (*read)(const Row&))
{
    // Cleared first, so no earlier content survives a failed query; rows read before the failure
    // may remain.
    vcRecords.clear();
    return ExecuteQuery(strSql, vcValues, [&](const Row& row) {
        Record record = read(row);
        // The id is read twice, as int and as double, and the two agree only when it fits an int.
        // A row left out does not make the result false.
        if (record.ID != NoID && record.ID == row.GetDouble(0))
            vcRecords.push_back(std::move(record));
    });
}

/// A scale that is not finite could not be written back, and so would fail every edit of its map.
double FiniteScale(double dScale)
{
    // NaN and both infinities give way to the default of a new record; every finite value passes,
    // zero and negative ones too.
    return std::isfinite(dScale) ? dScale : EmapRecord().Scale;
}

// A record's fields stand in the order of its table's columns.

EmapRecord ReadEmap(const Row& row)
{
    // A column inserted in the middle of the table would shift every number after it.
    return {row.GetInt(0),      ToStoredName(row.GetString(1)),
            row.GetInt(2),      row.GetString(3),
            row.GetInt(4),      row.GetInt(5),
            row.GetInt(6) != 0, FiniteScale(row.GetDouble(7)),
            row.GetInt(8)};
}

// Used only by `SelectHotSpotsByEmapAndType`, whose query filters by type, so the cast at the end
// gives back the kind that was asked for.
HotSpotRecord ReadHotSpot(const Row& row)
{
    return {row.GetInt(0),
            ToStoredName(row.GetString(1)),
            row.GetInt(2),
            row.GetInt(3),
            row.GetInt(4),
            row.GetInt(5),
            row.GetInt(6),
            row.GetInt(7),
            HotSpotKind(row.GetInt(8))};
}

HotZoneRecord ReadHotZone(const Row& row)
{
    return {row.GetInt(0), ToStoredName(row.GetString(1)),
            row.GetInt(2), row.GetInt(3),
            row.GetInt(4), row.GetInt(5),
            row.GetInt(6), row.GetInt(7)};
}

} // namespace

bool InsertEmap(const EmapRecord& record)
{
    return ExecuteSql(Compose(
        "INSERT INTO Emap (ID, Name, GroupID, MapFilePath, ViewXPos, ViewYPos, IsLockScale, Scale, "
        "ParentEmapID) VALUES (%d, '%s', %d, '%s', %d, %d, %d, %f, %d);",
        record.ID, record.Name, record.GroupID, record.MapFilePath, record.ViewXPos,
        record.ViewYPos, record.IsLockScale, record.Scale, record.ParentEmapID));
}

// The id comes last among the values because its placeholder stands in the WHERE clause, unlike in
// `InsertEmap`.
bool UpdateEmap(const EmapRecord& record)
{
    return ExecuteSql(
        Compose("UPDATE Emap SET Name = '%s', GroupID = %d, MapFilePath = '%s', ViewXPos = %d, "
                "ViewYPos = %d, IsLockScale = %d, Scale = %f, ParentEmapID = %d WHERE (ID = %d);",
                record.Name, record.GroupID, record.MapFilePath, record.ViewXPos, record.ViewYPos,
                record.IsLockScale, record.Scale, record.ParentEmapID, record.ID));
}

// The statement names the map's own row only, not the hotspots and hot zones that refer to the
// map.
bool DeleteEmapById(int iID)
{
    return ExecuteSql(Compose("DELETE FROM Emap WHERE (ID = %d);", iID));
}

std::optional<int> SelectMaxEmapId()
{
    return SelectMax("SELECT MAX(ID) FROM Emap;");
}

bool SelectAllEmaps(std::vector<EmapRecord>& vcRecords)
{
    const bool bRead = Select("SELECT * FROM Emap;", {}, vcRecords, ReadEmap);
    const auto* pController =
        Tesselkit::CObjectSingleton<Strativa::CPublicClientController>::Instance();
    // Paths are resolved after the query has ended, so the host is not called while rows are being
    // read. Rows that arrived before a failure are resolved too.
    for (EmapRecord& record : vcRecords)
        record.MapFilePath = pController->GetEmapPath(record.MapFilePath);
    return bRead;
}

bool InsertHotSpot(const HotSpotRecord& record)
{
    return ExecuteSql(Compose(
        "INSERT INTO HotSpot (ID, Name, LocationEmapID, EntityID, XPos, YPos, Color, PicIndex, "
        "Type) VALUES (%d, '%s', %d, %d, %d, %d, %d, %d, %d);",
        record.ID, record.Name, record.LocationEmapID, record.EntityID, record.XPos, record.YPos,
        record.Color, record.PicIndex, record.Type));
}

bool UpdateHotSpot(const HotSpotRecord& record)
{
    return ExecuteSql(
        Compose("UPDATE HotSpot SET Name = '%s', LocationEmapID = %d, EntityID = %d, XPos = %d, "
                "YPos = %d, Color = %d, PicIndex = %d, Type = %d WHERE (ID = %d);",
                record.Name, record.LocationEmapID, record.EntityID, record.XPos, record.YPos,
                record.Color, record.PicIndex, record.Type, record.ID));
}

bool DeleteHotSpotById(int iID)
{
    return ExecuteSql(Compose("DELETE FROM HotSpot WHERE (ID = %d);", iID));
}

std::optional<int> SelectMaxHotSpotId()
{
    return SelectMax("SELECT MAX(ID) FROM HotSpot;");
}

bool SelectHotSpotsByEmapAndType(std::vector<HotSpotRecord>& vcRecords, int iEmapID,
                                 HotSpotKind enumKind)
{
    // The values bind in the order of the question marks. True with an empty list means that the
    // map has no hotspot of this kind.
    return Select("SELECT * FROM HotSpot WHERE LocationEmapID = ? AND Type = ?;",
                  {iEmapID, static_cast<int>(enumKind)}, vcRecords, ReadHotSpot);
}

bool InsertHotZone(const HotZoneRecord& record)
{
    // Here the position precedes the map ids, whereas `HotSpot` has its map id right after the
    // name. These are all %d, so a wrong order would go unnoticed.
    return ExecuteSql(
        Compose("INSERT INTO HotZone (ID, Name, XPos, YPos, Color, PicIndex, LocationEMapID, "
                "AssociatedEMapID) VALUES (%d, '%s', %d, %d, %d, %d, %d, %d);",
                record.ID, record.Name, record.XPos, record.YPos, record.Color, record.PicIndex,
                record.LocationEMapID, record.AssociatedEMapID));
}

bool UpdateHotZone(const HotZoneRecord& record)
{
    return ExecuteSql(
        Compose("UPDATE HotZone SET Name = '%s', XPos = %d, YPos = %d, Color = %d, PicIndex = %d, "
                "LocationEMapID = %d, AssociatedEMapID = %d WHERE (ID = %d);",
                record.Name, record.XPos, record.YPos, record.Color, record.PicIndex,
                record.LocationEMapID, record.AssociatedEMapID, record.ID));
}

bool DeleteHotZoneById(int iID)
{
    return ExecuteSql(Compose("DELETE FROM HotZone WHERE (ID = %d);", iID));
}

std::optional<int> SelectMaxHotZoneId()
{
    return SelectMax("SELECT MAX(ID) FROM HotZone;");
}

bool SelectHotZonesByEmap(std::vector<HotZoneRecord>& vcRecords, int iEmapID)
{
    return Select("SELECT * FROM HotZone WHERE LocationEMapID = ?;", {iEmapID}, vcRecords,
                  ReadHotZone);
}

} // namespace Cartolane
