/*
 * Checks how map data behaves when the host deletes elements and groups on one thread, edits run
 * on another and observers are called on the notify thread. Host changes are made in a std::thread
 * that is joined before results are read, and semaphores hold observer calls at a chosen point.
 * After the deletions, memory and file must show the same rows, and the count of elements and
 * groups handed out by the host must match what the remaining maps still use.
 */
#include "Probes.h"

#include "Cartolane/data/Events.h"

#include <thread>

using namespace Cartolane;
using namespace Test;

namespace {

class CObserver final : public CEmapObserver
{
public:
    explicit CObserver(std::function<void()> onCall = [] {}) : m_onCall(std::move(onCall)) {}

    void OnEmapStateChanged(const EmapStateParam&) override
    {
        m_onCall();
        // Counted after the callback, so nCalls tells how many calls have finished, not how many
        // have begun.
        ++nCalls;
    }

    std::atomic<int> nCalls{0};

private:
    std::function<void()> m_onCall;
};

// Reports the thread its destructor runs on. The flag turns true only if that is the notify
// thread, so waiting for it checks both the end and the place. The flag must outlive the probe.
class CProbe : public CEntity
{
public:
    explicit CProbe(std::atomic<bool>& bEndedOnLoop) : CEntity(1), m_bEndedOnLoop(bEndedOnLoop) {}
    ~CProbe() override
    {
        m_bEndedOnLoop = Fundix::CMessageLoopForNotify::Instance()->IsLoopThread();
    }

private:
    std::atomic<bool>& m_bEndedOnLoop;
};

/// Adds a hotspot on a map for an element as soon as the map's group reports the element gone, as
/// an operator's add that comes in between the host's steps of deleting it would.
class CAddAfterDeletion final : public ovraclient::IGroupObserver
{
public:
    CAddAfterDeletion(int iEmapID, Kind enumKind) : m_iEmapID(iEmapID), m_enumKind(enumKind) {}

    void HandleGroupEvent(const ovraclient::GroupEvent& event) override
    {
        // The add runs inside the host's own notification, on the deleting thread and before
        // DeleteElement has returned.
        if (event.enumKind == GetKindInfo(m_enumKind).enumElementDeleted)
            iAdded = CMapDataFixture::AddHotspot(m_iEmapID, m_enumKind, int(event.nElementID));
    }

    int iAdded = 0;

private:
    const int m_iEmapID;
    const Kind m_enumKind;
};

} // namespace

class CMapThreadsTest : public QObject
{
    Q_OBJECT

    std::optional<CMapDataFixture> m_site;

private slots:
    void init()
    {
        m_site.emplace();
        m_site->AddEmap(1);
    }

    void cleanup() { m_site.reset(); }

    void HostDeletionTakesOnlyItsOwnHotspots_data()
    {
        QTest::addColumn<Kind>("enumKind");
        QTest::addColumn<QString>("strElement");
        QTest::newRow("camera") << Kind::Camera << "camera 2";
        QTest::newRow("input") << Kind::AlarmInput << "input 2";
        QTest::newRow("region") << Kind::Region << "region 2";
        QTest::newRow("door") << Kind::Door << "door 2";
        QTest::newRow("output") << Kind::AlarmOutput << "output 2";
    }

    void HostDeletionTakesOnlyItsOwnHotspots()
    {
        QFETCH(Kind, enumKind);
        QFETCH(QString, strElement);
        m_site->AddChildEmap(1);
        // Three hotspots for each of the five kinds: element 1 on map 1, and element 2 on both
        // maps. Deleting element 2 of one kind must take 2 of the 15 rows.
        for (const Kind enumEach : AllHotSpotKinds) {
            m_site->AddHotspot(1, enumEach, 1);
            m_site->AddHotspot(1, enumEach, 2);
            m_site->AddHotspot(2, enumEach, 2);
        }
        // Read before the deletion. The OR keeps element 1 of the same kind as well as element 2
        // of the other kinds.
        const QStringList expected =
            QueryFile("SELECT * FROM HotSpot WHERE EntityID <> 2 OR Type <> "
                      + std::to_string(IndexOf(enumKind)));
        const int nHandOuts = m_site->Groups()->CountHandOuts();

        m_site->Run("rename " + strElement + " Renamed");
        QCOMPARE(m_site->Groups()->CountHandOuts(), nHandOuts);
        std::thread([&] { m_site->Groups()->DeleteElement(enumKind, 2); }).join();
        QCOMPARE(QueryFile("SELECT * FROM HotSpot"), expected);
        QCOMPARE(MemoryRows(), FileRows());
        // Each of the two removed hotspots held the element once, so exactly two holds must be
        // given back.
        QCOMPARE(m_site->Groups()->CountHandOuts(), nHandOuts - 2);
    }

