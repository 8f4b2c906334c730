#pragma once

#include "host/site/Guarded.h"
#include "ovraclient/Device.h"

#include <memory>
#include <optional>

namespace Host {

class CJsonNode;
class CSimulatedDevice;

/// A device of the site. Any thread may use it.
class CDevice : public ovraclient::IAbstractVelquinDevice
{
public:
    /// Reads an entry of the site file's "devices".
    explicit CDevice(const CJsonNode& node);

    ID GetID() const { return m_nID; }
    /// Its login id is its id, unless it is offline.
    ovraclient::DeviceStruct GetDeviceStruct() const { return m_record.Get(); }
    ovraclient::ResourceStruct GetResourceStruct() const;
    const std::string& GetPluginID() const { return m_strPluginID; }
    int GetDeviceClass() const { return m_iDeviceClass; }
    /// What answers the device SDK for it.
    const std::shared_ptr<CSimulatedDevice>& GetSimulation() const { return m_pSimulation; }

    void SetNet(const ovraclient::DeviceNetStruct& struNet);
    void SetChannelAbility(int iChannelNo, const ChannelAbilityStruct& struAbility);

    int GetVoiceChannelCount() const override { return m_iVoiceChannels; }
    std::string GetTalkCodec() const override { return m_strTalkCodec; }
    CapabilityStruct GetCapability() const override { return m_struCapability; }
    std::map<int, ChannelAbilityStruct> GetChannelAbilities() const override;
    bool GetIntercomDeviceWorkStatusAbility(int& iCount) const override;

private:
    const ID m_nID;
    const std::string m_strPluginID;
    const int m_iDeviceClass;
    const int m_iStreamMode;
    const int m_iVoiceChannels;
    const std::string m_strTalkCodec;
    const CapabilityStruct m_struCapability;
    const int m_iIntercomLocks;
    CGuarded<ovraclient::DeviceStruct> m_record;
    CGuarded<std::map<int, ChannelAbilityStruct>> m_channelAbilities;
    /// Last, because it reads the rest.
    const std::shared_ptr<CSimulatedDevice> m_pSimulation;
};

} // namespace Host
