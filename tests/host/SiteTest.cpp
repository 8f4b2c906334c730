/*
 * Checks how a site is built from JSON text and how commands, alarms, observers and rights then
 * act on it. The reading tests make a CSite from a short text and compare what ErrorOf returns:
 * the message of a CInputError, or an empty string if the text was accepted. The later tests start
 * from a CSiteFixture, mostly change the site with command lines through its Run, and look at the
 * result through the site, the group manager or ClientController. Events that come within a call
 * are read straight away; those that come later are awaited with QTRY macros.
 */
#include "Strativa/PublicClientController.h"
#include "host/site/Camera.h"
#include "host/site/Elements.h"
#include "support/SiteFixture.h"

#include <QtTest>

using namespace ovraclient;
using Strativa::ClientController;

namespace {

// An empty result means that no CInputError was thrown. Exceptions of other types pass through and
// are not reported as a refusal.
template <class Function>
QString ErrorOf(const Function& function)
{
    try {
        function();
    } catch (const Host::CInputError& error) {
        return error.what();
    }
    return {};
}

/// Collects the alarm events that the client emits.
class CAlarmSpy : public QObject, public QList<Host::AlarmEvent>
{
public:
    explicit CAlarmSpy(Host::CSite& site)
    {
        // The direct connection runs the lambda in the thread that emits, before the emission
        // returns, so a test can read the event right after the command that caused it.
        connect(
            &site.Alarms(), &Host::CAlarms::SignalEventSent, this,
            [this](const Host::AlarmEvent& event) { append(event); }, Qt::DirectConnection);
    }
};

struct Observer : IGroupObserver, IGroupManagerObserver
{
    std::function<void(const GroupEvent&)> onGroup;
    std::function<void(const GroupManagerEvent&)> onManager;

    void HandleGroupEvent(const GroupEvent& event) override { onGroup(event); }
    void HandleGroupManagerEvent(const GroupManagerEvent& event) override { onManager(event); }
};

} // namespace

