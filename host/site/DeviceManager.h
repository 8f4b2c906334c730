#pragma once

#include "host/devices/PictureServer.h"
#include "host/site/Device.h"

#include <memory>
#include <vector>

namespace Host {

/// The site's devices. Any thread may use it; a deleted device lives as long as the manager.
class CDeviceManager : public ovraclient::IDeviceManager
{
public:
    virtual ~CDeviceManager();

    /// Its id must be new. The device SDK reaches it until it is deleted.
    void Add(std::shared_ptr<CDevice> pDevice);
    void Delete(ID idDevice);

    CDevice* Find(ID idDevice) const;
    /// The device whose id `node` holds; throws `CInputError` when there is none.
    CDevice& Get(const CJsonNode& node) const;
    std::vector<CDevice*> GetAll() const { return m_present.Get(); }
    CPictureServer& PictureServer() { return m_pictureServer; }

    CDevice* GetDeviceByGUID(const ovraclient::StrGUID& strGUID) override;
    bool GetDeviceStruct(const ovraclient::StrGUID& strGUID,
                         ovraclient::DeviceStruct& struDevice) const override;
    bool GetDeviceStructByID(ID idDevice, ovraclient::DeviceStruct& struDevice) const override;

private:
    CDevice* FindByGUID(const ovraclient::StrGUID& strGUID) const;

    CGuarded<std::vector<std::shared_ptr<CDevice>>> m_owned;
    CGuarded<std::vector<CDevice*>> m_present;
    CPictureServer m_pictureServer;
};

} // namespace Host
