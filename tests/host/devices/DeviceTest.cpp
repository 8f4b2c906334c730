/*
 * Drives a simulated site, described as JSON, through the SDK calls and the ability readers, and
 * checks both the answers and the error codes. A fresh site is built around each test, so what one
 * test changes cannot reach the next. Tests address the site by login and channel number, and can
 * script a device's behaviour through the fixture's Run. SDK calls report failure through
 * SARNIC_GetLastError, while ability readers write it into a member that the tests share, so
 * either must be checked before another call follows.
 */
#include "Featrin/ChannelAbilities.h"
#include "Featrin/DeviceAbilities.h"
#include "Featrin/PTZAbility.h"
#include "Livora/SHAEncrypt.h"
#include "Sarnic/SarnicSDK.h"
#include "Sarnic/Time.h"
#include "Strativa/PublicClientController.h"
#include "support/SiteFixture.h"

#include <QtTest>

using namespace Featrin;
using namespace Sarnic;
using Rule = SARNIC_MANUAL_THERMOMETRY;

namespace {

// These match the ids in SiteText: device 1, camera 2 with "thermal" and camera 3 with
// "zeroChannel". Thermal is a 32-bit object because SendRule passes its address and size as the
// condition.
constexpr int Login = 1;
constexpr std::uint32_t Thermal = 2;
constexpr int Zero = 3;

// Tests depend on these details: the recorder has a siren but no locker, its clock is an hour
// behind, device 2 is an alarm host, and the Event entry of camera 3 makes that ability fail.
constexpr char SiteText[] = R"({
"devices": [{"id": 1, "name": "Recorder", "siren": true, "clockOffset": -3600},
            {"id": 2, "name": "Panel", "type": "alarm-host"}],
"cameras": [
    {"id": 1, "name": "Dome", "device": 1, "encryptionKey": "${TEST_STREAM_KEY}", "track": true},
    {"id": 2, "name": "Thermal", "device": 1, "thermal": true, "ptz": false, "fisheye": "wall"},
    {"id": 3, "name": "All", "device": 1, "zeroChannel": true, "abilities": {"Event": 23}}
]})";

/// Keeps the rule ids of the last whole batch of a thermometry link.
struct Batches
{
    static void OnRecord(std::uint32_t, void* pBuffer, std::uint32_t uLength, void* pUserData)
    {
        auto& self = *static_cast<Batches*>(pUserData);
        const auto& rule = *static_cast<const Rule*>(pBuffer);
        // A record of unexpected size is noted as -1, which no expected list contains, so the
        // comparison fails.
        self.pending << (uLength == sizeof rule ? rule.byRuleID : -1);
        // The list is published only with the closing record, so a polling test never sees half a
        // batch; the exchange empties pending for the next one.
        if (rule.byBatchStatus == Rule::LastOfBatch)
            self.last.Set(std::exchange(self.pending, {}));
    }

    QList<int> pending;
    Host::CGuarded<QList<int>> last;
};

// Rule id 0 asks for a new rule, and a disabled rule removes the one with that id, as the
// thermometry test shows.
bool SendRule(std::uint8_t byRuleID, bool bEnabled)
{
    Rule rule{};
    rule.byRuleID = byRuleID;
    rule.byEnabled = bEnabled;
    rule.struPoint = {0.5F, 0.5F};
    const SARNIC_CONFIG_BLOCK block{&Thermal, sizeof Thermal, &rule, sizeof rule};
    return SARNIC_SetConfigBlock(Login, Command::SetManualThermometry, &block);
}

// The call's result is dropped, so a failed read can only show in the values of the record, which
// starts zeroed.
template <class Record>
Record Read(std::uint32_t uCommand, int iChannel)
{
    Record record{};
    SARNIC_GetDeviceConfig(Login, uCommand, iChannel, &record, sizeof record, nullptr);
    return record;
}

} // namespace

class DeviceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Test::CSiteFixture> m_pSite;
    unsigned int m_uError = 0;

    // Replaces the Ptz answer of camera 1, then reads it at once. Single quotes delimit the answer
    // in the command, so the XML passed in must use double quotes.
    bool ReadPtz(const QString& strAnswer, PTZAbility& ability)
    {
        m_pSite->Run("ability camera 1 Ptz '" + strAnswer + "'");
        return PTZAbility::GetPTZAbility(ability, m_uError, Login, 1);
    }

