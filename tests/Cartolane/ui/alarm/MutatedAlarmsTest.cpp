/*
 * Feeds thousands of randomly altered alarm events to an open map page and checks after each that
 * it was either dropped or shown at an element it names. Genuine events are first recorded from
 * the simulated site, then mutated and emitted directly on the client controller. FaultAfter
 * compares the hotspots' texts before and after an event and returns a description of the first
 * fault, or an empty string. One page serves the whole run, so state piles up between the periodic
 * clean-ups. At the end, unaltered alarms must still work.
 */
#include "support/MutatedAlarms.h"
#include "Cartolane/ui/alarm/EMapPulseAlarmTimer.h"
#include "Cartolane/ui/alarm/EMapPulseAlarmTimerManager.h"
#include "Cartolane/ui/alarm/EmapHistoryAlarm.h"
#include "Cartolane/ui/alarm/EmapHistoryAlarmItem.h"
#include "OvraPlayWindow/controller/Alarm/StreamPlayWindowAlarmListener.h"
#include "support/AlarmPageFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

using namespace Cartolane;
using Test::AlarmEvent;

namespace {

// With a pause after every 250 events this gives 40 rounds of painting, and one event in 40 makes
// about 250 face alarms.
constexpr int Events = 10000;
constexpr int EventsBetweenPaints = 250;
/// A face alarm costs a hundred times what another does.
constexpr int OtherEventsPerFaceAlarm = 40;
/// A far longer text keeps the GUI thread busy for as long as it is on the screen.
constexpr int MaxShownLength = 1000;

struct Spot
{
    const char* szElement;
    HotSpotKind enumKind;
    int iElementID;
    /// The row of its map's group; a hot zone leads from the first map to the second.
    int iMap;
    /// The element's GUID; empty for the camera that is known by numbers.
    const char* szGUID;
};

/// The hotspots' ids count from 1 in this order.
constexpr Spot Spots[] = {
    {"camera 1", HotSpotKind::Camera, 1, 0, "camera-1"},
    {"input 1", HotSpotKind::AlarmInput, 1, 0, "input-1"},
    {"door 1", HotSpotKind::Door, 1, 0, "door-1"},
    {"camera 4", HotSpotKind::Camera, 4, 1, "camera-4"},
    {"camera 5", HotSpotKind::Camera, 5, 1, ""},
    {"input 3", HotSpotKind::AlarmInput, 3, 1, "input-3"},
    {"region 3", HotSpotKind::Region, 3, 1, "region-3"},
    {"door 3", HotSpotKind::Door, 3, 1, "door-3"},
};
constexpr int SpotCount = std::size(Spots);
constexpr int ZoneID = 1;

// Tells whether the event could belong to the spot, not that it must be shown there. A GUID counts
// in whichever of the four fields it stands, since a mutated event need not fit its kind.
bool Names(const AlarmEvent& event, const Spot& spot)
{
    // Handled apart because an empty GUID would match any event that leaves one of the four fields
    // empty.
    if (*spot.szGUID == '\0')
        return event.enumObjectType == ovraclient::IAlarm::WithObjectID;
    return QList<std::string>{event.strChannelGUID, event.strAlarmInputGUID, event.strRegionGUID,
                              event.strDoorGUID}
        .contains(spot.szGUID);
}

} // namespace

class CMutatedAlarmsTest : public QObject
{
    Q_OBJECT

    std::optional<Test::CAlarmPageFixture> m_site;
    int m_iShownMap = 0;

    /// What the site sends for the commands, which also run.
    std::vector<AlarmEvent> Record(const QStringList& listCommands)
    {
        std::vector<AlarmEvent> vcEvents;
        // As the connection's context it ends the connection when it is destroyed. Being declared
        // after vcEvents it goes first, so the lambda cannot write to a vector that is gone.
        const QObject recorder;
        connect(&m_site->Site().Alarms(), &Host::CAlarms::SignalEventSent, &recorder,
                [&](const AlarmEvent& event) { vcEvents.push_back(event); });
        for (const QString& strCommand : listCommands)
            m_site->Run(strCommand);
        return vcEvents;
    }

    void ShowMap(int iMap)
    {
        m_site->ShowGroup(iMap);
        m_iShownMap = iMap;
    }

