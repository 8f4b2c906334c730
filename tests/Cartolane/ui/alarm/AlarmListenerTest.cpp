/*
 * Checks how events from the test site become hotspot alarms, alarm texts, pulse windows and hot
 * zone texts. `init` builds two maps with ten hotspots, and the tests issue textual commands,
 * mostly through `Run`. The listener answers with signals, which connections made once in
 * `initTestCase` turn into short lines in `m_listHeard`, with the latest alarm record kept in
 * `m_last`. The listener is one object for all tests, while the site and the tree model are made
 * anew for each.
 */
#include "Cartolane/ui/alarm/EMapPulseAlarmTimerManager.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "support/MapTreeFixture.h"

#include <QtTest>

using namespace Cartolane;
using namespace Test;

namespace {

/// The ids that the hotspots get, in the order in which they are added.
enum Hotspot {
    // Holds only while it follows the `AddHotspot` calls in `init`: camera 5 is the sixth to be
    // added, so its hotspot is Cellar, 6, and input 3 comes tenth as Flood.
    Gate = 1,
    Lobby,
    Fence,
    Perimeter,
    Entrance,
    Cellar,
    Keypad,
    Hidden,
    Unlinked,
    Flood
};

QByteArray Site()
{
    // Each replacement searches for exact text of the default site and changes nothing if that
    // text is absent. Together they add alarm panel 60 and cameras 7 to 9, move "Flood" to the
    // panel, and give alarm types 77 and 78 the events -1 and -2. Type 77 gets through even for
    // camera 8, whose linkage has the map turned off, while 78 is held back even for camera 1.
    return DefaultSite()
        .replace(R"("devices": [)", R"(
            "eventTypes": [{"alarm": 77, "event": -1}, {"alarm": 78, "event": -2}],
            "devices": [{"id": 60, "name": "Panel", "guid": "60", "plugin": "BrackwellDevicePlugin"},)")
        .replace(R"({"id": 6, "name": "Cabin")", R"(
            {"id": 7, "name": "Keypad", "device": 60, "linkages": [{"event": 3}, {"event": 10}]},
            {"id": 8, "name": "Hidden", "device": 1, "linkages": [{"map": false}]},
            {"id": 9, "name": "Unlinked", "device": 1, "linkages": []},
            {"id": 6, "name": "Cabin")")
        .replace(R"("Flood", "device": 1)", R"("Flood", "device": 60)")
        .replace("[4, 5, 6]", "[4, 5, 6, 7, 8, 9]");
}

CHotspotAlarmListener* Listener()
{
    return CHotspotAlarmListener::Instance();
}

QList<QTimer*> OpenWindows()
{
    // Carries out pending deletions first, or timers already given up with `deleteLater` would
    // still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return CEMapPulseAlarmTimerManager::Instance()->findChildren<QTimer*>();
}

/// The hotspot's texts without their times.
QStringList Names(Hotspot enumHotspot)
{
    QStringList listNames;
    // Cuts at the first underscore only, so "00:03:20_B_1" gives "B_1" with its own underscore
    // kept.
    for (const QString& strText : CMapTreeFixture::HotspotTexts(enumHotspot))
        listNames << strText.section('_', 1);
    return listNames;
}

} // namespace

class CAlarmListenerTest : public QObject
{
    Q_OBJECT

    std::optional<CMapTreeFixture> m_site;
    std::optional<CEmapMgrModel> m_tree;
    /// Each signal as its name and the hotspot's id.
    QStringList m_listHeard;
    // The record of the latest begin, end, pulse or over signal; door signals do not touch it.
    HotspotAlarmInfoStruct m_last;

    void Run(const QStringList& listCommands)
    {
        for (const QString& strCommand : listCommands)
            m_site->Run(strCommand);
    }

    void RunOut(QTimer* pWindow)
    {
        const QPointer pOpen(pWindow);
        // Lets the window expire as soon as the event loop runs, instead of waiting out its
        // interval. The timer must be deleted afterwards, since the guarded pointer turns null
        // only then.
        pWindow->start(0);
        QTRY_VERIFY(!pOpen);
    }

private slots:
    void initTestCase()
    {
        // Connected once for the whole run; doing this in `init` would note each signal once more
        // with every further test.
        const auto hear = [this](auto signal, const QString& strName) {
            connect(Listener(), signal, this, [=](const HotspotAlarmInfoStruct& record) {
                m_listHeard << strName + QString::number(record.nHotspotID);
                m_last = record;
            });
        };
        hear(&CHotspotAlarmListener::SignalBeginAlarm, "begin ");
        hear(&CHotspotAlarmListener::SignalEndAlarm, "end ");
        hear(&CHotspotAlarmListener::SignalPulseStartAlarm, "pulse ");
        hear(&CHotspotAlarmListener::SignalPulseEndAlarm, "over ");
        // Noted as the hotspot's id and the state's number, such as "door 5=0" for the command
        // "door 1 open".
        connect(Listener(), &CHotspotAlarmListener::SignalUpdateDoorState, this,
                [this](uint nID, DoorStatus enumStatus) {
                    m_listHeard << QString("door %1=%2").arg(nID).arg(int(enumStatus));
                });
    }

    void init()
    {
        m_site.emplace(Site());
        const int iOffice = m_site->AddEmap(1);
        m_site->AddHotspot(iOffice, HotSpotKind::Camera, 1);
        m_site->AddHotspot(iOffice, HotSpotKind::Camera, 2);
        for (HotSpotKind enumKind :
             {HotSpotKind::AlarmInput, HotSpotKind::Region, HotSpotKind::Door})
            m_site->AddHotspot(iOffice, enumKind, 1);
        const int iWarehouse = m_site->AddEmap(2);
        for (int iCamera : {5, 7, 8, 9})
            m_site->AddHotspot(iWarehouse, HotSpotKind::Camera, iCamera);
        m_site->AddHotspot(iWarehouse, HotSpotKind::AlarmInput, 3);
        // Or a late notice would register a hotspot again that a test has deleted.
        m_site->Settle();
        m_tree.emplace(m_site->Groups());
        // Drops whatever the setup itself has caused to be signalled.
        m_listHeard.clear();
    }

    void cleanup()
    {
        // The model was built from the site's groups, so it goes before them.
        m_tree.reset();
        m_site.reset();
    }

    void MatchesEventsToHotspots_data()
    {
        QTest::addColumn<QString>("strCommand");
        QTest::addColumn<QString>("strHeard");
        // Pairs a command with the lines expected in `m_listHeard`; an empty second entry means
        // that no signal may come. The numbers can differ because commands name devices and
        // signals name hotspots: camera 7 is hotspot 7, but camera 5 is hotspot 6 and door 1 is
        // hotspot 5.
        const std::pair<const char*, const char*> Cases[] = {
            {"raise camera 2", "begin 2"},
            {"raise input 1", "begin 3"},
            {"raise region 1", "begin 4"},
            {"raise door 1", "begin 5"},
            {"end camera 1", "end 1"},
            {"pulse camera 1 type=face-match", "pulse 1"},
            // A device without a GUID is known by numbers, and only that way.
            {"raise camera 5", "begin 6"},
            {"pulse camera 5", "pulse 6"},
            {"raise camera 5 objectType=0", ""},
            {"raise camera 5 objectId=6", ""},
            {"raise camera 1 by=id", ""},
            // An alarm panel may be named either way, or both.
            {"raise camera 7", "begin 7"},
            {"raise camera 7 deviceId=60", "begin 7"},
            {"raise camera 7 by=id", "begin 7"},
            {"raise input 3 by=id", "begin 10"},
            // Something without a hotspot.
            {"raise camera 3", ""},
            {"raise camera 1 plugin=Other", ""},
            {"raise camera 1 deviceGuid=device-2", ""},
            {"raise camera 1 doorGuid=door-2", ""},
            {"raise camera 1 channelGuid=\"\"", ""},
            // The type must agree with the pulse flag, and a pulse must name a channel.
            {"pulse camera 1 type=motion", ""},
            {"raise camera 1 type=face-match", ""},
            {"pulse camera 1 type=100019", ""},
            {"raise camera 1 type=100019", "begin 1"},
            {"pulse input 1 type=901", ""},
            // The linkage.
            {"raise camera 8", ""},
            {"raise camera 9", ""},
            {"raise camera 1 cameraId=99", ""},
            {"raise camera 8 type=77", "begin 8"},
            {"raise camera 1 type=78", ""},
            {"raise camera 7 type=video-loss", ""},
            {"raise camera 7 type=video-loss cid=3941", "begin 7"},
            {"raise camera 7 cid=1940", ""},
            // Doors.
            {"door 1 open", "door 5=0"},
            {"door 1 closed", "door 5=1"},
            {"door 1 201016", "door 5=2"},
            {"door 1 always-closed", "door 5=3"},
            {"door 1 201001", ""},
            {"door 2 open", ""},
        };
        for (const auto& [pCommand, pHeard] : Cases)
            QTest::newRow(pCommand) << pCommand << pHeard;
    }

    void MatchesEventsToHotspots()
    {
        QFETCH(QString, strCommand);
        // Nothing waits after this, so the signals must have come by the time the command returns.
        Run({strCommand});
        QTEST(m_listHeard.join(", "), "strHeard");
    }

    void TheFirstRegisteredHotspotTakesTheAlarm()
    {
        Run({"join camera 1 2"});
        const int iSecond = m_site->AddHotspot(2, HotSpotKind::Camera, 1);
        m_site->Settle();
        // The second command is an input's but carries camera 2's GUID, and that decides: hotspot
        // 2 begins, not 3.
        Run({"raise camera 1", "raise input 1 channelGuid=camera-2"});
        CEmapMgrInterface::DeleteCameraHotspot(1, Gate);
        // Lets the notice of the deletion arrive before the last command, which must then find the
        // second hotspot of camera 1.
        m_site->Settle();
        Run({"raise camera 1"});
        QCOMPARE(m_listHeard,
                 (QStringList{"begin 1", "begin 2", QString("begin %1").arg(iSecond)}));
    }

    void KeepsTheThreeNewestAlarmsAndEndsEachByItsName()
    {
        // The fourth alarm on the same hotspot pushes out the oldest, A.
        Run({"raise camera 1 name=A time=100", "raise camera 1 name=B_1 time=200",
             "raise camera 1 name=C time=300", "raise camera 1 name=C time=400"});
        const auto text = [](int tTime, const char* pName) {
            return QDateTime::fromSecsSinceEpoch(tTime).toString("hh:mm:ss_") + pName;
        };
        QCOMPARE(m_last.listAlarmText, (QList{text(200, "B_1"), text(300, "C"), text(400, "C")}));
        QCOMPARE(m_last.listAlarmType.size(), 3);

        // Two entries are named C; the end with time 400 takes that one and leaves the one from
        // 300.
        Run({"end camera 1 name=C time=400"});
        QCOMPARE(m_last.listAlarmText, (QList{text(200, "B_1"), text(300, "C")}));
        // A is already gone, so its end changes nothing. B_1 began at 200 and is still ended by an
        // event of 900: the name is enough.
        Run({"end camera 1 name=A time=900", "end camera 1 name=B_1 time=900"});
        QCOMPARE(Names(Gate), QStringList{"C"});
        Run({"end camera 1 name=C time=900"});
        QVERIFY(m_last.listAlarmText.isEmpty() && m_last.listAlarmType.isEmpty());
    }

    void ShowsAnAlarmWithASenselessTime()
    {
        Run({"raise camera 1 name=A time=9000000000000000"});
        // Which time is shown does not matter, only that it is a valid one. The quotes keep A from
        // being read as the AM/PM marker, and a missing text fails as an invalid time.
        QVERIFY(QTime::fromString(m_last.listAlarmText.value(0), "hh:mm:ss_'A'").isValid());
    }

    void RemembersTheAlarmsOwnTimeWhileItLasts()
    {
        Run({"raise camera 1 time=100"});
        QCOMPARE(Listener()->GetAlarmTime(Gate), QDateTime::fromSecsSinceEpoch(100));
        QCOMPARE(Listener()->GetAlarmEventType(Gate), 3);
        // Without an alarm the time is an invalid QDateTime, which is also what `ClearAlarm` must
        // leave behind.
        QVERIFY(!Listener()->GetAlarmTime(Lobby).isValid());
        Listener()->ClearAlarm(Gate);
        QVERIFY(!Listener()->GetAlarmTime(Gate).isValid() && Names(Gate).isEmpty());
    }

    void APulseWindowEndsOnlyItsHotspotsPulses()
    {
        Run({"raise camera 1 name=Lasting", "pulse camera 1 name=Line_2"});
        QTimer* pGateWindow = OpenWindows().value(0);
        QCOMPARE(pGateWindow->interval(), 10000);
        // Stretched to an hour, so that the check below can succeed only if the next pulse
        // restarts this timer with a short interval.
        pGateWindow->start(3600000);
        Run({"pulse camera 1 name=Again", "pulse camera 2 name=Other",
             "pulse camera 5 name=Stays"});
        QVERIFY(pGateWindow->remainingTime() <= 10000);
        // Hotspots 1, 2 and 6 have pulsed, yet just two windows are open, so not every pulse gets
        // a window of its own.
        QCOMPARE(OpenWindows().size(), 2);
        // Keeps the other window from expiring while `RunOut` lets the event loop run.
        OpenWindows().last()->stop();

        m_listHeard.clear();
        RunOut(pGateWindow);
        // Both of Gate's pulses, Line_2 and Again, end together with a single signal, while its
        // lasting alarm and the other hotspots keep their texts.
        QCOMPARE(m_listHeard, QStringList{"over 1"});
        QCOMPARE(m_last.listAlarmType, QList<int>{3});
        QCOMPARE(Names(Gate) + Names(Lobby) + Names(Cellar),
                 (QStringList{"Lasting", "Other", "Stays"}));
        // The expired window is gone for good, so this pulse opens a new one beside the stopped
        // one.
        Run({"pulse camera 1"});
        QCOMPARE(OpenWindows().size(), 2);
    }

    void KeepsAFaceAlarmsPicturesWhileItLasts()
    {
        const auto pictures = [] {
            // The start values of camera and kind differ from the -1 and 0 expected when there is
            // no picture, so the call has to write them.
            int nCamera = 0;
            int nKind = -1;
            std::string strUrl;
            ovraclient::FaceRectStruct struFace;
            Listener()->GetAlarmPictureInfo(Lobby, nCamera, strUrl, nKind, struFace);
            return QString("%1 %2 %3 %4")
                .arg(nCamera)
                .arg(strUrl.c_str())
                .arg(nKind)
                .arg(struFace.fY);
        };
        Run({"pulse camera 2 type=face-match pictures=a##b face=[0.25,0.5,0.1,0.1] person=Ada"});
        QCOMPARE(m_last.struIntelAlarmInfo.strName, "Ada");
        QCOMPARE(m_last.nPulse, 1);
        Run({"pulse camera 2 type=intrusion pictures=c##d"});
        // The intrusion's record carries only the separator although its command names c##d, and
        // the face alarm's data stays in store: camera 2, the addresses a##b and 0.5, the second
        // number of `face`.
        QCOMPARE(m_last.strPictureUrl, "##");
        QCOMPARE(pictures(), "2 a##b 2 0.5");
        RunOut(OpenWindows().value(0));
        // Two blanks in a row, because the address between them is empty.
        QCOMPARE(pictures(), "-1  0 0");
    }

    void ASlotMayRaiseAlarmsAndDeleteItsHotspot()
    {
        // Context of the connection below, which therefore ends with this test.
        const QObject scope;
        QStringList listTexts;
        connect(Listener(), &CHotspotAlarmListener::SignalPulseStartAlarm, &scope,
                [&](const HotspotAlarmInfoStruct& record) {
                    // Deletes the record of the very hotspot being signalled, then raises further
                    // alarms from within the signal. `record` must stay readable throughout, which
                    // the later count of one text shows.
                    Listener()->DeleteHotspotRecord(record.nHotspotID);
                    Run({"raise camera 1", "raise camera 2"});
                    listTexts = record.listAlarmText;
                });
        Run({"pulse camera 1"});
        RunOut(OpenWindows().value(0));
        // Hotspot 1 no longer has a record, so neither the new alarm of camera 1 nor the end of
        // its window is signalled. "pulse 1" was noted by the connection made earlier, which runs
        // first.
        QCOMPARE(m_listHeard, (QStringList{"pulse 1", "begin 2"}));
        QCOMPARE(listTexts.size(), 1);
    }

    void AHotZoneShowsThreeHotspotsUntilTheirLastAlarmsEnd()
    {
        constexpr uint Zone = 4;
        CHotzoneAlarmListener* pZones = CHotzoneAlarmListener::Instance();
        // Ignored, because the zone has no record yet.
        pZones->AddAlarm(Zone, Fence, "too early");
        pZones->AddHotzoneRecord(Zone);
        // Leaves hotspot 1 with one alarm, the video loss, so that the first `RemoveAlarm` below
        // must not take its text away.
        Run({"raise camera 1", "raise camera 1 type=video-loss", "end camera 1"});
        pZones->AddAlarm(Zone, Gate, "old");
        // A second text for the same hotspot replaces the first, and adding the zone's record
        // again does not clear it.
        pZones->AddAlarm(Zone, Gate, "gate");
        pZones->AddHotzoneRecord(Zone);
        pZones->RemoveAlarm(Zone, Gate);
        QCOMPARE(m_site->HotzoneTexts(Zone), QList<QString>{"gate"});
        Run({"end camera 1 type=video-loss"});
        pZones->RemoveAlarm(Zone, Gate);
        QVERIFY(m_site->HotzoneTexts(Zone).isEmpty());

        // Five calls name four hotspots, but the zone holds no more than three texts, with the
        // newest last.
        for (int iHotspot : {1, 2, 3, 4, 4})
            pZones->AddAlarm(Zone, iHotspot, QString::number(iHotspot));
        QCOMPARE(m_site->HotzoneTexts(Zone).size(), 3);
        QCOMPARE(m_site->HotzoneTexts(Zone).last(), "4");
        pZones->ClearAlarm(Zone);
        QVERIFY(m_site->HotzoneTexts(Zone).isEmpty());
    }
};

QTEST_MAIN(CAlarmListenerTest)
#include "AlarmListenerTest.moc"