class SiteTest : public QObject
{
    Q_OBJECT

private slots:
    void badSiteFileNamesThePlace_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("error");
        const auto row = [](const char* pName, const QString& strKeys, const char* pError) {
            QTest::newRow(pName) << R"({"devices": [{"id": 1, "name": "D"}],)" + strKeys + '}'
                                 << pError;
        };
        // The placeholder lies just before the closing brace of the camera. An argument may add
        // keys to it, or close it and start another, as the row "id twice" does to get a second
        // camera with an id and nothing else.
        const QString strCamera = R"("cameras": [{"id": 1, "name": "C", "device": 1%1}])";
        row("syntax", "\n\n]", "s.json:3: ");
        row("unknown key", strCamera.arg(R"(, "chanel": 2)"),
            "s.json: cameras[0].chanel: unknown key");
        // An object's keys are checked in the order of their names, each with what lies below it
        // before the next.
        row("unknown keys", strCamera.arg(R"(, "zz": 1, "aa": 2)"),
            "s.json: cameras[0].aa: unknown key");
        row("unknown key below", strCamera.arg(R"(, "linkages": [{"xx": 1}], "zz": 1)"),
            "s.json: cameras[0].linkages[0].xx: unknown key");
        row("wrong type", strCamera.arg(R"(, "channel": "2")"),
            "cameras[0].channel: expected a number");
        row("bad word", strCamera.arg(R"(, "kind": "x")"),
            "cameras[0].kind: expected one of analog");
        row("missing", R"("groups": [{"id": 1}])", "groups[0].name: missing");
        // The second camera has no name or device either, yet the id is what is reported, so it is
        // checked before those.
        row("id twice", strCamera.arg(R"(}, {"id": 1)"), "cameras[1].id: is taken");
        row("key twice",
            strCamera.arg(
                R"(, "linkages": [{"map": true}, {"event": 7, "map": true, "map": false}])"),
            "s.json: cameras[0].linkages[1].map: given twice");
        // An escape is undone where the key is written, which leaves the bytes after it behind.
        row("key twice, once with an escape", strCamera.arg(R"(, "ptz": true, "p\u0074z": false)"),
            "s.json: cameras[0].ptz: given twice");
        // Keys out of their order are sorted first, and so are they checked.
        const auto keys = [](int nKeys) {
            QString strKeys;
            // Two digits with a leading zero make the order of the names that of the numbers: x00,
            // x01 and so on, so x00 is the first unknown key met in the row with 70 of them.
            for (int i = 0; i < nKeys; ++i)
                strKeys += QString(R"(, "x%1": 0)").arg(i, 2, 10, QChar('0'));
            return strKeys;
        };
        // The list of keys already holds x05. The repetition is reported although x00, which sorts
        // before it, is unknown: here the key given twice is found before the unknown ones.
        row("key twice among many", strCamera.arg(keys(20) + R"(, "x05": 1)"),
            "s.json: cameras[0].x05: given twice");
        // Between the two "kind" keys lies an object with 21 keys of its own. They belong to
        // another level and must neither hide the repetition nor be reported in its stead.
        row("key twice after many",
            strCamera.arg(R"(, "kind": "network", "ptz": {"a": 0)" + keys(20) + R"(}, "kind": "")"),
            "s.json: cameras[0].kind: given twice");
        row("unknown key among very many", strCamera.arg(keys(70)),
            "s.json: cameras[0].x00: unknown key");
        // A key beyond ASCII is neither taken for one that it resembles nor lost from its place.
        row("key beyond ASCII", R"("cameras": [{"id": 1, "nam\u0165": "C", "device": 1}])",
            "s.json: cameras[0].name: missing");
        row("unknown key beyond ASCII", strCamera.arg(R"(, "kanál": 2)"),
            "s.json: cameras[0].kanál: unknown key");
        // The first camera states no guid; it holds "camera-1" by default, made from its kind and
        // id, and so the second cannot take it.
        row("guid twice",
            strCamera.arg(R"(}, {"id": 2, "name": "C2", "device": 1, "guid": "camera-1")"),
            "cameras[1].guid: is taken");
        row("no device", R"("inputs": [{"id": 1, "device": 7}])",
            "inputs[0].device: there is no device 7");
        row("no member", R"("groups": [{"id": 1, "name": "G", "doors": [4]}])",
            "groups[0].doors[0]: there is no door 4");
        row("no trigger camera", strCamera.arg(R"(, "linkages": [{"cameras": [9]}])"),
            "cameras[0].linkages[0].cameras[0]: there is no camera 9");
        row("door id", R"("doors": [{"id": 100000, "name": "D", "device": 1}])", "doors[0].id: ");
        row("clear key", strCamera.arg(R"(, "streamKey": "hunter2")"),
            "streamKey: write it as ${NAME}");
        row("unset variable", strCamera.arg(R"(, "streamKey": "${NEVER_SET}")"),
            "NEVER_SET is not set");
    }

    void badSiteFileNamesThePlace()
    {
        QFETCH(QString, json);
        QFETCH(QString, error);
        const QString strError = ErrorOf([&] { Host::CSite(json.toUtf8(), "s.json"); });
        // The error is searched for anywhere in the message, as some rows give only the end of the
        // place or leave the file's name out.
        QVERIFY2(strError.contains(error) && !strError.contains("hunter2"), qPrintable(strError));
    }

    /// The reader says only that a text is no JSON; the line comes from another look at it.
    void textThatIsNoJsonNamesTheLine_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        const QByteArray device = "{\"devices\": [{\"id\": 1,\n\"name\": ";
        QTest::newRow("not UTF-8") << device + "\"caf\xe9\"}]}"
                                   << "s.json:2: not valid UTF-8";
        QTest::newRow("control character") << device + "\"a\tb\"}]}"
                                           << "s.json:2: a control character in a text";
        QTest::newRow("text not closed") << device + "\"D}]}"
                                         << "s.json:2: a text is not closed";
        QTest::newRow("lone surrogate") << device + "\"\\ud800\"}]}"
                                        << "s.json:2: a surrogate without its pair";
        QTest::newRow("after the end") << device + "\"D\"}]}\n]"
                                       << "s.json:3: expected the end of the text";
        // The reader takes a number too small for a double for 0.
        QTest::newRow("too small a number") << device + "\"D\", \"clockOffset\":\n-1e-400}]}"
                                            << "s.json:3: a number that a double cannot hold";
        // This is 2 to the power of 64, one more than an unsigned 64-bit number can hold.
        QTest::newRow("too large a whole number")
            << device + "\"D\", \"clockOffset\": 18446744073709551616}]}"
            << "s.json:2: a whole number beyond 64 bits";
        // The top, the list and the device hold the lists.
        constexpr int Deepest = 1024 - 3;
        // Three levels around 1022 lists make 1025, one more than the limit of 1024.
        QTest::newRow("nested too deeply")
            << device + "\"D\", \"x\":\n" + QByteArray(Deepest + 1, '[')
                   + QByteArray(Deepest + 1, ']') + "}]}"
            << "s.json:3: nested too deeply";
        QTest::newRow("as deep as it may be")
            << device + "\"D\", \"x\":\n" + QByteArray(Deepest, '[') + QByteArray(Deepest, ']')
                   + ",\n}]}"
            << "s.json:4: expected a key";
        // Where only the reader sees a fault, its line is where the reader stopped, also where
        // another fault follows.
        QTest::newRow("a number that the reader does not take")
            << device + "\"D\",\n\"clockOffset\": 1e0000000000000000000001}]}"
            << "s.json:3: ";
        QTest::newRow("a number that the reader does not take, and a fault")
            << device + "\"D\",\n\"clockOffset\": 1e0000000000000000000001,\n\"x\": y}]}"
            << "s.json:3: ";
    }

    void textThatIsNoJsonNamesTheLine()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const QString strError = ErrorOf([&] { Host::CSite(json, "s.json"); });
        QVERIFY2(strError.startsWith(error), qPrintable(strError));
        // After a byte-order mark, read where it lies or copied first, it is the same.
        for (const int nRoom : {0, Host::CJsonNode::ReadAhead}) {
            // The buffer is reserved for the three bytes of the mark, the text and at least nRoom
            // more, so the appends do not move it and the room behind the text is what the loop
            // asked for.
            QByteArray marked;
            marked.reserve(3 + json.size() + nRoom);
            marked.append("\xef\xbb\xbf").append(json);
            QCOMPARE(ErrorOf([&] { Host::CSite(marked, "s.json"); }), strError);
        }
        // Zero itself, written in any way, is a number.
        json.replace("-1e-400", "-0.0e-400");
        // The replacement finds its text in one row only. There the site must now be read without
        // an error; in the others the fault is still present.
        QCOMPARE(ErrorOf([&] { Host::CSite(json, "s.json"); }).isEmpty(),
                 QTest::currentDataTag() == QByteArray("too small a number"));
    }

    void namesAreChecked_data()
    {
        QTest::addColumn<QString>("list");
        for (const Host::ElementKindInfo& kind : Host::ElementKinds)
            QTest::newRow(kind.pListKey) << kind.pListKey;
        QTest::newRow("groups") << "groups";
        QTest::newRow("devices") << "devices";
    }

    void namesAreChecked()
    {
        QFETCH(QString, list);
        const auto errorOf = [&](const QString& strName) {
            const QString strDevice = list == "groups" ? "" : R"(, "device": 1)";
            const QString strJson =
                list == "devices"
                    ? QString(R"({"devices": [{"id": 1, "name": "%1"}]})").arg(strName)
                    : QString(R"({"devices": [{"id": 1, "name": "D"}], )"
                              R"("%1": [{"id": 1, "name": "%2"%3}]})")
                          .arg(list, strName, strDevice);
            const QString strError = ErrorOf([&] { Host::CSite(strJson.toUtf8(), "s.json"); });
            // Cuts off the file and the place: "s.json: groups[0].name: empty or blank" becomes
            // "empty or blank". An accepted name gives an empty string.
            return strError.section(": ", 2);
        };
        // Two units of a QString each, but one character.
        const char32_t map = U'\U0001F5FA';
        QString strLongest;
        for (int i = 0; i < Host::MaxNameLength; ++i)
            strLongest += QString::fromUcs4(&map, 1);
        // With a limit of 256 this is 512 units long, and is accepted because characters are
        // counted.
        QCOMPARE(errorOf(strLongest), QString());
        QCOMPARE(errorOf(" Gate 2\u00a0"), QString());
        QCOMPARE(errorOf(strLongest + 'n'), "longer than 256 characters");
        QCOMPARE(errorOf(""), "empty or blank");
        QCOMPARE(errorOf(" \u3000"), "empty or blank");
        // Raw strings leave the escapes to the JSON reader, so the name holds a real zero
        // character, which must not end it. The expected text is a backslash and what follows it,
        // not the character itself.
        QCOMPARE(errorOf(R"(c\u0000X)"), R"(holds the control character \x00)");
        QCOMPARE(errorOf(R"(Gate\t2)"), R"(holds the control character \x09)");
        QCOMPARE(errorOf(R"(\u001f)"), R"(holds the control character \x1f)");
        QCOMPARE(errorOf(R"(Gate\u007f)"), R"(holds the control character \x7f)");
    }

    /// What a message quotes of the input can neither steer a terminal nor fill it.
    void quotedInputIsEscapedAndCut_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quoted");
        const QString strMap = QString::fromUcs4(U"\U0001F5FA");
        const QString strLimit(Host::MaxQuotedLength, 'x');
        QTest::newRow("plain") << "Gate 2"
                               << "Gate 2";
        QTest::newRow("controls") << QString("a\x1b[31m\t\x7f") + QChar(0) + QChar(0x9b) + 'z'
                                  << R"(a\x1b[31m\x09\x7f\x00\x9bz)";
        QTest::newRow("at the limit") << strLimit << strLimit;
        QTest::newRow("over the limit") << strLimit + "yz" << strLimit + "...";
        // A character that takes two units is counted once and never split.
        QTest::newRow("wide characters") << strMap.repeated(Host::MaxQuotedLength + 1)
                                         << strMap.repeated(Host::MaxQuotedLength) + "...";
        // The limit counts characters of the input. Each escape prints four, so the quoted text
        // may reach four times the limit and the dots.
        QTest::newRow("escapes over the limit")
            << QString(Host::MaxQuotedLength + 1, QChar(0x1b))
            << QString(R"(\x1b)").repeated(Host::MaxQuotedLength) + "...";
    }

    void quotedInputIsEscapedAndCut()
    {
        QFETCH(QString, input);
        QFETCH(QString, quoted);
        QCOMPARE(Host::QuoteInput(input), quoted);
    }

    void aGroupKeepsItsOrderAndKnowsItsMembers_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("small") << 3;
        QTest::newRow("large") << 40;
    }

    void aGroupKeepsItsOrderAndKnowsItsMembers()
    {
        QFETCH(int, count);
        QJsonArray cameras;
        QJsonArray members;
        std::vector<ID> vcLeft;
        // The ids go downwards so that the file's order differs from the order by id. For a count
        // of 3 the members are 3, 2, 1 and vcLeft, without the camera that is deleted later, is 3,
        // 1.
        for (int i = count; i >= 1; --i) {
            cameras.append(QJsonObject{{"id", i}, {"name", "C"}, {"device", 1}});
            members.append(i);
            if (i != 2)
                vcLeft.push_back(i);
        }
        const auto siteListing = [&](const QJsonArray& listed) {
            const QJsonObject group{{"id", 1}, {"name", "G"}, {"cameras", listed}};
            return QJsonDocument({{"devices", QJsonArray{QJsonObject{{"id", 1}, {"name", "D"}}}},
                                  {"cameras", cameras},
                                  {"groups", QJsonArray{group}}})
                .toJson();
        };
        QJsonArray twice = members;
        twice.append(1);
        // Camera 1 stands at the end a second time, behind the members with the indexes 0 to count
        // - 1, so the repetition is at index count.
        QCOMPARE(ErrorOf([&] { Host::CSite(siteListing(twice), "s.json"); }),
                 QString("s.json: groups[0].cameras[%1]: is listed twice").arg(count));

        Host::CSite site(siteListing(members), "s.json");
        Host::CGroupManager& groups = site.Groups();
        QVERIFY(!groups.AddToGroup(1, ElementKind::Camera, 1));
        QVERIFY(groups.DeleteElement(ElementKind::Camera, 2));
        const Host::CGroup& group = *groups.FindGroup(1);
        QCOMPARE(group.GetElementIDs(ElementKind::Camera), vcLeft);
        QVERIFY(!group.Holds(ElementKind::Camera, 2) && group.Holds(ElementKind::Camera, 1));
        // Ids count per kind: camera 1 is a member, door 1 is not.
        QVERIFY(!group.Holds(ElementKind::Door, 1));
        // The site's own list goes by id, whatever the file's order.
        std::vector<ID> vcByID;
        for (const Host::CElement* pCamera : groups.GetElements(ElementKind::Camera))
            vcByID.push_back(pCamera->GetView().GetID());
        std::sort(vcLeft.begin(), vcLeft.end());
        QCOMPARE(vcByID, vcLeft);
    }

    void aSiteReadsAlikeInEverySpelling_data()
    {
        QTest::addColumn<QString>("keys");
        const auto row = [](const char* pName, const char* pKeys) {
            QTest::newRow(pName) << pKeys;
        };
        // Whole numbers written with an exponent, a fraction of zero or a minus sign: 10, 7 and 0.
        row("numbers", R"("channel": 1E1, "objectId": 7.0, "transcoder": -0)");
        row("unknown keys in the order of their names", R"("zz": 1, "aa": 2)");
        row("unknown key below before one beside", R"("linkages": [{"xx": 1}], "zz": 1)");
        row("too large a number", R"("channel": 1e400)");
        row("too large a whole number", R"("channel": 4294967296)");
        row("text for a number", R"("channel": "2")");
        row("key twice", R"("ptz": true, "ptz": false)");
    }

    void aSiteReadsAlikeInEverySpelling()
    {
        QFETCH(QString, keys);
        // A text with an escape or beyond ASCII reads as a plain one does.
        const auto read = [&](const QString& strName, const QString& strRead,
                              const QByteArray& start = {}) {
            const QString strJson =
                QString(R"({"devices": [{"id": 1, "name": "D"}], "cameras": [{"id": 3, )"
                        R"("name": "%1", "device": 1, %2}, {"id": 2, "name": "B", "device": 1}],)"
                        R"( "groups": [{"id": 1, "name": "G", "cameras": [3, 2]}]})")
                    .arg(strName, keys);
            QString strSite;
            const QString strError = ErrorOf([&] {
                Host::CSite site(start + strJson.toUtf8(), "s.json");
                // Goes by id, so camera B with id 2 comes first, though the file lists it second.
                for (const Host::CElement* pElement :
                     site.Groups().GetElements(ElementKind::Camera)) {
                    const auto* pCamera = static_cast<const Host::CCamera*>(pElement);
                    strSite += QString("%1 %2 %3 %4 %5; ")
                                   .arg(pCamera->GetID())
                                   .arg(QString::fromStdString(pCamera->GetName()))
                                   .arg(pCamera->GetChannelNo())
                                   .arg(pCamera->GetObjectID())
                                   .arg(pCamera->GetTranscoderID());
                }
            });
            QString strSeen = strError.isEmpty() ? strSite : strError;
            // The spellings use different names, so each is replaced by the same word before the
            // texts are compared.
            return strSeen.replace(strRead, "NAME");
        };
        const QString strPlain = read("Gate", "Gate");
        QCOMPARE(read(R"(G\u0061te)", "Gate"), strPlain);
        QCOMPARE(read("Gäte", "Gäte"), strPlain);
        // As some editors save it.
        QCOMPARE(read("Gate", "Gate", "\xef\xbb\xbf"), strPlain);
    }

    void badCommandDoesNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << "explode 1"
                                 << R"(unknown command "explode")";
        QTest::newRow("key") << "raise camera 1 nmae=x"
                             << "raise: nmae: unknown key";
        QTest::newRow("element") << "raise camera 99"
                                 << "raise: id: there is no camera 99";
        QTest::newRow("missing") << "delete camera"
                                 << "delete: id: missing";
        QTest::newRow("surplus") << "delete camera 1 2"
                                 << "delete: too many words";
        QTest::newRow("quote") << "rename camera 1 \"x"
                               << "a quote is not closed";
        QTest::newRow("group") << "add camera 9 C device=1 group=9"
                               << "add: group: there is no group 9";
        QTest::newRow("another's GUID") << "add camera 9 C device=1 group=1 guid=camera-1"
                                        << "add: guid: is taken already";
        // Read as JSON, however deep.
        constexpr int Deepest = 1024;
        // The value stands alone here, without the three levels of a site file, so 1024 lists are
        // within the limit. The outermost is the list of linkages, and its first entry is a list
        // where an object belongs.
        QTest::newRow("deep value") << "add camera 9 C device=1 group=1 linkages="
                                           + QString(Deepest, '[') + QString(Deepest, ']')
                                    << "add: linkages[0]: expected an object";
    }

    void badCommandDoesNothing()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        Test::CSiteFixture fixture;
        const CAlarmSpy spy(fixture.Site());
        const QString strError = ErrorOf([&] { fixture.Run(line); });
        QVERIFY2(strError.startsWith(error), qPrintable(strError));
        QVERIFY(spy.isEmpty());
        // The site starts with six cameras; a row that added or deleted one before failing would
        // change the number.
        QCOMPARE(fixture.Groups()->GetElements(ElementKind::Camera).size(), 6u);
    }

    void alarmsNameTheirSourceOneWay()
    {
        Test::CSiteFixture fixture;
        const CAlarmSpy spy(fixture.Site());
        // The quotes keep two words in one value, and the text after the hash sign is dropped.
        // Further down, "a##b" keeps its signs, where they stand inside a word.
        fixture.Run("raise camera 1 name='Two words' time=1000 # a comment");
        QCOMPARE(spy.last().strDeviceGUID, "device-1");
        QCOMPARE(spy.last().strChannelGUID, "camera-1");
        QCOMPARE(spy.last().nDeviceID, InvalidID);

        // Neither name nor time is given, so the end event must repeat those of the alarm that it
        // ends.
        fixture.Run("end camera 1");
        QVERIFY(!spy.last().bStart);
        QCOMPARE(spy.last().strAlarmName, "Two words");
        QCOMPARE(spy.last().tAlarmTime, 1000);

        fixture.Run("pulse camera 5 type=face-match person=007 face=[0.25,0,1,1] pictures=a##b");
        QVERIFY(spy.last().bPulse && spy.last().strChannelGUID.empty());
        QCOMPARE(spy.last().nDeviceID, 4u);
        QCOMPARE(spy.last().enumObjectType, IAlarm::WithObjectID);
        QCOMPARE(spy.last().struIntelAlarm.strName, "007");
        QCOMPARE(spy.last().struIntelAlarm.struFaceRect.fX, 0.25f);
        QCOMPARE(spy.last().strPictureUrl, "a##b");
    }

    void alarmsArriveInTheGuiThread()
    {
        Test::CSiteFixture fixture;
        QThread* pThread = nullptr;
        // Declared after pThread, so it is destroyed first and the connection ends before the
        // variable that the lambda writes to is gone.
        const QObject context;
        connect(
            ClientController(), &Strativa::CPublicClientController::SignalClientAlarmEvent,
            &context, [&] { pThread = QThread::currentThread(); }, Qt::DirectConnection);
        fixture.Run("raise input 1 thread=true");
        // Because of the direct connection, pThread is the thread that emitted the signal. It has
        // to be the one this test object lives in, although the alarm was raised with thread=true.
        // The macro keeps the event loop running while it waits.
        QTRY_COMPARE(pThread, thread());
    }

    void doorAnswersLater()
    {
        Test::CSiteFixture fixture;
        const CAlarmSpy spy(fixture.Site());
        QVERIFY(ClientController()->AcsDoorControl(2, DoorCommand::Always, false));
        // The call only accepts the command: the event must not have come within it, and is
        // awaited in the next line.
        QVERIFY(spy.isEmpty());
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(int(spy[0].enumAlarmType), Host::DoorEvent::AlwaysClosed);
        QCOMPARE(spy[0].enumObjectType, IAlarm::DoorEvent);
        QCOMPARE(Test::Journal::DeviceCommands(), QStringList("door"));

        fixture.Run("refuse 3 request=door");
        QVERIFY(!ClientController()->AcsDoorControl(2, DoorCommand::Always, false));
    }

    void observersMayCallBackDuringDeletion()
    {
        Test::CSiteFixture fixture;
        Host::CGroupManager* pGroups = fixture.Groups();
        IGroup* pGroup = pGroups->GetGroup(1);
        ICamera* pCamera = pGroups->GetCamera(1);
        QStringList listSeen;
        Observer observer;
        observer.onGroup = [&](const GroupEvent& event) {
            // At this event the deleted camera can still be looked up.
            if (event.enumKind == GroupEvent::CameraDeleted
                && ClientController()->GetICameraByID(1))
                listSeen << "camera";
        };
        observer.onManager = [&](const GroupManagerEvent& event) {
            // The group, in contrast, is gone from the manager by now, but the pointer handed out
            // before can still be given back. Unregistering from within the callback must work
            // too.
            if (!pGroups->GetGroup(event.nGroupID) && pGroups->ReleaseGroup(pGroup))
                listSeen << "group";
            pGroups->UnregisterObserver(&observer);
        };
        pGroup->RegisterObserver(&observer);
        pGroups->RegisterObserver(&observer);

        fixture.Run("delete camera 1 thread=true");
        fixture.Run("delete group 1 thread=true");
        // The observer fills listSeen while the commands run, so it is read only once they are
        // done.
        fixture.Commands().WaitUntilIdle();
        QCOMPARE(listSeen, QStringList({"camera", "group"}));
        QVERIFY(!pGroups->GetCamera(1));
        // A pointer that was handed out stays usable after the deletion, as long as it is not
        // released.
        QCOMPARE(pCamera->GetName(), "Gate");
        // Two were handed out, the group and the camera. The observer gave the group back, which
        // leaves one.
        QCOMPARE(pGroups->CountHandOuts(), 1);
        QVERIFY(pGroups->ReleaseCamera(pCamera));
        QVERIFY(!pGroups->ReleaseCamera(pCamera));
        // Asking twice gives the same pointer but counts twice, so it takes two releases; the
        // third is refused.
        ICamera* pTwice = pGroups->GetCamera(2);
        QCOMPARE(pGroups->GetCamera(2), pTwice);
        QCOMPARE(pGroups->CountHandOuts(), 2);
        QVERIFY(pGroups->ReleaseCamera(pTwice) && pGroups->ReleaseCamera(pTwice));
        QVERIFY(!pGroups->ReleaseCamera(pTwice));
        QCOMPARE(pGroups->CountHandOuts(), 0);
    }

    void rightsForAllReplaceRightsForOne()
    {
        Test::CSiteFixture fixture;
        fixture.Run("deny ptz");
        fixture.Run("allow ptz camera=2");
        QVERIFY(!fixture.Site().HasRight(Right::Ptz, 1));
        QVERIFY(fixture.Site().HasRight(Right::Ptz, 2));
        QVERIFY(fixture.Site().HasRight(Right::Snapshot, 1));
        // Without a camera, a denial holds for all of them and overrides the earlier permission
        // for camera 2.
        fixture.Run("deny 2");
        QVERIFY(!fixture.Site().HasRight(Right::Ptz, 2));
    }

    void linkagesFallBackToTheEntryWithoutAnEvent()
    {
        Test::CSiteFixture fixture;
        fixture.Run(R"(add input 9 In device=1 group=3 )"
                    R"(linkages='[{"event": 7, "map": false}, {"cameras": [4]}]')");
        const IAlarmInput* pInput = ClientController()->GetIAlarmInputByID(9);
        AlarmInputLinkageInfo struLinkage;
        QVERIFY(pInput->GetLinkage(struLinkage, 7) && !struLinkage.bMapLinkage);
        // No entry names event 0, so the one without an event answers. It says nothing about the
        // map, which then counts as linked.
        QVERIFY(pInput->GetLinkage(struLinkage, 0) && struLinkage.bMapLinkage);
        QCOMPARE(struLinkage.nTriggerCameraID, 4u);
    }

    void swipeAddsACardRecord()
    {
        Test::CSiteFixture fixture;
        fixture.Run("swipe 1 holder='Ben Lee' card=0042 direction=exit");
        std::vector<CardRecordStruct> vcRecords;
        QVERIFY(ClientController()->GetPersonelManager()->QueryCardRecords("door-1", vcRecords));
        // The door had one record before; the new one is placed last.
        QCOMPARE(vcRecords.size(), 2u);
        QCOMPARE(vcRecords[1].strCardNumber, "0042");
    }

    void deletingADeviceTakesItsElements()
    {
        Test::CSiteFixture fixture;
        const QSignalSpy spy(ClientController(),
                             &Strativa::CPublicClientController::SignalACSDataChanged);
        fixture.Run("delete device 3");
        QVERIFY(fixture.Groups()->FindGroup(1)->GetElementIDs(ElementKind::Door).empty());
        // Asking the spy with value gives an empty list if no signal came, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(spy.value(0), QVariantList{0});
    }
};

QTEST_MAIN(SiteTest)
#include "SiteTest.moc"
