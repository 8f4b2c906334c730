// What a simulated device does for one of its channels.
#include "host/devices/SimulatedDevice.h"

#include "host/devices/Temperature.h"
#include "host/site/JsonNode.h"

using namespace Sarnic;

namespace Host {

namespace {

// The words for a fisheye camera's mount in the site file, with the value that AddChannel puts
// into the channel's configuration.
constexpr Word<std::uint8_t> Mounts[] = {{"ceiling", SARNIC_FISHEYE_CONFIG::Ceiling},
                                         {"table", SARNIC_FISHEYE_CONFIG::Table},
                                         {"wall", SARNIC_FISHEYE_CONFIG::Wall}};

/// Not zoomed, and showing all the device's channels.
constexpr SARNIC_ZERO_ZOOM SplitPicture{sizeof(SARNIC_ZERO_ZOOM), 0, 0, 0, 1};

} // namespace

// Reads the entry before taking the lock, which is then held just for finding the documents and
// entering the channel. A number that is already there keeps its channel and its documents, since
// emplacing does not replace an entry. The caller then gets the first camera's motion, and what
// was read here is dropped.
std::shared_ptr<const CPtzMotion> CSimulatedDevice::AddChannel(int iChannel,
                                                               const CJsonNode& camera)
{
    // Steering moves only the simulated picture, so a real source does not pretend to obey.
    const bool bPtz = camera["ptz"].ToBool(!camera["source"].Exists());

    // The parts that stay empty below are what With later answers as not supported.
    Channel channel;
    channel.bPtz = bPtz;
    if (camera["thermal"].ToBool(false)) {
        channel.pThermometry = std::make_unique<CThermometryRules>(static_cast<std::uint8_t>(
            camera["temperatureUnit"].ToWord(TemperatureUnits, Sonavi::TemperatureUnit::Celsius)));
    }
    if (camera["zeroChannel"].ToBool(false))
        channel.zeroZoom = SplitPicture;
    if (camera["fisheye"].Exists())
        channel.fishEye = {sizeof(SARNIC_FISHEYE_CONFIG), camera["fisheye"].ToRow(Mounts).value};
    channel.strEncryptionKey = camera["encryptionKey"].ToSecret();
    const std::optional<int> iPlainKind = GetPlainChannelKind(camera, bPtz);

    const auto lock = m_gate.Lock();
    // Building and comparing the documents would take longer than all else a camera needs.
    std::shared_ptr<const Abilities>* pPlain =
        iPlainKind ? &m_plainAbilities[*iPlainKind] : nullptr;
    std::shared_ptr<const Abilities> pAbilities = pPlain ? *pPlain : nullptr;
    // The first plain camera of a kind builds the documents and leaves them in the kind's slot,
    // where later ones find them ready. A camera with documents of its own has no slot and goes
    // through Share each time.
    if (!pAbilities) {
        pAbilities = Share(ReadChannelAbilities(camera, bPtz));
        if (pPlain)
            *pPlain = pAbilities;
    }
    // Channels mostly come in the order of their numbers, which the end as a hint makes quick.
    m_mapAbilities.emplace_hint(m_mapAbilities.end(), iChannel, std::move(pAbilities));
    return m_mapChannels.emplace_hint(m_mapChannels.end(), iChannel, std::move(channel))
        ->second.pMotion;
}

// The set compares contents and not pointers, so inserting documents that it already holds gives
// back the earlier copy, and the new one is freed. If a thousand cameras bring equal documents,
// one copy remains. The caller must hold the gate's lock.
std::shared_ptr<const Abilities> CSimulatedDevice::Share(Abilities abilities)
{
    return *m_setShared.insert(std::make_shared<const Abilities>(std::move(abilities))).first;
}

// Both std::optional and std::unique_ptr can be tested and dereferenced, so one template serves
// all kinds of parts. The channel is looked up when the action runs, not when it is made. The
// action holds a copy of `use`, but what `use` itself refers to belongs to the calling method and
// must outlive the action.
template <class Part, class Function>
CCommandGate::Action CSimulatedDevice::With(int iChannel, Part Channel::*pPart, Function use)
{
    return [=] {
        const auto it = m_mapChannels.find(iChannel);
        if (it == m_mapChannels.end())
            return Error::NoSuchChannel;
        Part& part = it->second.*pPart;
        return part ? use(*part) : Error::NotSupported;
    };
}

Result CSimulatedDevice::GetZeroZoom(int iChannel, SARNIC_ZERO_ZOOM& struZoom)
{
    const auto read = [&](const SARNIC_ZERO_ZOOM& struStored) {
        struZoom = struStored;
        return Error::None;
    };
    return m_gate.Query(Request::ZeroZoom, With(iChannel, &Channel::zeroZoom, read));
}

Result CSimulatedDevice::SetZeroZoom(int iChannel, const SARNIC_ZERO_ZOOM& struZoom)
{
    const auto write = [&](SARNIC_ZERO_ZOOM& struStored) {
        // The size and the last field are set here and not taken from the caller, so the two flags
        // stay opposites. Zoomed 1 stores 1 and 0; zoomed 0 stores 0 and 1, as in SplitPicture.
        struStored = {sizeof struStored, struZoom.fX, struZoom.fY, struZoom.byZoomed,
                      !struZoom.byZoomed};
        return Error::None;
    };
    return m_gate.Command(Request::ZeroZoom,
                          {{"channel", iChannel},
                           {"x", struZoom.fX},
                           {"y", struZoom.fY},
                           {"on", struZoom.byZoomed != 0}},
                          With(iChannel, &Channel::zeroZoom, write));
}

Result CSimulatedDevice::GetFishEyeConfig(int iChannel, SARNIC_FISHEYE_CONFIG& struConfig)
{
    const auto read = [&](const SARNIC_FISHEYE_CONFIG& struStored) {
        struConfig = struStored;
        return Error::None;
    };
    return m_gate.Query(Request::FishEye, With(iChannel, &Channel::fishEye, read));
}

Result CSimulatedDevice::OpenThermometry(int iChannel)
{
    // Opening changes nothing. It succeeds if the channel exists and has thermometry, which With
    // has checked by then.
    const auto open = [](CThermometryRules&) { return Error::None; };
    return m_gate.Command(Request::Thermometry, {{"channel", iChannel}, {"action", "open"}},
                          With(iChannel, &Channel::pThermometry, open));
}

Result CSimulatedDevice::GetThermometryRules(int iChannel,
                                             std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules)
{
    const auto measure = [&](const CThermometryRules& rules) {
        vcRules = rules.Measure();
        return Error::None;
    };
    return m_gate.Query(Request::Thermometry, With(iChannel, &Channel::pThermometry, measure));
}

Result CSimulatedDevice::SetThermometryRule(int iChannel, const SARNIC_MANUAL_THERMOMETRY& struRule)
{
    // The rules decide whether they accept this one, and their answer is passed on.
    const auto set = [&](CThermometryRules& rules) { return rules.Set(struRule); };
    return m_gate.Command(
        Request::Thermometry,
        {{"channel", iChannel}, {"action", "set"}, {"ruleKind", struRule.byRuleKind}},
        With(iChannel, &Channel::pThermometry, set));
}

Result CSimulatedDevice::DeleteThermometryRule(int iChannel, int iRuleID)
{
    const auto remove = [&](CThermometryRules& rules) { return rules.Delete(iRuleID); };
    return m_gate.Command(Request::Thermometry,
                          {{"channel", iChannel}, {"action", "delete"}, {"rule", iRuleID}},
                          With(iChannel, &Channel::pThermometry, remove));
}

// Does not go through Command or Query, so it takes the lock itself. An unknown channel and one
// without thermometry both give false.
bool CSimulatedDevice::SetThermometryReading(int iChannel, int iRuleID, float fValue)
{
    const auto lock = m_gate.Lock();
    const auto it = m_mapChannels.find(iChannel);
    return it != m_mapChannels.end() && it->second.pThermometry
           && it->second.pThermometry->SetReading(iRuleID, fValue);
}

// The channel owns the unit, and channels are never removed, so the pointer is good for as long as
// the device lives. An unknown channel and a camera that cannot be steered both give null.
IPtzUnit* CSimulatedDevice::GetPtzUnit(int iChannel)
{
    const auto lock = m_gate.Lock();
    const auto it = m_mapChannels.find(iChannel);
    if (it == m_mapChannels.end() || !it->second.bPtz)
        return nullptr;
    Channel& channel = it->second;
    // Made under the lock, so that two threads asking at once get the same unit. It steers the
    // very motion that AddChannel handed out, which is how its movements reach those who hold that
    // motion.
    if (!channel.pPtzUnit)
        channel.pPtzUnit = std::make_unique<CSimulatedPtzUnit>(m_gate, iChannel, channel.pMotion);
    return channel.pPtzUnit.get();
}

} // namespace Host
