#pragma once

#include "Sarnic/Error.h"
#include "Sarnic/Records.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The far side of the SDK: what a host program registers, and how the client's libraries reach it.
namespace Sarnic {

class IPtzUnit;

/// One device. Any thread may call it.
class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual Result SetAlarmOutput(int iOutputNo, bool bOn, bool bAlarmHostCommand) = 0;
    virtual Result SetAux(SARNIC_AUX_STATE::Index enumOutput, bool bOn) = 0;
    virtual Result GetAuxState(SARNIC_AUX_STATE& struState) = 0;
    virtual Result GetTime(SARNIC_TIME& struTime) = 0;
    virtual Result SetTime(const SARNIC_TIME& struTime) = 0;
    virtual Result GetZeroZoom(int iChannel, SARNIC_ZERO_ZOOM& struZoom) = 0;
    virtual Result SetZeroZoom(int iChannel, const SARNIC_ZERO_ZOOM& struZoom) = 0;
    virtual Result GetFishEyeConfig(int iChannel, SARNIC_FISHEYE_CONFIG& struConfig) = 0;
    /// `iTalkChannel` counts from 1.
    virtual Result StartTalk(int iChannel, int iTalkChannel) = 0;

    virtual Result OpenThermometry(int iChannel) = 0;
    /// With their temperatures of this moment.
    virtual Result GetThermometryRules(int iChannel,
                                       std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules) = 0;
    virtual Result SetThermometryRule(int iChannel, const SARNIC_MANUAL_THERMOMETRY& struRule) = 0;
    virtual Result DeleteThermometryRule(int iChannel, int iRuleID) = 0;

    /// The XML document called `strName`; see `Featrin::Document`.
    virtual Result GetAbility(const std::string& strName, int iChannel, std::string& strXml) = 0;
    /// `strDigest` is the SHA-256, in hex, of the challenge's first 32 characters and the key.
    virtual Result CheckStreamKey(const std::string& strChallenge,
                                  const std::string& strDigest) = 0;
    /// Null for a channel that cannot be steered. It lives as long as the device.
    virtual IPtzUnit* GetPtzUnit(int iChannel) = 0;
};

/// A device is reached by its login; a cloud device, which may have none, also by its GUID.
struct DeviceAddress
{
    int iLoginID = -1;
    std::string strCloudGUID = {};
};

void RegisterDevice(const DeviceAddress& address, std::shared_ptr<IDevice> pDevice);
/// Calls in flight keep the device alive until they return.
void UnregisterDevice(const IDevice* pDevice);

/// Makes `result` the calling thread's last error; true for `Error::None`.
bool Finish(Result result);
/// Runs `request` on the device and finishes with its result.
bool CallDevice(const DeviceAddress& address, const std::function<Result(IDevice&)>& request);
bool CallPtzUnit(const DeviceAddress& address, int iChannel,
                 const std::function<Result(IPtzUnit&)>& request);

} // namespace Sarnic
