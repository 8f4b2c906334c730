#pragma once

#include "host/site/Device.h"

#include <memory>
#include <vector>

namespace Host {

/// The site's devices. Any thread may use it; a deleted device lives as long as the manager.
class CDeviceManager : public ovraclient::IDeviceManager
{
public:
    /// Its id must be new.
    void Add(std::shared_ptr<CDevice> pDevice);
    void Delete(ID idDevice);

    CDevice* Find(ID idDevice) const;
    /// The device whose id `node` holds; throws `CInputError` when there is none.
    CDevice& Get(const CJsonNode& node) const;
    std::vector<CDevice*> GetAll() const { return m_present.Get(); }

    CDevice* GetDeviceByGUID(const ovraclient::StrGUID& strGUID) override;
    CDevice* GetDeviceByID(ID idDevice, int iDeviceType) override;
    bool GetDeviceStruct(const ovraclient::StrGUID& strGUID,
                         ovraclient::DeviceStruct& struDevice) const override;

private:
    CDevice* FindByGUID(const ovraclient::StrGUID& strGUID) const;

    CGuarded<std::vector<std::shared_ptr<CDevice>>> m_owned;
    CGuarded<std::vector<CDevice*>> m_present;
};

} // namespace Host