    /// The other kinds may stand on a map without their element, also after its deletion.
    void AnAddAfterTheGroupLostTheElementIsRefused_data()
    {
        QTest::addColumn<Kind>("enumKind");
        QTest::addColumn<QString>("strReturn");
        QTest::newRow("region") << Kind::Region << "add region 1 Back device=2 group=1";
        QTest::newRow("door") << Kind::Door << "add door 1 Back device=3 group=1";
    }

    void AnAddAfterTheGroupLostTheElementIsRefused()
    {
        QFETCH(Kind, enumKind);
        QFETCH(QString, strReturn);
        // The map has heard of the deletion, while the host still hands the element out.
        CAddAfterDeletion adder(1, enumKind);
        Host::CGroup* pGroup = m_site->Groups()->FindGroup(1);
        pGroup->RegisterObserver(&adder);
        // The join also orders the observer's write to iAdded before the read below, which is why
        // a plain int is enough there.
        std::thread([&] { m_site->Groups()->DeleteElement(enumKind, 1); }).join();
        // The adder lives on this function's stack, so the group must let go of it before it goes
        // out of scope.
        pGroup->UnregisterObserver(&adder);

        QCOMPARE(adder.iAdded, NoID);
        QCOMPARE(QueryFile("SELECT ID FROM HotSpot"), QStringList());
        QCOMPARE(MemoryRows(), FileRows());
        // An element that comes back may have its hotspot again.
        m_site->Run(strReturn);
        // ID 1 shows that the refused add left no row behind that would occupy it.
        QCOMPARE(m_site->AddHotspot(1, enumKind, 1), 1);
    }

    void HostDeletionOfAGroupTakesItsMaps()
    {
        m_site->AddHotspot(m_site->AddChildEmap(1), Kind::Camera, 1);
        m_site->AddHotZone(m_site->AddEmap(2), 1);
        // Written straight into the file, so memory learns of map 9 only through LoadImported.
        // Group 1 then has maps 1, 2 and 9, and its deletion must take all three.
        ExecuteOnFile("INSERT INTO Emap VALUES (9, 'Imported', 1, 'a.jpg', 0, 0, 0, 1, -1)");
        m_site->Maps().LoadImported();
        // Group 3 has no map, so its deletion must change nothing.
        m_site->Run("delete group 3");
        std::thread([&] { m_site->Groups()->DeleteGroup(1); }).join();
        QCOMPARE(FileRows(), QStringList{"map|3|Map|2|a.jpg|0|0|0|1|-1"});
        QCOMPARE(MemoryRows(), FileRows());
        // The one hold left is that of map 3 on group 2.
        QCOMPARE(m_site->Groups()->CountHandOuts(), 1);
    }

    void EditsAndHostDeletionsRace()
    {
        constexpr int Rounds = 15;
        for (int iRound = 0; iRound < Rounds; ++iRound) {
            // Qt calls init once per test, so each round calls it again; emplace destroys the
            // previous site before building the new one.
            init();
            m_site->AddEmap(2);
            // Hotspot IDs come in pairs per kind: odd ones on map 1 for element 1, even ones on
            // map 2 for element 3. The position writes below rely on this order.
            for (const Kind enumKind : AllHotSpotKinds) {
                m_site->AddHotspot(1, enumKind, 1);
                m_site->AddHotspot(2, enumKind, 3);
            }

            std::atomic<bool> bDone{false};
            std::thread host([&] {
                for (const Kind enumKind : AllHotSpotKinds)
                    m_site->Groups()->DeleteElement(enumKind, 1);
                m_site->Groups()->DeleteGroup(2);
                // Set last, so the edits go on until both sorts of deletion are through.
                bDone = true;
            });
            for (int i = 1; !bDone; ++i) {
                // Odd rounds add below map 2, even ones below map 1. Once group 2 is deleted the
                // add can fail, and the calls after it then run with the failed ID.
                const int iChild = m_site->AddChildEmap(1 + i % 2);
                m_site->AddHotspot(iChild, Kind::Camera, 2);
                m_site->AddHotZone(1, 1);
                // Works out kind and map from the ID: 7 gives kind index 3 and map 1, 8 gives
                // index 3 and map 2. The edits may hit hotspots that are just being deleted.
                for (int iID = 1; iID <= 10; ++iID)
                    Facade::WriteHotspotPosToDB(AllHotSpotKinds[(iID - 1) / 2], iID, i, i,
                                                2 - iID % 2);
                MemoryRows();
                Facade::DeleteEmap(iChild);
            }
            host.join();

            QCOMPARE(MemoryRows(), FileRows());
            // Odd hotspots go with element 1, even ones with group 2, and each child map is
            // deleted in its own pass, so map 1 is all that remains. Hot zones are left out
            // because their number depends on how often the loop ran.
            QCOMPARE(QueryFile("SELECT ID FROM Emap UNION ALL SELECT ID FROM HotSpot"),
                     QStringList{"1"});
            QCOMPARE(m_site->Groups()->CountHandOuts(), 1);
        }
    }

