/*
 * Drives single hotspot items on a canvas through double clicks, menu choices and alarm changes,
 * and checks what they ask the rest of the program to do. AskForVideo flattens an item's signals
 * and the journal's messages into one string, so that a data table can state an outcome as plain
 * text. The door and output tests read the journal's records or messages instead, and take the
 * item's blinking as the sign of an output's state. Each test builds its own CCanvasFixture, while
 * the alarm listener is reached through a shared instance.
 */
#include "CanvasFixture.h"

#include <QtTest>

using namespace Cartolane;
using Test::CCanvasFixture;

Q_DECLARE_METATYPE(Cartolane::ElementType)

namespace {

/// Elements 1 are linked to cameras, by event where that can matter; elements 3 are not.
const QByteArray LinkedSite = R"({
"devices": [{"id": 1, "name": "Recorder"}, {"id": 2, "name": "Panel", "type": "alarm-host"},
            {"id": 3, "name": "Doors", "type": "access-controller"}],
"cameras": [{"id": 1, "name": "A", "device": 1}, {"id": 2, "name": "B", "device": 1},
            {"id": 3, "name": "C", "device": 1}],
"inputs": [
    {"id": 1, "name": "Plain", "device": 1,
     "linkages": [{"event": 0, "cameras": [1]}, {"event": 500, "cameras": [2]}]},
    {"id": 2, "name": "Zone", "device": 2, "zone": true,
     "linkages": [{"event": 0, "cameras": [1]}, {"event": 500, "cameras": [2]}]},
    {"id": 3, "name": "Unlinked", "device": 1}],
"regions": [{"id": 1, "name": "Linked", "device": 2, "linkages": [{"event": 400, "cameras": [3, 1]}]},
            {"id": 3, "name": "Unlinked", "device": 2}],
"doors": [{"id": 1, "name": "Linked", "device": 3, "linkages": [{"event": 500, "cameras": [3]}]},
          {"id": 3, "name": "Unlinked", "device": 3}],
"groups": [{"id": 1, "name": "All", "cameras": [1, 2, 3], "inputs": [1, 2, 3], "regions": [1, 3],
            "doors": [1, 3]}]
})";

/// What a double click on the item opens, or tells the operator.
QString AskForVideo(const CCanvasFixture& canvas, const CHotspotNode* pNode,
                    QDateTime* pPlaybackTime = nullptr)
{
    QStringList listResults;
    // The position is part of the answer. A signal that brings any point other than the global
    // place of the item's offset 250, 0 is noted as "misplaced", which matches no expected result.
    const auto record = [&](const QString& strWhat, QPoint ptPos) {
        const QPoint ptBesideIcon = canvas.view.mapToGlobal(canvas.At(pNode, {250, 0}));
        listResults << (ptPos == ptBesideIcon ? strWhat : "misplaced");
    };
    // The slots refer to locals of this function, so they are tied to this object and end with it
    // on return. Without it, a second call for the same item would also run the slots of the
    // first, on variables that are gone.
    QObject context;
    QObject::connect(
        pNode, &CHotspotNode::SignalOpenPreview, &context,
        [&](ID idCamera, int nHotspotID, const QString& strTitle, QPoint ptPos) {
            record(QString("live %1 for %2 %3").arg(idCamera).arg(nHotspotID).arg(strTitle), ptPos);
        });
    QObject::connect(pNode, &CHotspotNode::SignalOpenPlayback, &context,
                     [&](ID idCamera, int, const QString&, QPoint ptPos, const QDateTime& time) {
                         record(QString("playback %1").arg(idCamera), ptPos);
                         if (pPlaybackTime)
                             *pPlaybackTime = time;
                     });
    QObject::connect(pNode, &CHotspotNode::SignalOpenRegionPreview, &context,
                     [&](const std::vector<ID>& vcCameraIDs, QPoint ptPos) {
                         QString strWhat = "cameras";
                         for (const ID idCamera : vcCameraIDs)
                             strWhat += ' ' + QString::number(idCamera);
                         record(strWhat, ptPos);
                     });
    QObject::connect(pNode, &CHotspotNode::SignalOpenDoor, &context,
                     [&](const std::string& strDoorGUID, ID idCamera, QPoint ptPos) {
                         record(QString("%1 with %2").arg(strDoorGUID.c_str()).arg(idCamera),
                                ptPos);
                     });
    // Cleared right before the click, so that older messages cannot slip into the answer. Signals
    // come first in the joined text, then messages, and the text is read as soon as the double
    // click returns.
    Test::Journal::Clear();
    canvas.DoubleClick(canvas.IconOf(pNode));
    return (listResults + Test::Journal::Messages()).join('|');
}

} // namespace

class HotspotCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheVideo_data()
    {
        QTest::addColumn<ElementType>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("result");

        const char* pUnlinked = "It has not config the trigger camera!Please config the trigger "
                                "camera in the Event Management!";
        // The expected text holds the camera's id, then the hotspot's id 7 and its title "Name",
        // both as the signal delivers them.
        QTest::newRow("camera") << ElementType::Camera << 2 << "live 2 for 7 Name";
        // Every item gets event type 500. The plain input still takes camera 1 from its linkage
        // for event 0, while the zone, with the same two linkages, takes camera 2 from the one for
        // event 500.
        QTest::newRow("plain input") << ElementType::AlarmInput << 1 << "live 1 for 7 Name";
        QTest::newRow("zone, by event") << ElementType::AlarmInput << 2 << "live 2 for 7 Name";
        QTest::newRow("unlinked input") << ElementType::AlarmInput << 3 << pUnlinked;
        // Id 9 occurs in no list of LinkedSite, so the element that the item is bound to cannot be
        // found.
        QTest::newRow("lost input")
            << ElementType::AlarmInput << 9 << "No alarminput found in groups.";
        // The only linkage is for event 400 although the item's event is 500, so a region opens
        // its cameras whatever the event. They keep the order of the linkage, 3 before 1.
        QTest::newRow("region") << ElementType::Region << 1 << "cameras 3 1";
        QTest::newRow("unlinked region") << ElementType::Region << 3 << pUnlinked;
        QTest::newRow("lost region") << ElementType::Region << 9 << "No region found in groups.";
        QTest::newRow("door") << ElementType::Door << 1 << "door-1 with 3";
        QTest::newRow("unlinked door") << ElementType::Door << 3 << pUnlinked;
        QTest::newRow("lost door") << ElementType::Door << 9 << "No door found in groups.";
        // An output has no video to offer: no signal and no message, hence the empty text.
        QTest::newRow("output") << ElementType::AlarmOutput << 1 << "";
    }

    void findsTheVideo()
    {
        QFETCH(ElementType, type);
        QFETCH(int, id);
        CCanvasFixture canvas(LinkedSite);
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(type, id);
        pNode->SetAlarmEventType(500);

        QTEST(AskForVideo(canvas, pNode), "result");
        // Checked for the lost and unlinked rows too, so the paths that end in a message must
        // leave this count at zero just like those that open video.
        QCOMPARE(canvas.Groups()->CountHandOuts(), 0);
    }

    void playsBackOnlyFromTheAlarmsOwnTime()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(ElementType::Camera, 1);
        const QDateTime foreignTime = QDateTime::fromSecsSinceEpoch(1000);
        pNode->SetAlarmTime(foreignTime);
        // Clear has to drop the foreign time along with the rest. The item is then bound anew and
        // shows an alarm without a time, for which a double click must open live video.
        pNode->Clear();
        pNode->SetOwnID(canvas.OwnID);
        pNode->SetBoundID(1);
        pNode->show();
        pNode->UpdateAlarmDisplay({"at no known time"});
        QCOMPARE(AskForVideo(canvas, pNode), "live 1 for 7 Name");

        // An alarm that began while the item showed something else.
        CHotspotAlarmListener* pListener = CHotspotAlarmListener::Instance();
        pListener->AddCameraHotspotRecord(1, canvas.OwnID, "VelquinDevicePlugin", "device-1",
                                          "camera-1", 1, 1);
        canvas.Run("raise camera 1 type=video-loss");
        QTRY_VERIFY(pListener->GetAlarmTime(canvas.OwnID).isValid());
        // The wrong time is set on purpose after the listener knows the right one: SyncAlarmState
        // must replace it, so that playback starts at the listener's time.
        pNode->SetAlarmTime(foreignTime);
        pNode->SyncAlarmState();
        QDateTime playbackTime;
        QCOMPARE(AskForVideo(canvas, pNode, &playbackTime), "playback 1");
        QCOMPARE(playbackTime, pListener->GetAlarmTime(canvas.OwnID));
        QCOMPARE(pNode->GetAlarmEventType(), int(ovraclient::Alarm::VideoLoss));
        canvas.Choose(pNode, "Show Alarm History");
        QVERIFY(canvas.ReadMenu().contains("Video loss"));

        // The sync that follows must not bring the cleared alarm back, so the item stays still and
        // a double click opens live video again.
        pNode->ClearAlarm();
        pNode->SyncAlarmState();
        QVERIFY(!pNode->IsBlinking());
        QCOMPARE(AskForVideo(canvas, pNode), "live 1 for 7 Name");
    }

    void commandsTheDoor_data()
    {
        QTest::addColumn<bool>("always");
        QTest::addColumn<bool>("open");
        // The row tags are the menu entries themselves, since commandsTheDoor passes the current
        // tag to Choose. Changing a tag changes the entry that is looked for.
        QTest::newRow("Open Door") << false << true;
        QTest::newRow("Close Door") << false << false;
        QTest::newRow("Always Open") << true << true;
        QTest::newRow("Always Close") << true << false;
    }

    void commandsTheDoor()
    {
        QFETCH(bool, always);
        QFETCH(bool, open);
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());

        canvas.Choose(canvas.AddHotspot(ElementType::Door, 2), QTest::currentDataTag());

        const QJsonObject command{{"door", 2}, {"always", always}, {"open", open}};
        QCOMPARE(Test::Journal::Records(Fundix::Journal::Kind::Device, command).size(), 1);
    }

    void switchesTheOutput_data()
    {
        QTest::addColumn<int>("id");
        // The id of the output, and of its device.
        QTest::newRow("on a recorder") << 1;
        QTest::newRow("on an alarm host") << 2;
    }

    void switchesTheOutput()
    {
        QFETCH(int, id);
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(ElementType::AlarmOutput, id);
        pNode->RegisterAlarmOutputObserver();

        canvas.Choose(pNode, "Open");
        // The item follows the output's state with a delay, so blinking is polled here and after
        // "Close".
        QTRY_VERIFY(pNode->IsBlinking());
        canvas.Choose(pNode, "Close");
        QTRY_VERIFY(!pNode->IsBlinking());
        // From here on commands for this id are refused. The item is still after "Close", and a
        // failed "Open" must leave it so and only add its message.
        canvas.Run(QString("refuse %1").arg(id));
        canvas.Choose(pNode, "Open");

        QVERIFY(!pNode->IsBlinking());
        QCOMPARE(Test::Journal::Messages(),
                 QStringList({"Open Success!", "Close Success!", "Open Failed!"}));
    }

    void watchesItsOutputUntilCleared()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        CHotspotNode* pNode = canvas.AddHotspot(ElementType::AlarmOutput, 1);
        pNode->RegisterAlarmOutputObserver();
        canvas.Run("output 1 on thread=true");
        QTRY_VERIFY(pNode->IsBlinking());
        // Ending the alarm must not end the blinking that stands for an output that is switched
        // on.
        pNode->ClearAlarm();
        QVERIFY(pNode->IsBlinking());

        // The notice is still on its way when the item is given to a camera in alarm.
        canvas.Run("output 1 off thread=true");
        canvas.Commands().WaitUntilIdle();
        // Both calls must come before processEvents, which delivers the waiting notice. If Clear
        // left the item watching the output, that notice would stop the blinking that now belongs
        // to the motion alarm.
        pNode->Clear();
        pNode->UpdateAlarmDisplay({"motion"});
        QCoreApplication::processEvents();

        QVERIFY(pNode->IsBlinking());
        QCOMPARE(canvas.Groups()->CountHandOuts(), 0);
    }
};

QTEST_MAIN(HotspotCommandsTest)
#include "HotspotCommandsTest.moc"
