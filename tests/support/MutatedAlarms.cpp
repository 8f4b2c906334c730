/*
 * Damages copies of sound alarm events for tests. MutateAlarm copies one event and runs one to
 * three functions from the Mutations table on it, each of which changes one field or two related
 * ones. The Odd functions supply replacement values from short lists, and the tables of member
 * pointers let one mutation serve several fields of the same type. Every choice is drawn from the
 * caller's CRandom, so a run can be repeated with its seed.
 */
#include "support/MutatedAlarms.h"

#include <limits>

using namespace ovraclient;
using namespace std::string_literals;

namespace Test {

namespace {

template <class T>
using Limits = std::numeric_limits<T>;

constexpr int HugeLength = 200'000;

// strPictureUrl is left out, since it has a mutation of its own with OddAddresses.
constexpr std::string AlarmEvent::*TextFields[] = {
    &AlarmEvent::strPluginID,       &AlarmEvent::strDeviceGUID, &AlarmEvent::strChannelGUID,
    &AlarmEvent::strAlarmInputGUID, &AlarmEvent::strRegionGUID, &AlarmEvent::strDoorGUID,
    &AlarmEvent::strCIDCode,
};

constexpr ID AlarmEvent::*IDFields[] = {
    &AlarmEvent::nDeviceID,     &AlarmEvent::nObjectID, &AlarmEvent::nCameraID,
    &AlarmEvent::nAlarmInputID, &AlarmEvent::nRegionID, &AlarmEvent::nDoorID,
    &AlarmEvent::nLinkCameraID,
};

constexpr std::string IntelAlarmInfoStruct::*PersonFields[] = {
    &IntelAlarmInfoStruct::strSimilarity,
    &IntelAlarmInfoStruct::strName,
    &IntelAlarmInfoStruct::strCertificateNumber,
    &IntelAlarmInfoStruct::strCity,
};

constexpr float FaceRectStruct::*FaceSides[] = {&FaceRectStruct::fX, &FaceRectStruct::fY,
                                                &FaceRectStruct::fWidth, &FaceRectStruct::fHeight};

std::string OddText(CRandom& random)
{
    // Static, so that the huge text is built only once; Pick still hands out a copy. "a\0b" needs
    // the s suffix, as a plain literal would end at the zero character.
    static const std::string s_texts[] = {
        "",
        " ",
        "_",
        "a_b_",
        "##",
        "-1",
        "1940",
        "1e999",
        "nan",
        "%1%s%n",
        "<b>&amp;</b>",
        "a\nb",
        "a\0b"s,
        "\xff\xfe\xc3",
        "\u202e",
        "\U0001f525",
        std::string(HugeLength, 'x'),
    };
    return random.Pick(s_texts);
}

ID OddID(CRandom& random)
{
    constexpr ID IDs[] = {
        InvalidID, 0, 1, 2, 5, 999, ID(Limits<int>::max()), ID(Limits<int>::min())};
    return random.Pick(IDs);
}

int OddCode(CRandom& random)
{
    constexpr int Codes[] = {Limits<int>::min(),
                             -2,
                             -1,
                             0,
                             14,
                             18,
                             802,
                             901,
                             100019,
                             100103,
                             100505,
                             100506,
                             201000,
                             201001,
                             Limits<int>::max()};
    return random.Pick(Codes);
}

qint64 OddTime(CRandom& random)
{
    // 1LL << 31 is 2147483648, one more than a signed 32-bit integer can hold.
    constexpr qint64 Times[] = {Limits<qint64>::min(), -1, 0, 1LL << 31, 253402128000,
                                Limits<qint64>::max()};
    return random.Pick(Times);
}

float OddFraction(CRandom& random)
{
    // NaN fails every ordered comparison: a check like f < 0 || f > 1 catches -0.1 but lets NaN
    // through.
    constexpr float Fractions[] = {Limits<float>::quiet_NaN(),
                                   Limits<float>::infinity(),
                                   Limits<float>::lowest(),
                                   Limits<float>::max(),
                                   Limits<float>::denorm_min(),
                                   -0.1f,
                                   0,
                                   1};
    return random.Pick(Fractions);
}

std::string OddAddresses(const std::string& strSound, CRandom& random)
{
    // "a##b" gives "a". Without "##", find returns npos and substr takes the whole text.
    const std::string strFirst = strSound.substr(0, strSound.find("##"));
    // All entries are built before one is picked, so the four calls of OddText use up random
    // numbers whichever entry wins.
    const std::string addresses[] = {
        OddText(random),
        OddText(random) + "##" + OddText(random),
        strFirst,
        strSound + "##",
        "##" + strFirst,
        strFirst + '?' + OddText(random) + "##",
        "file:///dev/zero##ftp://127.0.0.1/",
        "http://127.0.0.1:1/##http://127.0.0.1:99999/",
        "http://##http://[::",
    };
    return random.Pick(addresses);
}

using Mutation = void (*)(AlarmEvent& event, const AlarmEvent& other, CRandom& random);

// Lambdas without captures convert to plain function pointers, which lets them share one array.
// Each of the ten has the same chance.
constexpr Mutation Mutations[] = {
    [](AlarmEvent& event, const AlarmEvent& other, CRandom& random) {
        const auto pField = random.Pick(TextFields);
        // A value from another event is sound by itself but need not fit the rest of this one.
        event.*pField = random.OneIn(2) ? other.*pField : OddText(random);
    },
    [](AlarmEvent& event, const AlarmEvent& other, CRandom& random) {
        const auto pField = random.Pick(IDFields);
        event.*pField = random.OneIn(2) ? other.*pField : OddID(random);
    },
    [](AlarmEvent& event, const AlarmEvent& other, CRandom& random) {
        event.enumAlarmType =
            random.OneIn(2) ? other.enumAlarmType : Alarm::AlarmType(OddCode(random));
    },
    [](AlarmEvent& event, const AlarmEvent&, CRandom& random) {
        // OddCode knows nothing of the enumerators, so the result of the cast need not match one.
        event.enumObjectType = IAlarm::ObjectType(OddCode(random));
    },
    [](AlarmEvent& event, const AlarmEvent&, CRandom& random) {
        (random.OneIn(2) ? event.bPulse : event.bStart) ^= true;
    },
    [](AlarmEvent& event, const AlarmEvent&, CRandom& random) {
        event.tAlarmTime = OddTime(random);
        event.tPulseTime = OddTime(random);
    },
    [](AlarmEvent& event, const AlarmEvent&, CRandom& random) {
        event.strAlarmName = QString::fromStdString(OddText(random));
    },
    [](AlarmEvent& event, const AlarmEvent&, CRandom& random) {
        const auto pField = random.Pick(PersonFields);
        event.struIntelAlarm.*pField = OddText(random);
    },
    [](AlarmEvent& event, const AlarmEvent&, CRandom& random) {
        const auto pSide = random.Pick(FaceSides);
        event.struIntelAlarm.struFaceRect.*pSide = OddFraction(random);
    },
    [](AlarmEvent& event, const AlarmEvent&, CRandom& random) {
        // Starts from the current address, so a second pick of this mutation builds on the result
        // of the first.
        event.strPictureUrl = OddAddresses(event.strPictureUrl, random);
    },
};

} // namespace

// Needs at least one sound event, since Pick cannot choose from an empty container.
AlarmEvent MutateAlarm(const std::vector<AlarmEvent>& vcSound, CRandom& random)
{
    AlarmEvent event = random.Pick(vcSound);
    for (int nMutations = random.Between(1, 3); nMutations > 0; --nMutations) {
        const Mutation mutate = random.Pick(Mutations);
        // The other event may be the very one that was copied, and the same mutation may come up
        // twice, so fewer fields can change than nMutations suggests.
        mutate(event, random.Pick(vcSound), random);
    }
    return event;
}

} // namespace Test