    void ObserversRemovedDuringANoticeAreNotCalledAgain()
    {
        const auto pEmap = Facade::GetEmapById(1);
        QSemaphore entered;
        QSemaphore resume;
        // The observer removes itself from within its own call, so the removal must not wait there
        // for that call to end.
        CObserver first([&] {
            entered.release();
            resume.acquire();
            pEmap->AsyncUnregisterObserver(&first);
        });
        CObserver second;
        QVERIFY(!pEmap->RegisterObserver(nullptr) && !pEmap->AsyncUnregisterObserver(nullptr));
        QVERIFY(pEmap->RegisterObserver(&first) && pEmap->RegisterObserver(&second));

        pEmap->SetName("One");
        pEmap->SetName("Two");
        // From here on the notify thread is inside the first observer's call for "One", and the
        // second observer has not had its turn, as it was registered later.
        entered.acquire();
        pEmap->AsyncUnregisterObserver(&second);
        // One permit would do for the expected single call. The second keeps a wrong call for
        // "Two" from blocking for good, so that it shows up as a wrong count.
        resume.release(2);
        m_site->WaitForNotices();
        QCOMPARE(first.nCalls.load(), 1);
        QCOMPARE(second.nCalls.load(), 0);
    }

    void RemovalWaitsOutARunningCall()
    {
        const auto pEmap = Facade::GetEmapById(1);
        QSemaphore entered;
        CObserver slow([&] {
            entered.release();
            QThread::msleep(30);
        });
        pEmap->RegisterObserver(&slow);
        pEmap->SetName("One");
        entered.acquire();
        // Has to return only after the running call is over. Otherwise the count would still be 0,
        // and the observer could go out of scope while in use.
        pEmap->AsyncUnregisterObserver(&slow);
        QCOMPARE(slow.nCalls.load(), 1);
    }

    void UnloadingDeliversQueuedNoticesToObserversThatLookThingsUp()
    {
        CObserver slow([] {
            QThread::msleep(10);
            // A lookup from the notify thread while Uninit waits for the queue would block both if
            // Uninit held a lock that the lookup needs.
            Facade::GetEmapById(2);
        });
        Facade::GetEmapById(1)->RegisterObserver(&slow);
        for (const char* szName : {"One", "Two", "Three"})
            Facade::ModifyEmapName(1, szName);
        m_site->Maps().Uninit();
        // All three renames were queued before Uninit, and none of their notices may be dropped.
        QCOMPARE(slow.nCalls.load(), 3);
        QCOMPARE(m_site->Groups()->CountHandOuts(), 0);
    }

    void DeletedEntityEndsOnTheNotifyThreadAfterItsLastHolder()
    {
        std::atomic<bool> bHeldEnded{false};
        std::atomic<bool> bOtherEnded{false};
        CRefPtr pHeld(new CProbe(bHeldEnded));
        pHeld->DestroyLater();
        CRefPtr(new CProbe(bOtherEnded))->DestroyLater();
        // The held probe was handed over first, so once the other has ended its turn has passed
        // too. That it still exists is then due to the reference and not to a slow thread.
        QTRY_VERIFY(bOtherEnded);
        QVERIFY(!bHeldEnded && !pHeld->IsAlive());
        // The last reference is dropped on the test thread, yet the destructor has to run on the
        // notify thread.
        pHeld = nullptr;
        QTRY_VERIFY(bHeldEnded);
    }

    void EventsCarryKnownStatesOnly()
    {
        const CEmapEvent event({4, EmapState::PathChanged, "a.jpg", 7, 9});
        // 1000 is QEvent::User, the first type number that Qt leaves to applications. The one text
        // given arrives as both name and path.
        QCOMPARE(Row(int(event.type()), event.emapId, int(event.state), event.name.c_str(),
                     event.path.c_str(), event.elementId),
                 "1000|4|2|a.jpg|a.jpg|7");
        // Checks both sides of each limit: state 14 and kind 4 pass unchanged, while 15 and 5
        // become 0.
        QCOMPARE(int(CEmapEvent({4, EmapState(14), ""}).state), 14);
        QCOMPARE(int(CEmapEvent({4, EmapState(15), ""}).state), 0);
        QCOMPARE(int(CEmapMgrEvent({4, EmapMgrState(4)}).kind), 4);
        QCOMPARE(int(CEmapMgrEvent({4, EmapMgrState(5)}).kind), 0);
    }
};

QTEST_MAIN(CMapThreadsTest)
#include "MapThreadsTest.moc"
