/*
 * Checks that engine codes map to the window's event types and that client alarms reach a play
 * window in the right form. The alarm tests share one path: AlarmOn fills an alarm from a camera,
 * Send emits it through the global client controller, and Listener notes what the alarm listener
 * signals and can ask it for the active alarms. A Listener, and with it the site fixture, is
 * created before AlarmOn is called, because the camera's data is read at once.
 */
#include "OvraPlayWindow/controller/Alarm/StreamPlayWindowAlarmListener.h"
#include "OvraPlayWindow/controller/Event/DownloadEvent.h"
#include "OvraPlayWindow/controller/Event/LiveViewEvent.h"
#include "OvraPlayWindow/controller/Event/PlaybackRemoteEvent.h"
#include "OvraPlayWindow/controller/Event/SearchFileEvent.h"
#include "Strativa/ClientAlarmEventPool.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"
#include "support/SiteFixture.h"

#include <QtTest>

using namespace OvraPlayWindow;
using ovraclient::Alarm::AlarmType;
using Alarm = Strativa::ClientAlarmEventStruct;

namespace {

ovraclient::ICamera* Camera(ID id)
{
    return Strativa::ClientController()->GetICameraByID(id);
}

// The GUID and plugin ID are read from the camera itself, so the ID has to be one that the
// controller knows. With `start` false the result describes the end of the same alarm.
Alarm AlarmOn(ID camera, int type, const QString& name, bool start = true)
{
    Alarm alarm;
    alarm.enumAlarmType = AlarmType(type);
    alarm.strAlarmName = name;
    alarm.bStart = start;
    alarm.nCameraID = camera;
    alarm.strChannelGUID = Camera(camera)->GetGUID();
    alarm.strPluginID = Camera(camera)->GetPluginID();
    return alarm;
}

// The event is a local and only its address is emitted. Receivers have to finish with it during
// the emit, and the tests read the outcome right after the call.
void Send(const Alarm& alarm)
{
    Strativa::CClientAlarmEventPool event(alarm);
    emit Strativa::ClientController()->SignalClientAlarmEvent(&event);
}

struct Listener
{
    Listener()
    {
        // Notes look like "camera-1 -Loss", with + for a start. The lambda holds `this`, so a
        // Listener must stay where it was built.
        QObject::connect(&listener, &CStreamPlayWindowAlarmListener::SignalUpdateAlarmState,
                         [this](const std::string& guid, const std::string&, AlarmType, bool start,
                                const QString& name) {
                             signalled.append(QString::fromStdString(guid) + (start ? " +" : " -")
                                              + name);
                         });
    }

    QStringList Active(ID camera) const
    {
        QList<QVariant> alarms;
        listener.GetCameraActiveAlarms(Camera(camera), alarms);
        QStringList names;
        for (const QVariant& alarm : alarms)
            names.append(alarm.value<AlarmParam>().strAlarmName);
        return names;
    }

    // Built first and destroyed last, so the site outlives the listener.
    Test::CSiteFixture site;
    CStreamPlayWindowAlarmListener listener;
    QStringList signalled;
};

} // namespace

class PlayWindowEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void engineCodesBecomeEventTypes()
    {
        // The index is the engine's code, the value the expected type: code 14 gives 26, codes 19
        // and 20 both give 17, and code 30 gives 0.
        const int playbackTypes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 26, 27,
                                     25, 15, 16, 17, 17, 18, 19, 20, 21, 22, 24, 28, 14, 31, 0};
        Replora::CPlaybackObserver::Param playback;
        for (int code = 0; code < int(std::size(playbackTypes)); ++code) {
            playback.enumCode = Replora::PlaybackCode(code);
            QCOMPARE(int(CPlaybackRemoteEvent(playback).GetEventType()), playbackTypes[code]);
        }

        const int searchTypes[] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 7, 0};
        for (int code = 0; code < int(std::size(searchTypes)); ++code) {
            Replora::CSearchObserver::Param search;
            search.enumCode = Replora::SearchCode(code);
            QCOMPARE(int(CSearchFileEvent(search).GetEventType()), searchTypes[code]);
        }

        Replora::PlaybackDownloadParam download;
        download.enumCode = Replora::DownloadCode::Failed;
        QCOMPARE(int(CPlaybackDownloadEvent(download).GetEventType()), 6);
        download.enumCode = Replora::DownloadCode(7);
        QCOMPARE(int(CPlaybackDownloadEvent(download).GetEventType()), 0);
        QCOMPARE(int(CEventDownloadEvent().GetEventType()), 0);
    }

    void aRecordTravelsAsAValue()
    {
        const QVariant carried = QVariant::fromValue(CLiveViewEvent(
            Livora::CPreviewObserver::Param{Livora::PreviewCode::StreamLost, 4, "text", 19, 104}));
        const auto event = carried.value<CLiveViewEvent>();
        // QMetaType::type() finds only registered names, so this fails if the type isn't
        // registered under its full name.
        QCOMPARE(carried.userType(), QMetaType::type("OvraPlayWindow::CLiveViewEvent"));
        QVERIFY(event.GetCode() == Livora::PreviewCode::StreamLost && event.GetCameraID() == 4);
        QVERIFY(event.GetText() == "text" && event.GetErrorModule() == 19
                && event.GetErrorCode() == 104);
        QVERIFY(CLiveViewEvent().GetCode() == Livora::PreviewCode::Stopped);
    }

    void playWindowsKnow104AlarmTypes()
    {
        int admitted = 0;
        // Adding true counts one, so admitting or dropping a single type in this range changes the
        // sum.
        for (int type = -1; type < 101000; ++type)
            admitted += CStreamPlayWindowAlarmListener::IsPlayWindowAlarmType(AlarmType(type));
        QCOMPARE(admitted, 104);
    }

    void activeAlarmsComeInAFixedOrder()
    {
        Listener alarms;
        // "Motion" replaces "Moved", as both are type 3 on camera 1, and type 1105 is signalled
        // without being kept. The expected order, types 3, 2, 100103, isn't that of arrival.
        Send(AlarmOn(1, 100103, "Face"));
        Send(AlarmOn(1, 2, "Loss"));
        Send(AlarmOn(1, 3, "Moved"));
        Send(AlarmOn(1, 3, "Motion"));
        Send(AlarmOn(1, 1105, "Signalled only"));
        Send(AlarmOn(2, 6, "Elsewhere"));
        QCOMPARE(alarms.Active(1), QStringList({"Motion", "Loss", "Face"}));

        Alarm otherPlugin = AlarmOn(1, 3, "Motion", false);
        // An end from another plugin leaves "Motion" active but is still signalled: six starts and
        // two ends make 8.
        otherPlugin.strPluginID += "2";
        Send(otherPlugin);
        Send(AlarmOn(1, 2, "Loss", false));
        QCOMPARE(alarms.Active(1), QStringList({"Motion", "Face"}));
        QCOMPARE(alarms.signalled.size(), 8);
        QCOMPARE(alarms.signalled.last(), "camera-1 -Loss");

        // A null camera yields false, and the list passed in is emptied.
        QList<QVariant> stale = {1};
        QVERIFY(!alarms.listener.GetCameraActiveAlarms(nullptr, stale) && stale.isEmpty());
    }

    void inputAlarmsShowOnTheLinkedCameraAndStraysAreDropped()
    {
        Listener alarms;
        Alarm pulse = AlarmOn(1, 3, "Pulse");
        pulse.bPulse = true;
        Alarm noCamera = AlarmOn(1, 3, "No camera");
        noCamera.nCameraID = ovraclient::InvalidID;
        Alarm input = AlarmOn(1, 0, "Fence");
        for (const Alarm& stray : {pulse, noCamera, input, AlarmOn(1, 17, "Unknown type")})
            Send(stray);
        QCOMPARE(alarms.signalled, QStringList());

        // Type 0 was dropped without a linked camera. With one, the alarm belongs to camera 2 in
        // signal and list, although nCameraID is still 1.
        input.nLinkCameraID = 2;
        Send(input);
        QCOMPARE(alarms.signalled, QStringList("camera-2 +Fence"));
        QCOMPARE(alarms.Active(1), QStringList());
        QCOMPARE(alarms.Active(2), QStringList("Fence"));
    }
};

QTEST_MAIN(PlayWindowEventsTest)
#include "PlayWindowEventsTest.moc"
