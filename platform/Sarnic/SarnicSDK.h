#pragma once

#include "Sarnic/Error.h"
#include "Sarnic/Records.h"

// The device SDK. Any thread may call it. A call that fails leaves its reason for
// `SARNIC_GetLastError` and in `Fundix::Error`.

namespace Sarnic {

/// The channel of a command that concerns the whole device.
constexpr int NoChannel = -1;
constexpr int InvalidHandle = -1;

namespace Command {
// For `SARNIC_GetDeviceConfig` and `SARNIC_SetDeviceConfig`.
constexpr std::uint32_t GetTime = 118;           ///< `SARNIC_TIME`
constexpr std::uint32_t SetTime = 119;           ///< `SARNIC_TIME`
constexpr std::uint32_t SetZeroZoom = 1106;      ///< `SARNIC_ZERO_ZOOM`
constexpr std::uint32_t GetZeroZoom = 1107;      ///< `SARNIC_ZERO_ZOOM`
constexpr std::uint32_t GetAuxState = 1191;      ///< `SARNIC_AUX_STATE`
constexpr std::uint32_t GetFishEyeConfig = 3211; ///< `SARNIC_FISHEYE_CONFIG`
/// For `SARNIC_StartRemoteConfig`, with a `SARNIC_THERMOMETRY_CONDITION`.
constexpr std::uint32_t OpenManualThermometry = 6706;
/// For `SARNIC_SetConfigBlock`: the condition is the channel as `std::uint32_t`, the input a
/// `SARNIC_MANUAL_THERMOMETRY`. A rule that is not enabled is removed.
constexpr std::uint32_t SetManualThermometry = 6708;
/// For `SARNIC_Control`, with a `SARNIC_THERMOMETRY_CONDITION`.
constexpr std::uint32_t DeleteManualThermometry = 6778;
} // namespace Command

/// What `SARNIC_AlarmHostAuxControl` switches.
namespace AuxType {
constexpr std::uint32_t ElectricLocker = 1;
constexpr std::uint32_t Siren = 4;
} // namespace AuxType

/// The type with which a link's callback gets a record.
constexpr std::uint32_t CallbackData = 2;

} // namespace Sarnic

using SARNIC_REMOTE_CONFIG_CALLBACK = void (*)(std::uint32_t uType, void* pBuffer,
                                               std::uint32_t uLength, void* pUserData);

/// Of the calling thread; see `Sarnic::Error`.
std::uint32_t SARNIC_GetLastError();

// `iState` and `uState` are 1 for on and 0 for off.
bool SARNIC_SetAlarmOut(int iLoginID, int iOutputNo, int iState);
bool SARNIC_SetAlarmHostOut(int iLoginID, int iOutputNo, int iState);
bool SARNIC_AlarmHostAuxControl(int iLoginID, std::uint32_t uType, std::uint32_t uNumber,
                                std::uint32_t uState);

// `uSize` is the `sizeof` of the command's record. `pReturned` may be null.
bool SARNIC_GetDeviceConfig(int iLoginID, std::uint32_t uCommand, int iChannel, void* pRecord,
                            std::uint32_t uSize, std::uint32_t* pReturned);
bool SARNIC_SetDeviceConfig(int iLoginID, std::uint32_t uCommand, int iChannel, const void* pRecord,
                            std::uint32_t uSize);
bool SARNIC_SetConfigBlock(int iLoginID, std::uint32_t uCommand, const SARNIC_CONFIG_BLOCK* pBlock);
bool SARNIC_Control(int iLoginID, std::uint32_t uCommand, const SARNIC_CONTROL_BLOCK* pBlock);

/// Opens a link whose own thread hands the channel's rules to `callback`: at once, after each
/// change and every second. Answers its handle, or `Sarnic::InvalidHandle`.
long SARNIC_StartRemoteConfig(int iLoginID, std::uint32_t uCommand, const void* pCondition,
                              std::uint32_t uConditionSize, SARNIC_REMOTE_CONFIG_CALLBACK callback,
                              void* pUserData);
/// Waits for a running callback, and so must not be called from one.
bool SARNIC_StopRemoteConfig(long lHandle);
