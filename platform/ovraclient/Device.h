#pragma once

#include "ovraclient/Records.h"

#include <map>

namespace ovraclient {

class IAbstractDevice
{
public:
    virtual ~IAbstractDevice() = default;

    virtual int GetVoiceChannelCount() const = 0;
};

/// A device that the device SDK speaks to.
class IAbstractVelquinDevice : public IAbstractDevice
{
public:
    struct CapabilityStruct
    {
        bool bConfigSubMenu = false;
        bool bElectricLocker = false;
        bool bSiren = false;
    };

    struct ChannelAbilityStruct
    {
        bool bManualThermometry = false;
    };

    /// Empty when the device cannot talk.
    virtual std::string GetTalkCodec() const = 0;
    virtual CapabilityStruct GetCapability() const = 0;
    /// By channel number.
    virtual std::map<int, ChannelAbilityStruct> GetChannelAbilities() const = 0;
    /// The number of locks whose state an intercom reports.
    virtual bool GetIntercomDeviceWorkStatusAbility(int& iCount) const = 0;
};

/// Its devices live as long as the client.
class IDeviceManager
{
public:
    virtual IAbstractDevice* GetDeviceByGUID(const StrGUID& strGUID) = 0;
    virtual bool GetDeviceStruct(const StrGUID& strGUID, DeviceStruct& struDevice) const = 0;
    /// For a device that has no GUID.
    virtual bool GetDeviceStructByID(ID idDevice, DeviceStruct& struDevice) const = 0;

protected:
    ~IDeviceManager() = default;
};

} // namespace ovraclient
