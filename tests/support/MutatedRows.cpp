/*
 * Refills the map database with a fixed number of partly senseless rows. FillWithMutatedRows
 * writes sound rows for three tables as SQL expressions, and InsertMutated swaps some values in
 * each before inserting it, trying afresh until the table takes the row. Deleting the old rows and
 * adding the new ones is one transaction.
 */
#include "support/MutatedRows.h"

#include "support/DatabaseFile.h"

#include <QVariant>

namespace Test {

namespace {

constexpr int Maps = 15;
constexpr int HotSpots = 65;
// What is left of the total: 100 - 15 - 65 = 20.
constexpr int HotZones = MutatedRowCount - Maps - HotSpots;

// SQL source, not finished values: texts bring their own quotes, so 'it''s' means it's, and
// hex(zeroblob(500)) makes 1000 zeros. 4294967297 is 2^32 + 1, which becomes 1 when cut to 32
// bits.
const char* const OddValues[] = {"NULL",
                                 "0",
                                 "-1",
                                 "-2",
                                 "1",
                                 "2",
                                 "5",
                                 "2147483647",
                                 "-2147483648",
                                 "2147483648",
                                 "4294967295",
                                 "4294967297",
                                 "-9223372036854775808",
                                 "0.5",
                                 "1e300",
                                 "9e999",
                                 "-9e999",
                                 "''",
                                 "'1x'",
                                 "'it''s'",
                                 "'%s%d%n'",
                                 "'''); DROP TABLE Emap; --'",
                                 "'../../etc/passwd'",
                                 "x'00'",
                                 "x'610062'",
                                 "x'80bfff'",
                                 "hex(zeroblob(500))",
                                 "replace(hex(zeroblob(50)), '0', '€')"};

/// One to three of the row's values are replaced. The table itself refuses some ids.
void InsertMutated(Tablyx::CSQLite3Conn& file, CRandom& random, const QString& strTable,
                   const QVariantList& sound)
{
    for (;;) {
        // Taken anew from the sound row on each try, so a refused mix leaves no trace in the next.
        QStringList values = QVariant(sound).toStringList();
        for (int nLeft = random.Between(1, 3); nLeft > 0; --nLeft)
            values[random.bounded(values.size())] = random.Pick(OddValues);
        try {
            // Filling both markers in one call of arg keeps a "%1" inside a value from being taken
            // for a marker. The return is what ends the loop.
            return file.Execute(QString("INSERT INTO %1 VALUES (%2)")
                                    .arg(strTable, values.join(','))
                                    .toStdString());
        } catch (const Tablyx::CSQlite3Error&) {
        }
    }
}

} // namespace

void FillWithMutatedRows(CRandom& random, const QString& strPicturePath)
{
    // Above the small odd values, so that a sound id is never taken.
    constexpr int FirstID = 10;
    constexpr int NoParent = -1;
    // Gives ids 10 to 24, so a map's parent may be the map itself or one that is not inserted yet.
    const auto anyMap = [&] { return FirstID + random.bounded(Maps); };
    const QString strPicture = "'" + strPicturePath + "'";
    Tablyx::CSQLite3Conn file;
    file.Open(EmapPath(), false);
    // When SQLite refuses a row for a constraint, it undoes that INSERT alone; the rows added
    // before stay in the open transaction.
    file.Begin();
    file.Execute("DELETE FROM Emap; DELETE FROM HotSpot; DELETE FROM HotZone;");
    for (int i = 0; i < Maps; ++i) {
        InsertMutated(file, random, "Emap",
                      {FirstID + i, "'Map'", 1 + i % 3, strPicture, 0, 0, 0, 1,
                       random.OneIn(3) ? NoParent : anyMap()});
    }
    for (int i = 0; i < HotSpots; ++i) {
        InsertMutated(file, random, "HotSpot",
                      {FirstID + i, "'Spot'", anyMap(), 1 + i % 3, 5, 5, -1, 0, i % 5});
    }
    for (int i = 0; i < HotZones; ++i) {
        // The two maps are drawn separately and may be the same.
        InsertMutated(file, random, "HotZone",
                      {FirstID + i, "'Zone'", 5, 5, -1, 200, anyMap(), anyMap()});
    }
    file.Commit();
}

} // namespace Test
