#include "Sarnic/Device.h"

#include "Fundix/Error.h"
#include "Sarnic/SarnicSDK.h"

#include <algorithm>
#include <mutex>

namespace Sarnic {

namespace {

struct Registration
{
    DeviceAddress address;
    std::shared_ptr<IDevice> pDevice;
};

std::mutex g_mutex;
std::vector<Registration> g_vcDevices;
thread_local Result t_lastError = Error::None;

std::shared_ptr<IDevice> FindDevice(const DeviceAddress& wanted)
{
    const std::lock_guard lock(g_mutex);
    for (const auto& [address, pDevice] : g_vcDevices) {
        if ((wanted.iLoginID >= 0 && wanted.iLoginID == address.iLoginID)
            || (!wanted.strCloudGUID.empty() && wanted.strCloudGUID == address.strCloudGUID))
            return pDevice;
    }
    return nullptr;
}

} // namespace

void RegisterDevice(const DeviceAddress& address, std::shared_ptr<IDevice> pDevice)
{
    const std::lock_guard lock(g_mutex);
    g_vcDevices.push_back({address, std::move(pDevice)});
}

void UnregisterDevice(const IDevice* pDevice)
{
    // Declared before the lock: the device may die with it, and must do so unlocked.
    std::shared_ptr<IDevice> pRemoved;
    const std::lock_guard lock(g_mutex);
    const auto it = std::find_if(g_vcDevices.begin(), g_vcDevices.end(),
                                 [&](const auto& entry) { return entry.pDevice.get() == pDevice; });
    if (it == g_vcDevices.end())
        return;
    pRemoved = std::move(it->pDevice);
    g_vcDevices.erase(it);
}

bool Finish(Result result)
{
    t_lastError = result;
    if (result != Error::None)
        Fundix::Error::SetLastError(Fundix::Error::Module::DeviceSdk, static_cast<int>(result));
    return result == Error::None;
}

bool CallDevice(const DeviceAddress& address, const std::function<Result(IDevice&)>& request)
{
    const std::shared_ptr<IDevice> pDevice = FindDevice(address);
    return Finish(pDevice ? request(*pDevice) : Error::NotLoggedIn);
}

bool CallPtzUnit(const DeviceAddress& address, int iChannel,
                 const std::function<Result(IPtzUnit&)>& request)
{
    return CallDevice(address, [&](IDevice& device) {
        IPtzUnit* pUnit = device.GetPtzUnit(iChannel);
        return pUnit ? request(*pUnit) : Error::NotSupported;
    });
}

} // namespace Sarnic

std::uint32_t SARNIC_GetLastError()
{
    return Sarnic::t_lastError;
}