private slots:
    // Qt Test runs init and cleanup around each test function and around each data row.
    void init() { m_pSite = std::make_unique<Test::CSiteFixture>(SiteText); }
    void cleanup() { m_pSite.reset(); }

    void keepsWhatItIsTold()
    {
        QVERIFY(SARNIC_AlarmHostAuxControl(Login, AuxType::Siren, 1, 1));
        QVERIFY(!SARNIC_AlarmHostAuxControl(Login, AuxType::ElectricLocker, 1, 1));
        const auto aux = Read<SARNIC_AUX_STATE>(Command::GetAuxState, NoChannel);
        QVERIFY(aux.byOn[SARNIC_AUX_STATE::Siren] && !aux.byOn[SARNIC_AUX_STATE::ElectricLocker]);

        const SARNIC_ZERO_ZOOM zoom{sizeof zoom, 0.25F, 0.75F, 1, 0};
        QVERIFY(SARNIC_SetDeviceConfig(Login, Command::SetZeroZoom, Zero, &zoom, sizeof zoom));
        // Refused because channel 1 is not a zero channel; the next call is refused because 4
        // bytes cannot hold the record.
        QVERIFY(!SARNIC_SetDeviceConfig(Login, Command::SetZeroZoom, 1, &zoom, sizeof zoom));
        QVERIFY(!SARNIC_SetDeviceConfig(Login, Command::SetZeroZoom, Zero, &zoom, 4));
        QCOMPARE(Read<SARNIC_ZERO_ZOOM>(Command::GetZeroZoom, Zero).fY, 0.75F);
        QVERIFY(Read<SARNIC_FISHEYE_CONFIG>(Command::GetFishEyeConfig, Thermal).byMount
                == SARNIC_FISHEYE_CONFIG::Wall);

        // An ordinary device and an alarm host take different calls: login 2 accepts the second
        // kind and refuses the first.
        QVERIFY(SARNIC_SetAlarmOut(Login, 1, 1) && SARNIC_SetAlarmHostOut(2, 1, 1));
        QVERIFY(!SARNIC_SetAlarmOut(2, 1, 1));
        QVERIFY(!SARNIC_SetAlarmOut(ovraclient::NoLogin, 1, 1));
        QCOMPARE(SARNIC_GetLastError(), Error::NotLoggedIn);
    }

    void itsClockIsSynchronized()
    {
        // Seconds by which the device clock is behind the host, so the offset of -3600 gives about
        // +3600.
        const auto lag = [] {
            return FromDeviceTime(Read<SARNIC_TIME>(Command::GetTime, NoChannel))
                .secsTo(QDateTime::currentDateTime());
        };
        auto* pClient = Strativa::ClientController();
        // With queries=false the device refuses the time change but still answers reads, so lag()
        // can show that the clock was left alone.
        m_pSite->Run("refuse 1 queries=false");
        QVERIFY(!pClient->CheckCameraTime(pClient->GetICameraByID(1), nullptr));
        QVERIFY(lag() >= 3600);
        m_pSite->Run("obey 1");
        QVERIFY(pClient->CheckCameraTime(pClient->GetICameraByID(1), nullptr));
        QVERIFY(std::abs(lag()) < 600);
    }

    void streamsItsThermometryRules()
    {
        // Must be declared before the scope guard: locals are destroyed in reverse order, so the
        // link stops before the object its callback writes to is gone. The guard also covers early
        // returns from failed checks.
        Batches batches;
        SARNIC_THERMOMETRY_CONDITION condition{sizeof condition, 1, 0};
        const auto open = [&] {
            return SARNIC_StartRemoteConfig(Login, Command::OpenManualThermometry, &condition,
                                            sizeof condition, Batches::OnRecord, &batches);
        };
        // Channel 1 is not thermal, so opening fails. The lambda holds condition by reference, so
        // the second call sees the new channel.
        QVERIFY(open() < 0);
        condition.uChannel = Thermal;
        const long lLink = open();
        const auto close = qScopeGuard([&] { SARNIC_StopRemoteConfig(lLink); });
        // Records arrive through the callback, hence the polling. A single record with id 0 stands
        // for an empty rule list.
        QTRY_COMPARE(batches.last.Get(), QList<int>{0});

        // Three additions get ids 1, 2 and 3. Disabling 1 and deleting 3 leaves 2, and the next
        // addition takes the free id 1, giving {1, 2}.
        QVERIFY(SendRule(0, true) && SendRule(0, true) && SendRule(0, true) && SendRule(1, false));
        condition.byRuleID = 3;
        const SARNIC_CONTROL_BLOCK block{&condition, sizeof condition};
        QVERIFY(SARNIC_Control(Login, Command::DeleteManualThermometry, &block));
        QVERIFY(SendRule(0, true));
        QTRY_COMPARE(batches.last.Get(), QList<int>({1, 2}));

        // Starts from the two rules left above and adds until one is refused: 19 more succeed, so
        // the limit is 21.
        int iRules = 2;
        while (SendRule(0, true))
            ++iRules;
        QCOMPARE(SARNIC_GetLastError(), Error::RuleLimitReached);
        QCOMPARE(iRules, 21);
    }

    void checksAStreamKeyWithoutSeeingIt()
    {
        const std::string strChallenge = "0123456789abcdef0123456789abcdef-tail";
        ResponseStatus status;
        const auto check = [&](const std::string& strKey) {
            // Only the first 32 characters of the challenge, followed by the key, enter the
            // digest; "-tail" must not. The call receives the digest, never the key.
            std::string strDigest;
            Livora::SHAEncrypt(strDigest, strChallenge.substr(0, 32) + strKey, Livora::Sha256);
            return ConfigCapXML::SetCheckInfoCfg({strChallenge, strDigest}, status, Login);
        };
        QVERIFY(check(Test::StreamKey));
        QVERIFY(!check("another"));
        QCOMPARE(SARNIC_GetLastError(), Error::WrongStreamKey);
    }

    void abilitiesFollowTheSiteFile()
    {
        PTZAbility ptz;
        QVERIFY(PTZAbility::GetPTZAbility(ptz, m_uError, Login, 1));
        QVERIFY(ptz.struPreset.bKeepsNames
                && ptz.struPattern.operations.HasOption(Pattern::Delete));
        // "ptz": false yields NoSuchAbility, unlike the scripted Event failure on channel 3, which
        // yields NotSupported.
        QVERIFY(!PTZAbility::GetPTZAbility(ptz, m_uError, Login, Thermal));
        QCOMPARE(m_uError, Error::NoSuchAbility);

        auto mapChannels = m_pSite->Site().Devices().Find(1)->GetChannelAbilities();
        QVERIFY(mapChannels[Thermal].bManualThermometry && !mapChannels[1].bManualThermometry);

        EventAbility event;
        QVERIFY(!EventAbility::GetEventAbility(event, m_uError, Login, Zero));
        QCOMPARE(m_uError, Error::NotSupported);
        QVERIFY(EventAbility::GetEventAbility(event, m_uError, Login, 1));

        Track track;
        // A saved track is found again only under the same guid and channel; changing either one
        // makes the lookup fail.
        EventAbility::SaveTrackAbility(event.struTrack, "plug-in", "guid", 1);
        QVERIFY(!EventAbility::GetTrackAbility(track, "plug-in", "guid", 2));
        QVERIFY(!EventAbility::GetTrackAbility(track, "plug-in", "other", 1));
        QVERIFY(EventAbility::GetTrackAbility(track, "plug-in", "guid", 1) && track.bSupport);
    }

    void aChangedDocumentStaysWithItsCamera()
    {
        // Reset first, because the assignment would otherwise build the new site while the old one
        // still exists.
        m_pSite.reset();
        m_pSite = std::make_unique<Test::CSiteFixture>(R"({
"devices": [{"id": 1, "name": "Recorder"}],
"cameras": [{"id": 1, "name": "Dome", "device": 1}, {"id": 2, "name": "Mast", "device": 1}]})");
        // The two cameras are described alike, so this checks that a failure scripted for camera 1
        // does not spread to camera 2, which is read after it.
        m_pSite->Run("ability camera 1 Ptz 23");
        PTZAbility ptz;
        QVERIFY(!PTZAbility::GetPTZAbility(ptz, m_uError, Login, 1));
        QCOMPARE(m_uError, Error::NotSupported);
        QVERIFY(PTZAbility::GetPTZAbility(ptz, m_uError, Login, 2));
        QVERIFY(ptz.struPreset.bKeepsNames);
    }

    void camerasShareOnlyTheSameAbilities()
    {
        m_pSite.reset();
        m_pSite = std::make_unique<Test::CSiteFixture>(R"({
"devices": [{"id": 1, "name": "Recorder"}],
"cameras": [{"id": 1, "name": "Dome", "device": 1, "track": true},
            {"id": 2, "name": "Mast", "device": 1},
            {"id": 3, "name": "Gate", "device": 1, "track": true, "panoramic": true},
            {"id": 4, "name": "Yard", "device": 1, "track": true}]})");
        // Cameras 1 and 4 have equal settings, while 2 and 3 each differ in one flag. Only the
        // first entry names std::tuple, since the list's element type is deduced from it.
        for (const auto& [iChannel, bTrack, bPanoramic] :
             {std::tuple{1, true, false}, {2, false, false}, {3, true, true}, {4, true, false}}) {
            EventAbility event;
            ChannelInfoAbility info;
            QVERIFY(EventAbility::GetEventAbility(event, m_uError, Login, iChannel));
            QVERIFY(ChannelInfoAbility::GetChannelInfoAbility(info, m_uError, Login, iChannel));
            QCOMPARE(event.struTrack.bSupport, bTrack);
            QCOMPARE(info.bEagleEye, bPanoramic);
        }
    }

    void readsConvertResolutions()
    {
        m_pSite->Run(R"(ability device 1 Record '<Record><Convert>
            <Resolution value="1" name="CIF"><FrameRate opt="0,x,5"/><Bitrate opt="3,4"/></Resolution>
            <Resolution value="19"><Bitrate min="32" max="4096" default="512"/></Resolution>
            </Convert></Record>')");
        RecordAbility record;
        QVERIFY(RecordAbility::GetRecordAbility(record, m_uError, Login) && record.bConvert);
        // Bitrates given by "opt" form a list, those given by min and max a range. The frame rates
        // "0,x,5" become {0, 5} because the non-number is skipped.
        const auto& listed = record.vcConvertResolutions.at(0);
        const auto& free = record.vcConvertResolutions.at(1);
        QVERIFY(listed.bBitrateList && listed.vcFrameRates == std::vector({0, 5}));
        QVERIFY(!free.bBitrateList && free.iMaxBitrate == 4096 && free.iDefaultBitrate == 512);
    }

    // Qt Test pairs this with refusesUnsoundXml by the _data suffix. The last row is well-formed
    // XML, yet must be refused for its entity declaration.
    void refusesUnsoundXml_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("empty") << "";
        QTest::newRow("cut off") << "<Ptz><Preset max=";
        QTest::newRow("another document") << "<Event/>";
        QTest::newRow("entities")
            << R"(<!DOCTYPE Ptz [<!ENTITY a "1">]><Ptz><Preset max="&a;"/></Ptz>)";
    }

    void refusesUnsoundXml()
    {
        QFETCH(QString, xml);
        PTZAbility ability;
        QVERIFY(!ReadPtz(xml, ability));
        QCOMPARE(m_uError, Error::BadAnswer);
        QVERIFY(!ability.struPreset.bSupport);
    }

    void boundsAbsurdNumbers()
    {
        PTZAbility ability;
        QVERIFY(ReadPtz(R"(<Ptz><Preset max="-5"/><Pattern min="1" max="99999999999999999999"/>
            <Patrol points="3x"><Route min="1" max="2147483647"/></Patrol></Ptz>)",
                        ability));
        // Numbers that fit an int are clamped: -5 becomes 0 and 2147483647 becomes 255. Text that
        // is no int, such as "3x" or the twenty-digit maximum, leaves its value unset.
        QCOMPARE(ability.struPreset.maxPresetNo.value(), 0);
        QCOMPARE(ability.struPatrol.routes.value().iMax, 255);
        QVERIFY(!ability.struPattern.numbers && !ability.struPatrol.maxPoints);
    }

    void splitsOptions()
    {
        using Words = std::vector<std::string>;
        PTZAbility ability;
        QVERIFY(ReadPtz(R"(<Ptz><WiperStatus opt=", a b ,,c, ,d,"/><Pattern attri="e"/></Ptz>)",
                        ability));
        // Empty pieces between commas are dropped, then each remaining piece is cut to its first
        // word: " a b " gives "a", while the lone space survives as an empty string.
        QCOMPARE(ability.struWiperStatus.vcOptions, Words({"a", "c", "", "d"}));
        QVERIFY(ability.struPattern.operations.bPresent);
        // Nothing but commas leaves no options, so the status counts as absent, even though
        // ability still held the earlier answer.
        QVERIFY(ReadPtz(R"(<Ptz><WiperStatus opt=",,"/></Ptz>)", ability));
        QVERIFY(!ability.struWiperStatus.bPresent);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file rather
// than a header.
QTEST_MAIN(DeviceTest)
#include "DeviceTest.moc"
