/*
 * Tests edits of the maps, made through the facade and through the map objects, by comparing
 * answers, the database file, the notices sent and the hand-outs that the host counts. Each test,
 * and each row of a data-driven one, starts on a fresh site with one map, whose id is 1. A new row
 * takes the next id of its table, so the expected ids follow from the order in which a test adds
 * things. After a test the rows in memory must equal those in the file, even where the test itself
 * looked at one of the two.
 */
#include "Probes.h"
#include "Strativa/PublicClientController.h"

#include "Fundix/Error.h"

#include <clocale>

using namespace Cartolane;
using namespace Test;

namespace {

const QColor Red(240, 60, 60);
const QColor Blue(55, 85, 240);
// The colour as a signed 32-bit number with full alpha: 240, 60, 60 is 0xFFF03C3C, and less 2^32
// that is -1033156.
constexpr int StoredRed = -1033156;
constexpr int StoredBlue = -13150736;

/// The facade's operations that are named after one kind.
struct NamedOperations
{
    Kind enumKind;
    std::function<bool(ovraclient::IElement*, const QString&)> add;
    // Takes the hotspot's id first and then the map's. The operations getPos, setName, setColor,
    // setIcon and remove take the map first, and setPos takes it last.
    std::function<CRefPtr<CHotSpot>(int, int)> get;
    // Typed after the door's functions, so the table compiles only if the other kinds' functions
    // have the same signatures.
    decltype(&Facade::GetDoorHotspotPos) getPos;
    decltype(&Facade::ModifyDoorHotspotName) setName;
    decltype(&Facade::ModifyDoorHotspotColor) setColor;
    decltype(&Facade::ModifyDoorHotspotIcon) setIcon;
    decltype(&Facade::WriteDoorHotspotPosToDB) setPos;
    decltype(&Facade::DeleteDoorHotspot) remove;
};

// Turns a facade function that wants its own element type into one that takes the base class. The
// cast is unchecked: pElement has to be an Element or null. Map, place, colour and icon are fixed,
// and the tests expect these values in the row.
template <class Element, class... Rest>
auto AddToFirstMap(bool (*add)(Element*, Rest...))
{
    return [add](ovraclient::IElement* pElement, const QString& strName) {
        return add(static_cast<Element*>(pElement), 1, strName, 10, 20, Red, 100);
    };
}

// Takes two words because some facade names differ from the kind: AlarmInput goes with AlarmIn,
// Region with RegionInput.
#define OPERATIONS(kind, word)                                                                     \
    NamedOperations                                                                                \
    {                                                                                              \
        Kind::kind, AddToFirstMap(&Facade::Add##word##Hotspot), &Facade::Get##word##Hotspot,       \
            &Facade::Get##word##HotspotPos, &Facade::Modify##word##HotspotName,                    \
            &Facade::Modify##word##HotspotColor, &Facade::Modify##word##HotspotIcon,               \
            &Facade::Write##word##HotspotPosToDB, &Facade::Delete##word##Hotspot                   \
    }

/// The map's own operations that are named after one kind, answering the base class.
struct MapOperations
{
    Kind enumKind;
    std::function<CRefPtr<CHotSpot>(CEmap&, ovraclient::IElement*)> add;
    std::function<bool(CEmap&, int)> remove;
    std::function<bool(CEmap&)> removeAll;
    std::function<CRefPtr<CHotSpot>(const CEmap&, ovraclient::IElement*)> find;
    std::function<CRefPtr<CHotSpot>(const CEmap&, int)> findById;
    /// The ids listed, or "refused".
    std::function<QString(const CEmap&)> list;
};

// Element is deduced from the member functions, so functions of two different kinds do not compile
// together. The lambdas widen CHotSpotOf<Element> to CHotSpot, which lets one test serve all
// kinds.
template <class Element>
MapOperations OperationsOf(Kind enumKind, CRefPtr<CHotSpotOf<Element>> (CEmap::*add)(Element*),
                           bool (CEmap::*remove)(int), bool (CEmap::*removeAll)(),
                           CRefPtr<CHotSpotOf<Element>> (CEmap::*find)(Element*) const,
                           CRefPtr<CHotSpotOf<Element>> (CEmap::*findById)(int) const,
                           bool (CEmap::*list)(std::vector<CRefPtr<CHotSpotOf<Element>>>&) const)
{
    return {enumKind,
            [add](CEmap& emap, ovraclient::IElement* pElement) -> CRefPtr<CHotSpot> {
                return (emap.*add)(static_cast<Element*>(pElement));
            },
            [remove](CEmap& emap, int iID) { return (emap.*remove)(iID); },
            [removeAll](CEmap& emap) { return (emap.*removeAll)(); },
            [find](const CEmap& emap, ovraclient::IElement* pElement) -> CRefPtr<CHotSpot> {
                return (emap.*find)(static_cast<Element*>(pElement));
            },
            [findById](const CEmap& emap, int iID) -> CRefPtr<CHotSpot> {
                return (emap.*findById)(iID);
            },
            [list](const CEmap& emap) {
                std::vector<CRefPtr<CHotSpotOf<Element>>> vcHotSpots;
                // Kept apart from an empty list, which gives an empty string.
                if (!(emap.*list)(vcHotSpots))
                    return QString("refused");
                QStringList ids;
                for (const auto& pHotSpot : vcHotSpots)
                    ids << QString::number(pHotSpot->GetID());
                return ids.join(' ');
            }};
}

// Here, too, a name may differ from the kind: Region goes with AlarmRegion, Door with AcsDoor.
#define MAP_OPERATIONS(kind, word)                                                                 \
    OperationsOf(Kind::kind, &CEmap::Add##word##HotSpot, &CEmap::Delete##word##HotSpot,            \
                 &CEmap::DeleteAll##word##HotSpots, &CEmap::Get##word##HotSpot,                    \
                 &CEmap::Get##word##HotSpotById, &CEmap::List##word##HotSpots)

/// How many hotspots of each kind the map holds, as "0 1 0 0 0".
QString CountByKind(const CEmap& emap)
{
    QStringList counts;
    for (const Kind enumKind : AllHotSpotKinds)
        counts << QString::number(emap.HotSpots(enumKind).GetCount());
    return counts.join(' ');
}

int CountWrittenRows()
{
    // SQLite counts the rows that the connection has inserted, changed or deleted since it was
    // opened, so a test compares two readings.
    int nRows = 0;
    ExecuteQuery("SELECT total_changes();", {}, [&](auto& row) { nRows = row.GetInt(0); });
    return nRows;
}

} // namespace

Q_DECLARE_METATYPE(NamedOperations)
Q_DECLARE_METATYPE(MapOperations)

class CMapEditTest : public QObject
{
    Q_OBJECT

    std::optional<CMapDataFixture> m_site;

private slots:
    void init()
    {
        m_site.emplace();
        QCOMPARE(m_site->AddEmap(1), 1);
    }

    void cleanup()
    {
        QCOMPARE(MemoryRows(), FileRows());
        m_site.reset();
    }

    void HotspotOfEachKind_data()
    {
        QTest::addColumn<NamedOperations>("ops");
        QTest::addColumn<int>("iType");
        // The state in the notice of an addition; the number after it tells of the deletion, such
        // as 3 and 4 for a camera.
        QTest::addColumn<int>("iAddedState");
        QTest::addColumn<QString>("strOwnName");
        QTest::newRow("camera") << OPERATIONS(Camera, Camera) << 0 << 3 << "Lobby";
        QTest::newRow("input") << OPERATIONS(AlarmInput, AlarmIn) << 1 << 5 << "Smoke";
        QTest::newRow("region") << OPERATIONS(Region, RegionInput) << 2 << 9 << "Vault";
        QTest::newRow("door") << OPERATIONS(Door, Door) << 3 << 7 << "Archive";
        QTest::newRow("output") << OPERATIONS(AlarmOutput, AlarmOutput) << 4 << 11 << "Horn";
    }

    void HotspotOfEachKind()
    {
        QFETCH(NamedOperations, ops);
        QFETCH(int, iType);
        QFETCH(int, iAddedState);
        QFETCH(QString, strOwnName);
        const auto readRow = [] {
            return QueryFile("SELECT * FROM HotSpot WHERE ID = 2").join("");
        };
        const HeldElement pElement = HoldElement(ops.enumKind, 2);
        // One sequence serves all maps, and an element may stand on several of them.
        QCOMPARE(m_site->AddHotspot(m_site->AddChildEmap(1), ops.enumKind, 2), 1);
        // Taken once the second map's hotspot is in place, so that an equal count at the end shows
        // that the hotspot added and removed below has given back what it took.
        const int nHandOuts = m_site->Groups()->CountHandOuts();
        CNotices notices;

        // With no name given, the element's own is stored. The same element is refused a second
        // time on one map, and so is null.
        QVERIFY(ops.add(pElement.get(), ""));
        QVERIFY(!ops.add(pElement.get(), "Twice"));
        QVERIFY(!ops.add(nullptr, "Nothing"));
        QCOMPARE(readRow(), Row(2, strOwnName, 1, 2, 10, 20, StoredRed, 100, iType));
        QCOMPARE(ops.get(2, 1)->GetElement(), pElement.get());

        // The quotes and the percent sign must arrive in the row as they are, neither ending an
        // SQL string nor read as a format.
        QVERIFY(ops.setName(1, 2, "O'Neil's %s"));
        QVERIFY(!ops.setName(1, 2, ""));
        QVERIFY(ops.setColor(1, 2, Blue) && ops.setIcon(1, 2, 501) && ops.setPos(2, 10, -7, 1));
        QCOMPARE(readRow(), Row(2, "O'Neil's %s", 1, 2, 10, -7, StoredBlue, 501, iType));
        QCOMPARE(Facade::GetHotspotName(1, 2),
                 ops.enumKind == Kind::AlarmOutput ? "" : "O'Neil's %s");

        QVERIFY(ops.remove(1, 2));
        QVERIFY(!ops.remove(1, 2) && !ops.get(2, 1) && !ops.setIcon(1, 2, 0));
        // A hotspot that is not found leaves the caller's variables as they were, hence the start
        // at -1. Hotspot 1 of map 2 is still there, at 0, 0.
        QPoint pos(-1, -1);
        ops.getPos(1, 2, pos.rx(), pos.ry());
        QCOMPARE(pos, QPoint(-1, -1));
        ops.getPos(2, 1, pos.rx(), pos.ry());
        QCOMPARE(pos, QPoint(0, 0));
        QCOMPARE(m_site->Groups()->CountHandOuts(), nHandOuts);
        // Two notices in all: renaming, colouring, moving, a new icon and refused calls send none.
        // The fields are map, state, text, hotspot and -1, so a camera gives "1|3||2|-1
        // 1|4||2|-1".
        QCOMPARE(notices.Take(),
                 QString("1|%1||2|-1 1|%2||2|-1").arg(iAddedState).arg(iAddedState + 1));
    }

    void MapOperationsOfEachKind_data()
    {
        QTest::addColumn<MapOperations>("ops");
        // Counts two hotspots of the row's own kind and one of the next kind. After the output
        // comes the camera again, hence "1 0 0 0 2".
        QTest::addColumn<QString>("strCounted");
        QTest::addColumn<QString>("strOwnName");
        QTest::newRow("camera") << MAP_OPERATIONS(Camera, Camera) << "2 1 0 0 0"
                                << "Lobby";
        QTest::newRow("input") << MAP_OPERATIONS(AlarmInput, AlarmInput) << "0 2 1 0 0"
                               << "Smoke";
        QTest::newRow("region") << MAP_OPERATIONS(Region, AlarmRegion) << "0 0 2 1 0"
                                << "Vault";
        QTest::newRow("door") << MAP_OPERATIONS(Door, AcsDoor) << "0 0 0 2 1"
                              << "Archive";
        QTest::newRow("output") << MAP_OPERATIONS(AlarmOutput, AlarmOutput) << "1 0 0 0 2"
                                << "Horn";
    }

    void MapOperationsOfEachKind()
    {
        QFETCH(MapOperations, ops);
        QFETCH(QString, strCounted);
        QFETCH(QString, strOwnName);
        // The next kind's hotspot for the same element number comes first and takes id 1.
        const Kind enumNext = AllHotSpotKinds[(IndexOf(ops.enumKind) + 1) % HotSpotKindCount];
        QCOMPARE(m_site->AddHotspot(1, enumNext, 2), 1);
        const auto pEmap = Facade::GetEmapById(1);
        const HeldElement pFirst = HoldElement(ops.enumKind, 1);
        const HeldElement pSecond = HoldElement(ops.enumKind, 2);

        // Id 1 is taken, so this hotspot gets 2 and the later one for pFirst gets 3.
        const CRefPtr<CHotSpot> pAdded = ops.add(*pEmap, pSecond.get());
        QVERIFY(pAdded && pAdded->GetID() == 2);
        QCOMPARE(pAdded->GetKind(), ops.enumKind);
        QCOMPARE(pAdded->GetElement(), pSecond.get());
        QVERIFY(!ops.add(*pEmap, pSecond.get()) && !ops.add(*pEmap, nullptr));
        QVERIFY(ops.add(*pEmap, pFirst.get()));
        QCOMPARE(CountByKind(*pEmap), strCounted);
        QCOMPARE(QueryFile("SELECT Name, Type FROM HotSpot WHERE ID = 2").value(0),
                 Row(strOwnName, int(ops.enumKind)));

        QCOMPARE(ops.find(*pEmap, pSecond.get()).Get(), pAdded.Get());
        QCOMPARE(ops.findById(*pEmap, 2).Get(), pAdded.Get());
        // Id 1 exists on this map but is of the next kind, so this kind's lookup and deletion must
        // not reach it.
        QVERIFY(!ops.find(*pEmap, nullptr) && !ops.findById(*pEmap, 1));
        QCOMPARE(ops.list(*pEmap), "2 3");

        QVERIFY(!ops.remove(*pEmap, 1));
        QVERIFY(ops.remove(*pEmap, 2) && !ops.remove(*pEmap, 2));
        QVERIFY(!ops.find(*pEmap, pSecond.get()) && !ops.findById(*pEmap, 2));
        QCOMPARE(ops.list(*pEmap), "3");
        QVERIFY(ops.removeAll(*pEmap));
        QCOMPARE(ops.list(*pEmap), "");
        QCOMPARE(QueryFile("SELECT ID, Type FROM HotSpot"), QStringList{Row(1, int(enumNext))});

        QVERIFY(ops.add(*pEmap, pSecond.get()));
        // pEmap still refers to the map after its deletion. It must refuse further edits, or rows
        // would appear for a map that is gone.
        QVERIFY(Facade::DeleteEmap(1));
        m_site->WaitForNotices();
        QVERIFY(!ops.add(*pEmap, pFirst.get()) && !ops.removeAll(*pEmap));
        QVERIFY(!ops.find(*pEmap, pSecond.get()));
        // A deleted map lists nothing, whether or not it says so.
        QVERIFY(QStringList({"", "refused"}).contains(ops.list(*pEmap)));
        QCOMPARE(QueryFile("SELECT ID FROM HotSpot"), QStringList());
    }

    void TheHostsDeletionTakesTheHotspotOfItsKindOnly_data()
    {
        QTest::addColumn<Kind>("enumKind");
        QTest::addColumn<QString>("strWhat");
        QTest::addColumn<int>("iDeletedState");
        QTest::addColumn<bool>("bNeedsElement");
        QTest::newRow("camera") << Kind::Camera << "camera" << 4 << false;
        QTest::newRow("input") << Kind::AlarmInput << "input" << 6 << false;
        QTest::newRow("region") << Kind::Region << "region" << 10 << true;
        QTest::newRow("door") << Kind::Door << "door" << 8 << true;
        QTest::newRow("output") << Kind::AlarmOutput << "output" << 12 << false;
    }

    void TheHostsDeletionTakesTheHotspotOfItsKindOnly()
    {
        QFETCH(Kind, enumKind);
        QFETCH(QString, strWhat);
        QFETCH(int, iDeletedState);
        QFETCH(bool, bNeedsElement);
        // The other kinds have the same element number, so a deletion that went by number alone
        // would take their hotspots too. They get ids 1 to 4, and the hotspot under test gets 5.
        for (const Kind enumOther : AllHotSpotKinds) {
            if (enumOther != enumKind)
                m_site->AddHotspot(1, enumOther, 2);
        }
        const int iHotSpot = m_site->AddHotspot(1, enumKind, 2);
        // Held before the host deletes it, because the attempt to add it again still needs the
        // pointer.
        const HeldElement pElement = HoldElement(enumKind, 2);
        const QStringList others =
            QueryFile("SELECT * FROM HotSpot WHERE ID <> " + std::to_string(iHotSpot));
        CNotices notices;

        m_site->Run("delete " + strWhat + " 2");
        QCOMPARE(notices.Take(), Row(1, iDeletedState, "", iHotSpot, -1));
        QCOMPARE(QueryFile("SELECT * FROM HotSpot"), others);
        // Some kinds stand on the map only for an element that the host knows.
        QCOMPARE(Facade::AddHotspot(enumKind, pElement.get(), 1, "", 0, 0, Red, 0), !bNeedsElement);
    }

    void EverythingIsThereAfterARestart()
    {
        // German writes a decimal comma. The scale of 1.5 must survive being stored and read under
        // such a locale.
        QLocale::setDefault(QLocale::German);
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        // A quote would end an SQL string if it were pasted into a statement. As a path this has
        // the greatest length allowed; as a name it is cut to 64 bytes.
        const QString strQuotes(MaxPathBytes, '\'');
        QVERIFY(Facade::AddChildEmap(1, strQuotes, strQuotes));
        QVERIFY(Facade::ModifyEmapName(1, "Büro") && Facade::ModifyEmapPath(1, "c.jpg"));
        QVERIFY(Facade::WriteScaleToDB(1, 1.5) && Facade::WriteLockScaleToDB(1, true));
        QVERIFY(Facade::WriteViewPosToDB(1, -3, 4));
        QVERIFY(Facade::AddHotRegion(1, "Stairs", 1, 2, Red, 200, 2));
        QVERIFY(!Facade::AddHotRegion(1, "Second way", 1, 2, Red, 200, 2));
        QVERIFY(Facade::ModifyHotRegionName(1, 1, "Lift")
                && Facade::ModifyHotRegionIcon(1, 1, 201));
        QVERIFY(Facade::ModifyHotRegionColor(1, 1, Blue)
                && Facade::WriteHotRegionPosToDB(1, 5, 6, 1));
        m_site->AddHotspot(2, Kind::Door, 1, {"Front", 7, 8, StoredRed, 400});

        QVERIFY(m_site->Restart());
        // These rows were loaded from the file, so an edit that had changed memory alone would
        // show here.
        QCOMPARE(MemoryRows(),
                 (QStringList{"map|1|Büro|1|c.jpg|-3|4|1|1.5|-1",
                              Row("map|2", strQuotes.left(64), 1, strQuotes, "0|0|0|1|1"),
                              Row("spot|1|Front|2|1|7|8", StoredRed, "400|3"),
                              Row("zone|1|Lift|5|6", StoredBlue, "201|1|2")}));
        QCOMPARE(Facade::GetParentEmapId(2), 1);
        QCOMPARE(Facade::GetSubEmapCount(1), 1);
        // An unknown id such as 99 counts as a root.
        QVERIFY(Facade::IsRootEmap(1) && !Facade::IsRootEmap(2) && Facade::IsRootEmap(99));
    }

    void NamesAreCutAtAWholeCharacterAndPathsNever()
    {
        // The limit is 64 bytes of UTF-8. The euro sign takes three, the 64th to the 66th, so a
        // cut at 64 would split it, and the name ends after its 63 letters.
        const QString strLong = QString(63, 'a') + "€uro";
        CNotices notices;
        QVERIFY(Facade::ModifyEmapName(1, strLong));
        // The notice carries the name as it was given, not as it was cut.
        QCOMPARE(notices.Take(), Row(1, 1, strLong, -1, -1));
        m_site->AddHotspot(1, Kind::Camera, 1, {strLong.toStdString()});
        m_site->AddHotZone(1, m_site->AddChildEmap(1, strLong.toStdString()),
                           {strLong.toStdString()});
        // UNION drops duplicates, so one row means that both maps, the hotspot and the zone have
        // the same cut name.
        QCOMPARE(QueryFile("SELECT Name FROM Emap UNION SELECT Name FROM HotSpot "
                           "UNION SELECT Name FROM HotZone"),
                 QStringList{strLong.left(63)});

        const QString strPath(MaxPathBytes + 1, 'p');
        QVERIFY(!Facade::ModifyEmapPath(1, strPath) && !Facade::AddChildEmap(1, "Child", strPath));
        QVERIFY(!Facade::AddEmap(m_site->Groups()->FindGroup(2), "Top", strPath));
    }

    void WhatIsUnchangedIsNotWritten()
    {
        m_site->AddHotspot(1, Kind::Camera, 1, {"Gate", 1, 2, StoredRed, 1});
        CNotices notices;
        const int nWritten = CountWrittenRows();
        int nNewEmapID = 0;
        // The group has a map already: the call succeeds but adds nothing, and the id comes back
        // as NoID.
        QVERIFY(Facade::AddEmap(m_site->Groups()->FindGroup(1), "Other", "other.jpg", &nNewEmapID));
        QCOMPARE(nNewEmapID, NoID);
        QVERIFY(Facade::ModifyEmapName(1, "Map") && Facade::ModifyEmapPath(1, "a.jpg"));
        // The scale differs from the stored 1 by 1e-11, which counts as no change.
        QVERIFY(Facade::WriteScaleToDB(1, 1.00000000001) && Facade::WriteViewPosToDB(1, 0, 0));
        QVERIFY(Facade::ModifyCameraHotspotName(1, 1, "Gate")
                && Facade::ModifyCameraHotspotColor(1, 1, Red));
        QVERIFY(Facade::WriteCameraHotspotPosToDB(1, 1, 2, 1));
        QVERIFY(!Facade::ModifyEmapName(1, "") && !Facade::ModifyEmapPath(1, ""));
        QVERIFY(!Facade::AddEmap(nullptr, "Top", "a.jpg")
                && !Facade::AddChildEmap(9, "Child", "a.jpg"));
        QCOMPARE(CountWrittenRows(), nWritten);
        // Setting the path sends its notice even when the path is the same; the unchanged name
        // sends none.
        QCOMPARE(notices.Take(), "1|2|a.jpg|-1|-1");
    }

    void HotspotsAreAppendedInTheOrderOfTheirKinds()
    {
        // Door, region, output and input get ids 1 to 4, the cameras 5 and 6. The list runs
        // camera, input, output, region, door, which is not the order of the type numbers, and by
        // id within a kind.
        for (const Kind enumKind :
             {Kind::Door, Kind::Region, Kind::AlarmOutput, Kind::AlarmInput, Kind::Camera})
            m_site->AddHotspot(1, enumKind, 2);
        m_site->AddHotspot(1, Kind::Camera, 1);
        QList<EmapHotspotInfo> spots{{}};
        QVERIFY(Facade::GetEmapHotspotList(1, spots));
        QList<int> ids;
        for (const EmapHotspotInfo& spot : spots)
            ids << spot.ID;
        QCOMPARE(ids, (QList<int>{NoID, 5, 6, 4, 3, 2, 1}));
    }

    void PositionsGoToTheirOwnIds()
    {
        // Ids 1 to 5 follow the order of the kinds; 6 and 7 are the further cameras.
        for (const Kind enumKind : AllHotSpotKinds)
            m_site->AddHotspot(1, enumKind, 1);
        m_site->AddHotspot(1, Kind::Camera, 2);
        m_site->AddHotspot(1, Kind::Camera, 3);
        m_site->AddHotZone(1, m_site->AddChildEmap(1));
        const auto save = [](const PositionList& cameras) {
            // The lists are for cameras, inputs, zones, doors, regions and outputs, in that order.
            // Zones have ids of their own, so zone 1 is not hotspot 1.
            return Facade::WriteAllElementPosToDB(1, cameras, {{2, 20, 0}}, {{1, 90, 0}},
                                                  {{4, 40, 0}}, {{3, 30, 0}}, {{5, 50, 0}});
        };
        const auto readX = [] {
            // NOT INDEXED makes SQLite read the table itself and not an index in another order,
            // and UNION ALL keeps equal values apart.
            return QueryFile(
                       "SELECT XPos FROM HotSpot NOT INDEXED UNION ALL SELECT XPos FROM HotZone")
                .join(' ');
        };

        // One position for three cameras: a wrong number is refused as a whole, and the other
        // kinds' positions are not written either.
        QVERIFY(!save({{1, 10, 0}}));
        QCOMPARE(Fundix::Error::GetLastError(), CEmap::PositionCountError);
        QCOMPARE(readX(), "0 0 0 0 0 0 0 0");
        // The number is right again, though 99 does not exist. That id is passed over, and hotspot
        // 6, which is not named, keeps 0.
        QVERIFY(save({{7, 70, 0}, {99, 60, 0}, {1, 10, 0}}));
        QCOMPARE(readX(), "10 20 30 40 50 0 70 90");
    }

    void RebindingNeverLosesTheElement()
    {
        m_site->AddHotspot(1, Kind::Camera, 1);
        m_site->AddHotspot(1, Kind::Camera, 2);
        int iNewID = 0;
        const auto rebind = [&](int iID, int iCamera) {
            auto* pCamera = Strativa::ClientController()->GetICameraByID(iCamera);
            return Facade::ModifyCameraHotspot(1, iID, pCamera, "New", 3, 4, Red, 1, iNewID);
        };
        const auto readRows = [] {
            return QueryFile("SELECT ID, EntityID, Name FROM HotSpot").join(' ');
        };

        // Camera 1 is on the map already, camera 99 cannot be bound and hotspot 9 does not exist.
        // The old hotspots must stay in all three cases.
        QVERIFY(!rebind(2, 1) && !rebind(2, 99) && !rebind(9, 3));
        QCOMPARE(readRows(), "1|1|Gate 2|2|Lobby");
        // Another camera means a new row and id; the same camera changes the row in place and
        // keeps its id.
        QVERIFY(rebind(2, 3) && iNewID == 3);
        QVERIFY(rebind(1, 1) && iNewID == 1);
        QCOMPARE(readRows(), "1|1|New 3|3|New");

        m_site->AddHotZone(1, m_site->AddChildEmap(1));
        m_site->AddHotZone(1, m_site->AddChildEmap(1));
        // Zone 2 leads to map 3 already. With the new map 4 as its target, zone 1 is replaced by
        // zone 3.
        QVERIFY(!Facade::RebindHotRegion(1, 1, "Zone", 0, 0, Red, 200, 3, iNewID));
        QVERIFY(
            Facade::RebindHotRegion(1, 1, "Zone", 0, 0, Red, 200, m_site->AddChildEmap(1), iNewID));
        QCOMPARE(QueryFile("SELECT ID, AssociatedEMapID FROM HotZone").join(' '), "2|3 3|4");
        QVERIFY(Facade::RebindHotRegion(1, 2, "Same way", 5, 6, Red, 201, 3, iNewID)
                && iNewID == 2);
        QCOMPARE(QueryFile("SELECT Name, XPos, PicIndex FROM HotZone WHERE ID = 2").value(0),
                 "Same way|5|201");
    }

    void DeletingAMapTakesItsSubtreeAndEveryWayThere()
    {
        // Map 2 is the child of 1 and map 3 the child of 2, with map 4 apart. Zones 1, 2 and 3
        // lead to map 2 or 3 and have to go. Zone 4 leads from map 4 to 1 and zone 5 from 1 to
        // itself, and both stay.
        m_site->AddChildEmap(m_site->AddChildEmap(1));
        m_site->AddEmap(2);
        m_site->AddHotZone(1, 2);
        m_site->AddHotZone(2, 3);
        m_site->AddHotZone(4, 2);
        m_site->AddHotZone(4, 1);
        m_site->AddHotZone(1, 1);
        m_site->AddHotspot(3, Kind::Door, 1);
        QCOMPARE(m_site->Maps().GetLinkedHotZone(2)->GetID(), 1);
        // A way from a map back to itself leads nowhere new.
        QCOMPARE(m_site->Maps().GetLinkedHotZone(1)->GetID(), 4);
        QVERIFY(!m_site->Maps().GetLinkedHotZone(4));
        CNotices notices;

        QVERIFY(Facade::DeleteEmap(2));
        QVERIFY(!Facade::DeleteEmap(2));
        // State 14 tells of a deleted zone, with its id and the map it led to, and state 8 of the
        // door. Map 3 is dealt with before the ways to map 2.
        QCOMPARE(notices.Take(), "2|14||2|3 all|4|3 3|8||1|-1 all|2|3 "
                                 "1|14||1|2 all|4|2 4|14||3|2 all|4|2 all|2|2");
        QCOMPARE(QueryFile("SELECT ID FROM Emap").join(' '), "1 4");
        QCOMPARE(QueryFile("SELECT ID FROM HotZone ORDER BY ID").join(' '), "4 5");
        QCOMPARE(m_site->Groups()->CountHandOuts(), 2);
    }

    void WhatWasDeletedCannotOverwriteTheRowThatGotItsId()
    {
        const auto pEmap = Facade::GetEmapById(1);
        const auto pHotSpot = pEmap->AddAcsDoorHotSpot(
            static_cast<ovraclient::IDoor*>(HoldElement(Kind::Door, 1).get()));
        QVERIFY(Facade::DeleteEmap(1));
        // The new map's hotspot gets the id of the deleted one, so a late write that went by id
        // would hit the wrong row.
        QCOMPARE(m_site->AddHotspot(m_site->AddEmap(2), Kind::Camera, 4), pHotSpot->GetID());
        const QStringList rows = FileRows();

        QVERIFY(!pHotSpot->SetPos(5, 5) && !pEmap->SetName("Ghost"));
        QVERIFY(!pEmap->AddHotZone("Zone", 0, 0, 0, 200, 7));
        QCOMPARE(pHotSpot->GetRecord().Name, "Entrance");
        QCOMPARE(FileRows(), rows);
    }

    void ElementsThatTheHostHasLostBlockNothing()
    {
        m_site->AddHotspot(1, Kind::Door, 1);
        const HeldElement pDoor = HoldElement(Kind::Door, 1);
        const HeldElement pCamera = HoldElement(Kind::Camera, 1);
        // The host loses both elements while the site is stopped, so the hotspot of door 1 is
        // loaded afterwards without its element; pDoor and pCamera still hold the old objects.
        m_site->Stop();
        m_site->Run("delete door 1");
        m_site->Run("delete camera 1");
        QVERIFY(m_site->Start());

        QVERIFY(!Facade::GetDoorHotspot(1, 1)->GetElement());
        // A hotspot that has lost its element must not be found by the old pointer.
        QVERIFY(!Facade::GetEmapById(1)->HotSpots(Kind::Door).FindByElement(pDoor.get()));
        QCOMPARE(m_site->AddHotspot(1, Kind::Door, 2), 2);
        QVERIFY(Facade::DeleteDoorHotspot(1, 1));
        QVERIFY(!Facade::AddHotspot(Kind::Door, pDoor.get(), 1, "", 0, 0, Red, 400));
        QVERIFY(Facade::AddHotspot(Kind::Camera, pCamera.get(), 1, "", 0, 0, Red, 0));
    }

    void MapsThatAreEachOthersParentCanBeDeleted()
    {
        m_site->AddChildEmap(1);
        // Written into the file directly and loaded by a restart. Each map is now the other's
        // parent, so a deletion that followed children without noticing a repeat would not end.
        ExecuteOnFile("UPDATE Emap SET ParentEmapID = 2 WHERE ID = 1");
        QVERIFY(m_site->Restart() && Facade::DeleteEmap(1));
        QCOMPARE(FileRows(), QStringList());
    }
};

QTEST_MAIN(CMapEditTest)
#include "MapEditTest.moc"