    // Ends the running pulse windows at once instead of waiting for their time to pass.
    static void RunOutPulseWindows()
    {
        const QObject* pWindows = CEMapPulseAlarmTimerManager::Instance();
        for (CEMapPulseAlarmTimer* pWindow : pWindows->findChildren<CEMapPulseAlarmTimer*>())
            pWindow->OnEMapPulseAlarmEnd();
        // processEvents does not deliver deferred deletions, so without this line objects given to
        // deleteLater would pile up over the run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int GetLongestLabelLength()
    {
        int iLongest = 0;
        for (const QLabel* pLabel : m_site->Window().findChildren<QLabel*>())
            iLongest = std::max(iLongest, pLabel->text().size());
        return iLongest;
    }

    /// Sends the event, and says what is wrong afterwards.
    QString FaultAfter(const AlarmEvent& event)
    {
        // Taken before the event is sent, because alarms from earlier events may still be present
        // and only a difference can be blamed on this one.
        QList<QList<QString>> listBefore;
        for (int nID = 1; nID <= SpotCount; ++nID)
            listBefore.append(m_site->HotspotTexts(nID));
        Strativa::CClientAlarmEventPool pool(event);
        // The state is read straight after this, so the checks count on the event being handled
        // before emit returns.
        emit Strativa::ClientController()->SignalClientAlarmEvent(&pool);

        bool bAlarmBehindZone = false;
        for (int nID = 1; nID <= SpotCount; ++nID) {
            const Spot& spot = Spots[nID - 1];
            const QList<QString> listTexts = m_site->HotspotTexts(nID);
            const bool bChanged = listTexts != listBefore[nID - 1];
            if (bChanged && !Names(event, spot))
                return QString("%1 took another element's alarm").arg(spot.szElement);
            if (listTexts.size() > MaxAlarmTexts)
                return QString("%1 has too many texts").arg(spot.szElement);
            // Events of this type may change the texts without any blinking, so they are exempt
            // from the next check.
            constexpr int NeverShown = 100505;
            // A changed spot must blink exactly when it has texts. Only spots on the shown map
            // have an item on the page to ask.
            if (bChanged && spot.iMap == m_iShownMap && event.enumAlarmType != NeverShown
                && m_site->Item(nID)->IsBlinking() == listTexts.isEmpty())
                return QString("%1 does not show its state").arg(spot.szElement);
            bAlarmBehindZone |= spot.iMap == 1 && !listTexts.isEmpty();
        }
        // The zone must have texts exactly when some spot on the second map has. This is checked
        // after every event, whichever map is shown.
        if (m_site->HotzoneTexts(ZoneID).isEmpty() == bAlarmBehindZone)
            return "the hot zone does not show its map's state";
        return {};
    }

private slots:
    void initTestCase()
    {
        m_site.emplace();
        const int maps[] = {m_site->AddPlan(1), m_site->AddPlan(2)};
        // The order of Spots decides the hotspot ids, and FaultAfter relies on it when it pairs id
        // nID with Spots[nID - 1].
        for (const Spot& spot : Spots)
            m_site->AddHotspot(maps[spot.iMap], spot.enumKind, spot.iElementID);
        m_site->AddHotZone(maps[0], maps[1]);
        m_site->Open();
        m_site->Find<QAbstractButton>("m_PBtnShowHistory")->click();
        // Failed downloads, and the offscreen platform about each message that they cause.
        QLoggingCategory::setFilterRules("default=false\ndefault.info=true");
    }

    void cleanupTestCase() { m_site.reset(); }

    void AnEventIsDroppedOrShownWhereItBelongs()
    {
        OvraPlayWindow::CStreamPlayWindowAlarmListener playWindows;
        QStringList listCommands{"door 1 open", "door 3 closed", "pulse camera 1",
                                 "pulse camera 5"};
        for (const Spot& spot : Spots)
            listCommands << QString("raise ") + spot.szElement << QString("end ") + spot.szElement;
        // Each raise is followed by its end, so the recording leaves none of these alarms standing
        // while still supplying both kinds of event.
        const std::vector<AlarmEvent> vcOthers = Record(listCommands);
        const std::vector<AlarmEvent> vcFaces = Record(
            {"pulse camera 1 type=face-match similarity=90", "pulse camera 4 type=face-capture",
             "pulse camera 5 type=face-match similarity=80"});

        Test::CRandom random;
        for (int i = 1; i <= Events; ++i) {
            const bool bFace = random.OneIn(OtherEventsPerFaceAlarm);
            const QString strFault = FaultAfter(MutateAlarm(bFace ? vcFaces : vcOthers, random));
            QVERIFY2(strFault.isEmpty(), qPrintable(QString("Event %1: ").arg(i) + strFault));
            if (i % EventsBetweenPaints != 0)
                continue;
            QCoreApplication::processEvents();
            QVERIFY(GetLongestLabelLength() < MaxShownLength);
            RunOutPulseWindows();
            ShowMap(random.Between(0, 1));
            // Clearing in some rounds only lets alarms build up across map switches in the others.
            if (m_iShownMap == 0)
                m_site->Find<QAbstractButton>("m_pBtnClearAlarm")->click();
        }

        const auto listRows = m_site->Window().findChildren<CEmapHistoryAlarmItem*>();
        // An exact match shows both that the history filled up and that it stopped at its limit.
        QCOMPARE(listRows.size(), CEmapHistoryAlarm::MaxRows);
        QVERIFY(!Test::Journal::Text().contains(Test::Password));

        // Sound alarms still come and go.
        ShowMap(0);
        m_site->Find<QAbstractButton>("m_pBtnClearAlarm")->click();
        for (int nID = 1; nID <= SpotCount; ++nID) {
            const Spot& spot = Spots[nID - 1];
            ShowMap(spot.iMap);
            m_site->Run(QString("raise ") + spot.szElement);
            QVERIFY2(m_site->Item(nID)->IsBlinking(), spot.szElement);
            m_site->Run(QString("end ") + spot.szElement);
            QVERIFY2(!m_site->Item(nID)->IsBlinking(), spot.szElement);
        }
        QList<QVariant> listAlarms;
        // Camera 2 has no hotspot here, so this alarm tests the play windows' listener, which has
        // been alive through all the mutated events.
        m_site->Run("raise camera 2 name=Sound");
        playWindows.GetCameraActiveAlarms(Strativa::ClientController()->GetICameraByID(2),
                                          listAlarms);
        // value(0) gives an invalid QVariant for an empty list, so a lost alarm fails the
        // comparison instead of reading out of range.
        QCOMPARE(listAlarms.value(0).value<OvraPlayWindow::AlarmParam>().strAlarmName, "Sound");
    }
};

QTEST_MAIN(CMutatedAlarmsTest)
#include "MutatedAlarmsTest.moc"
