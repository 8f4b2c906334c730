#include "host/site/DeviceManager.h"

#include "Featrin/Cache.h"
#include "host/devices/SimulatedDevice.h"
#include "host/site/JsonNode.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

CDeviceManager::~CDeviceManager()
{
    for (const CDevice* pDevice : GetAll())
        Delete(pDevice->GetID());
}

void CDeviceManager::Add(std::shared_ptr<CDevice> pDevice)
{
    const DeviceStruct struDevice = pDevice->GetDeviceStruct();
    const bool bCloud = struDevice.nDeviceType == DeviceType::Cloud;
    Sarnic::RegisterDevice({struDevice.nLoginID, bCloud ? struDevice.strGUID : ""},
                           pDevice->GetSimulation());
    m_pictureServer.AddDevice(struDevice.nID, struDevice.struNet.strUserName,
                              struDevice.struNet.strPassword);
    m_owned.With([&](auto& vcOwned) { vcOwned.push_back(pDevice); });
    m_present.With([&](auto& vcPresent) { vcPresent.push_back(pDevice.get()); });
}

void CDeviceManager::Delete(ID idDevice)
{
    CDevice* pDevice = Find(idDevice);
    if (!pDevice)
        return;
    Sarnic::UnregisterDevice(pDevice->GetSimulation().get());
    Featrin::ClearCapabilityCache();
    m_present.With([&](auto& vcPresent) {
        vcPresent.erase(std::remove(vcPresent.begin(), vcPresent.end(), pDevice), vcPresent.end());
    });
}

CDevice* CDeviceManager::Find(ID idDevice) const
{
    // Without a copy of the list: each element of a site file looks its device up.
    return m_present.With([idDevice](const std::vector<CDevice*>& vcPresent) -> CDevice* {
        const auto it =
            std::find_if(vcPresent.begin(), vcPresent.end(), [idDevice](const CDevice* pDevice) {
                return pDevice->GetID() == idDevice;
            });
        return it == vcPresent.end() ? nullptr : *it;
    });
}

CDevice& CDeviceManager::Get(const CJsonNode& node) const
{
    CDevice* pDevice = Find(node.ToID());
    if (!pDevice)
        node.Fail(QString("there is no device %1").arg(node.ToID()));
    return *pDevice;
}

CDevice* CDeviceManager::GetDeviceByGUID(const StrGUID& strGUID)
{
    return FindByGUID(strGUID);
}

bool CDeviceManager::GetDeviceStruct(const StrGUID& strGUID, DeviceStruct& struDevice) const
{
    const CDevice* pDevice = FindByGUID(strGUID);
    if (pDevice)
        struDevice = pDevice->GetDeviceStruct();
    return pDevice != nullptr;
}

bool CDeviceManager::GetDeviceStructByID(ID idDevice, DeviceStruct& struDevice) const
{
    const CDevice* pDevice = Find(idDevice);
    if (pDevice)
        struDevice = pDevice->GetDeviceStruct();
    return pDevice != nullptr;
}

CDevice* CDeviceManager::FindByGUID(const StrGUID& strGUID) const
{
    for (CDevice* pDevice : GetAll()) {
        if (!strGUID.empty() && pDevice->GetDeviceStruct().strGUID == strGUID)
            return pDevice;
    }
    return nullptr;
}

} // namespace Host
