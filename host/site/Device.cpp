/*
 * Reads a device from its site file entry and hands out its records. Identity and capabilities are
 * fixed at construction, while the device record and the channel abilities sit behind guards
 * because they can change later. The constructor also creates the simulated device, with which
 * cameras then register their channels. GetResourceStruct joins the fixed members with a snapshot
 * of the record.
 */
#include "host/site/Device.h"

#include "host/devices/SimulatedDevice.h"
#include "host/site/JsonNode.h"

using namespace ovraclient;

namespace Host {

namespace {

constexpr Word<int> DeviceTypes[] = {
    {"encoder", DeviceType::Encoder},
    {"stream-server", DeviceType::StreamServer},
    {"cloud", DeviceType::Cloud},
    {"alarm-host", DeviceType::AlarmHost},
    {"access-controller", DeviceType::AccessController},
};

constexpr Word<int> DeviceClasses[] = {
    {"panoramic", DeviceClass::EagleEye},
    {"door-station", DeviceClass::IntercomDoorStation},
    {"outer-station", DeviceClass::IntercomOuterStation},
};

constexpr int DefaultPort = 8000;
constexpr int MaxPort = 65535;
constexpr int MaxVoiceChannels = 64;

// A device with id 7 and no GUID in the file becomes "device-7". When online it also uses 7 as its
// login id, and when offline it gets NoLogin, so the login id doubles as the online state.
DeviceStruct ReadRecord(const CJsonNode& node)
{
    DeviceStruct struDevice;
    struDevice.nID = node["id"].ToID();
    struDevice.strGUID = node["guid"].ToString("device-" + std::to_string(struDevice.nID));
    struDevice.strName = node["name"].ToName();
    struDevice.nLoginID = node["online"].ToBool(true) ? static_cast<int>(struDevice.nID) : NoLogin;
    struDevice.nDeviceType = node["type"].ToCode(DeviceTypes, DeviceType::Encoder);
    struDevice.struNet = {node["address"].ToString("127.0.0.1"),
                          node["port"].ToInt(DefaultPort, 0, MaxPort), node["user"].ToString(""),
                          node["password"].ToSecret(), node["pictureServer"].ToString("")};
    return struDevice;
}

} // namespace

// A missing stream mode takes the default of ResourceStruct, so the two cannot drift apart. The id
// is read here and again in ReadRecord from the same node, which keeps both equal.
CDevice::CDevice(const CJsonNode& node)
    : m_nID(node["id"].ToID()),
      m_strPluginID(node["plugin"].ToString("VelquinDevicePlugin")),
      m_iDeviceClass(node["class"].ToCode(DeviceClasses, 0)),
      m_iStreamMode(node["streamMode"].ToInt(ResourceStruct().nStreamMode)),
      m_iVoiceChannels(node["voiceChannels"].ToInt(1, 0, MaxVoiceChannels)),
      m_strTalkCodec(node["talkCodec"].ToString("G.711")),
      m_struCapability{node["configSubMenu"].ToBool(false), node["electricLocker"].ToBool(false),
                       node["siren"].ToBool(false)},
      m_iIntercomLocks(node["intercomLocks"].ToInt(0, 0)),
      m_record(ReadRecord(node)),
      m_pSimulation(std::make_shared<CSimulatedDevice>(node, *this))
{}

ResourceStruct CDevice::GetResourceStruct() const
{
    // One snapshot serves all the fields, so the GUID, login and network settings belong to the
    // same moment even if SetNet runs meanwhile.
    const DeviceStruct struDevice = GetDeviceStruct();
    return {struDevice.strGUID, m_nID,          struDevice.nLoginID, struDevice.nDeviceType,
            m_iStreamMode,      m_iDeviceClass, struDevice.struNet};
}

void CDevice::SetNet(const DeviceNetStruct& struNet)
{
    // Replaces the network settings as a whole; the GUID, name and login id stay as they were.
    m_record.With([&](DeviceStruct& struDevice) { struDevice.struNet = struNet; });
}

void CDevice::SetChannelAbility(int iChannelNo, const ChannelAbilityStruct& struAbility)
{
    // Only the channels that can do more than the default are listed, so that a device of many
    // plain cameras hands out a short map.
    m_channelAbilities.With([&](auto& mapAbilities) {
        // Setting a channel back to the default removes its entry, and doing so for an unlisted
        // channel changes nothing.
        if (struAbility.bManualThermometry)
            mapAbilities[iChannelNo] = struAbility;
        else
            mapAbilities.erase(iChannelNo);
    });
}

// A channel missing from the map has the default abilities; it does not mean that the channel is
// unknown.
std::map<int, CDevice::ChannelAbilityStruct> CDevice::GetChannelAbilities() const
{
    return m_channelAbilities.Get();
}

bool CDevice::GetIntercomDeviceWorkStatusAbility(int& iCount) const
{
    // The count is written even when the answer is false, and is then 0.
    iCount = m_iIntercomLocks;
    return m_iIntercomLocks > 0;
}

} // namespace Host
