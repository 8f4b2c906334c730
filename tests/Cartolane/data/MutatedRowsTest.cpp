/*
 * Feeds batches of randomly mutated rows to the map data code and requires that whatever survives
 * loading can be moved, deleted and reloaded like ordinary data. Each round writes rows while the
 * site is stopped, starts it, edits through the objects and the facade, then restarts and compares
 * what memory tells before and after.
 */
#include "support/MutatedRows.h"
#include "Probes.h"

using namespace Cartolane;
using namespace Test;

namespace {

constexpr int Rows = 10000;

/// Moves the view and every element of the map; false if any of that is refused.
bool MoveEverything(CEmap& emap, int iX)
{
    bool bMoved = emap.SetViewPos(iX, 0);
    // `&=` does not short-circuit, so a refusal is remembered while the remaining elements still
    // get moved.
    for (const Kind enumKind : AllHotSpotKinds) {
        for (const auto& pHotSpot : emap.HotSpots(enumKind).Snapshot())
            bMoved &= pHotSpot->SetPos(iX, 0);
    }
    for (const auto& pHotZone : emap.HotZones().Snapshot())
        bMoved &= pHotZone->SetPos(iX, 0);
    return bMoved;
}

} // namespace

class CMutatedRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void ARowIsDroppedOrWorksLikeAnyOther()
    {
        constexpr int NewX = 77;
        CRandom random;
        CMapDataFixture site;
        for (int nRows = 0; nRows < Rows; nRows += MutatedRowCount) {
            site.Stop();
            FillWithMutatedRows(random);
            const QStringList stored = FileRows();
            QVERIFY(site.Start());
            // Loading alone must not change the file, even for rows that get dropped.
            QCOMPARE(FileRows(), stored);

            CEmapMgr::List vcEmaps;
            site.Maps().GetAllEmaps(vcEmaps);
            QVERIFY(!Facade::GetEmapById(NoID));
            for (const auto& pEmap : vcEmaps)
                QVERIFY2(MoveEverything(*pEmap, NewX), LogText().right(300));
            if (!vcEmaps.empty())
                QVERIFY(Facade::DeleteEmap(random.Pick(vcEmaps)->GetID()));
            // Lets go of the pointers taken from the run that is about to end.
            vcEmaps.clear();

            const QStringList edited = MemoryRows();
            QVERIFY(site.Restart());
            QCOMPARE(MemoryRows(), edited);
        }
    }
};

QTEST_MAIN(CMutatedRowsTest)

#include "MutatedRowsTest.moc"
