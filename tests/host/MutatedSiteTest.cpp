/*
 * Feeds the site reader thousands of damaged files and checks that each is either read or refused
 * with a CInputError that starts with the file's name and tells no secret. The sound site is read
 * first. Then it is damaged in one of two ways: Mutate changes a value of the parsed JSON, which
 * is written out well-formed again, while MutateText breaks the bytes, so that the syntax can go
 * wrong too.
 */
#include "support/Random.h"
#include "support/SiteFixture.h"

#include <QtTest>

using namespace Host;
using Test::CRandom;

namespace {

constexpr int Files = 10000;
constexpr char FileName[] = "site.json";

/// Few entries, so that it is quickly read, with keys of every sort.
constexpr char SoundSite[] = R"({
"devices": [{"id": 1, "name": "Recorder", "type": "encoder", "class": "panoramic", "guid": "a",
    "online": true, "port": 8000, "user": "operator", "password": "${TEST_PASSWORD}",
    "voiceChannels": 2, "talkCodec": "G.711", "intercomLocks": 1, "clockOffset": 5}],
"cameras": [{"id": 1, "name": "Gate", "device": 1, "channel": 1, "kind": "cloud", "ptz": true,
    "thermal": true, "fisheye": "wall", "door": 1, "encryptionKey": "${TEST_STREAM_KEY}",
    "playbackStream": "sub", "storage": "nvr", "streamRules": 3, "temperatureUnit": "kelvin",
    "subSource": "${TEST_PASSWORD}.mp4", "recordings": "files",
    "abilities": {"Ptz": "<Ptz/>", "Event": 23}}],
"inputs": [{"id": 1, "name": "Fence", "device": 1, "number": 1, "zone": true,
    "linkages": [{"event": "input", "map": true, "cameras": [1]}]}],
"regions": [{"id": 1, "name": "Vault", "device": 1}],
"doors": [{"id": 1, "name": "Entrance", "device": 1,
    "cards": [{"holder": "Ada Brook", "direction": "exit", "time": "2024-05-17T21:30:00"}]}],
"outputs": [{"id": 1, "name": "Siren", "device": 1, "on": true}],
"groups": [{"id": 1, "name": "Office", "cameras": [1], "inputs": [1], "doors": [1]}],
"denied": [{"right": "ptz", "camera": 1}],
"eventTypes": [{"alarm": "motion", "event": "none"}],
"settings": {"snapshotFormat": "bmp", "toolbarShown": [0, 11],
    "toolbarOrder": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}
})";

// Values for Mutate to put in: wrong types, numbers at and beyond 32 bits, broken placeholders,
// texts with odd characters, and nested or empty containers.
constexpr char OddValues[] = R"([null, true, 0, -1, 2, 12, 0.5, 100000, 2147483647, -2147483648,
    4294967296, 9e15, 1e308, "", "x", "%1%s", "\u0000", "\ud800", "${", "${NOT_SET}",
    "${TEST_PASSWORD}", "9999-12-31T23:59:59", [], [1, 1], [[[]]], {}, {"id": 1}])";

/// Replaces, removes or repeats one value at any depth.
QJsonValue Mutate(const QJsonValue& value, CRandom& random)
{
    static const QJsonArray odd = QJsonDocument::fromJson(OddValues).array();
    QJsonObject object = value.toObject();
    QJsonArray array = value.toArray();
    // A scalar or an empty container ends the descent and is replaced. OneIn(30) lets a whole
    // filled object or list be replaced now and then as well.
    if ((object.isEmpty() && array.isEmpty()) || random.OneIn(30))
        return odd.at(random.bounded(odd.size()));

    if (value.isObject()) {
        const QString strKey = random.Pick(object.keys());
        const QJsonValue member = object.take(strKey);
        // Taken out above, the member goes back changed; one time in ten it stays out, which makes
        // a key go missing.
        if (!random.OneIn(10))
            object.insert(strKey, Mutate(member, random));
        return object;
    }
    const int iItem = random.bounded(array.size());
    // With at, the item stays in the list and its changed copy is inserted before it: [0, 11] may
    // become [0, x, 11]. With takeAt, the copy takes the item's place.
    const QJsonValue item = random.OneIn(10) ? array.at(iItem) : array.takeAt(iItem);
    array.insert(iItem, Mutate(item, random));
    return array;
}

QByteArray MutateText(QByteArray text, CRandom& random)
{
    const int iAt = random.bounded(text.size());
    if (random.OneIn(5))
        return text.remove(iAt, random.bounded(text.size()));
    text[iAt] = static_cast<char>(random.bounded(256));
    return text;
}

} // namespace

class CMutatedSiteTest : public QObject
{
    Q_OBJECT

private slots:
    void aSiteIsReadOrRefusedByName()
    {
        Test::SetSiteSecrets();
        CRandom random;
        const QJsonObject sound = QJsonDocument::fromJson(SoundSite).object();
        QCOMPARE(CSite(SoundSite, FileName).Groups().GetGroupIDs().size(), 1u);

        int nRefused = 0;
        for (int i = 0; i < Files; ++i) {
            const QByteArray text = random.OneIn(4)
                                        ? MutateText(SoundSite, random)
                                        : QJsonDocument(Mutate(sound, random).toObject()).toJson();
            // Only CInputError is caught; an exception of another type would escape the loop.
            try {
                const CSite site(text, FileName);
            } catch (const CInputError& error) {
                const QByteArray message = error.what();
                QVERIFY2(message.startsWith(FileName), message);
                QVERIFY2(!message.contains(Test::Password) && !message.contains(Test::StreamKey),
                         message);
                ++nRefused;
            }
        }
        qInfo("%d of %d were refused", nRefused, Files);
        // Both outcomes must occur, or the damage was too weak or too heavy to test anything.
        QVERIFY(nRefused > 0 && nRefused < Files);
    }
};

QTEST_MAIN(CMutatedSiteTest)

#include "MutatedSiteTest.moc"
