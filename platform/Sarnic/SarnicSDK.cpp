#include "Sarnic/SarnicSDK.h"

#include "Sarnic/Device.h"
#include "Sarnic/HandleTable.h"
#include "Sarnic/ThermometryLink.h"

using namespace Sarnic;

namespace {

CHandleTable<CThermometryLink>& Links()
{
    static CHandleTable<CThermometryLink> s_links;
    return s_links;
}

/// The caller's buffer as a record; null unless it has that record's size.
template <class Record, class Void>
Record* As(Void* pBuffer, std::uint32_t uSize)
{
    return uSize == sizeof(Record) ? static_cast<Record*>(pBuffer) : nullptr;
}

/// Calls `operation` with `arguments` and the record in the caller's buffer.
template <class Record, class Void, class Operation, class... Arguments>
bool CallWithRecord(int iLoginID, Void* pBuffer, std::uint32_t uSize, Operation operation,
                    Arguments... arguments)
{
    Record* pRecord = As<Record>(pBuffer, uSize);
    if (!pRecord)
        return Finish(Error::InvalidParameter);
    return CallDevice({iLoginID},
                      [&](IDevice& device) { return (device.*operation)(arguments..., *pRecord); });
}

bool ReadConfig(int iLoginID, std::uint32_t uCommand, int iChannel, void* pRecord,
                std::uint32_t uSize)
{
    switch (uCommand) {
    case Command::GetTime:
        return CallWithRecord<SARNIC_TIME>(iLoginID, pRecord, uSize, &IDevice::GetTime);
    case Command::GetAuxState:
        return CallWithRecord<SARNIC_AUX_STATE>(iLoginID, pRecord, uSize, &IDevice::GetAuxState);
    case Command::GetZeroZoom:
        return CallWithRecord<SARNIC_ZERO_ZOOM>(iLoginID, pRecord, uSize, &IDevice::GetZeroZoom,
                                                iChannel);
    case Command::GetFishEyeConfig:
        return CallWithRecord<SARNIC_FISHEYE_CONFIG>(iLoginID, pRecord, uSize,
                                                     &IDevice::GetFishEyeConfig, iChannel);
    default:
        return Finish(Error::NotSupported);
    }
}

bool SetOutput(int iLoginID, int iOutputNo, int iState, bool bAlarmHostCommand)
{
    return CallDevice({iLoginID}, [&](IDevice& device) {
        return device.SetAlarmOutput(iOutputNo, iState != 0, bAlarmHostCommand);
    });
}

bool ChangeRules(int iLoginID, int iChannel, const std::function<Result(IDevice&)>& change)
{
    if (!CallDevice({iLoginID}, change))
        return false;
    for (const auto& pLink : Links().GetAll())
        pLink->OnRulesChanged(iLoginID, iChannel);
    return true;
}

} // namespace

bool SARNIC_SetAlarmOut(int iLoginID, int iOutputNo, int iState)
{
    return SetOutput(iLoginID, iOutputNo, iState, false);
}

bool SARNIC_SetAlarmHostOut(int iLoginID, int iOutputNo, int iState)
{
    return SetOutput(iLoginID, iOutputNo, iState, true);
}

bool SARNIC_AlarmHostAuxControl(int iLoginID, std::uint32_t uType, std::uint32_t uNumber,
                                std::uint32_t uState)
{
    // A device has one output of each type.
    if ((uType != AuxType::ElectricLocker && uType != AuxType::Siren) || uNumber != 1)
        return Finish(Error::InvalidParameter);
    const auto enumOutput =
        uType == AuxType::Siren ? SARNIC_AUX_STATE::Siren : SARNIC_AUX_STATE::ElectricLocker;
    return CallDevice({iLoginID},
                      [&](IDevice& device) { return device.SetAux(enumOutput, uState != 0); });
}

bool SARNIC_GetDeviceConfig(int iLoginID, std::uint32_t uCommand, int iChannel, void* pRecord,
                            std::uint32_t uSize, std::uint32_t* pReturned)
{
    const bool bRead = ReadConfig(iLoginID, uCommand, iChannel, pRecord, uSize);
    if (pReturned)
        *pReturned = bRead ? uSize : 0;
    return bRead;
}

bool SARNIC_SetDeviceConfig(int iLoginID, std::uint32_t uCommand, int iChannel, const void* pRecord,
                            std::uint32_t uSize)
{
    switch (uCommand) {
    case Command::SetTime:
        return CallWithRecord<const SARNIC_TIME>(iLoginID, pRecord, uSize, &IDevice::SetTime);
    case Command::SetZeroZoom:
        return CallWithRecord<const SARNIC_ZERO_ZOOM>(iLoginID, pRecord, uSize,
                                                      &IDevice::SetZeroZoom, iChannel);
    default:
        return Finish(Error::NotSupported);
    }
}

bool SARNIC_SetConfigBlock(int iLoginID, std::uint32_t uCommand, const SARNIC_CONFIG_BLOCK* pBlock)
{
    if (uCommand != Command::SetManualThermometry)
        return Finish(Error::NotSupported);
    if (!pBlock)
        return Finish(Error::InvalidParameter);
    const auto* pChannel = As<const std::uint32_t>(pBlock->pCondition, pBlock->uConditionSize);
    const auto* pRule = As<const SARNIC_MANUAL_THERMOMETRY>(pBlock->pInput, pBlock->uInputSize);
    if (!pChannel || !pRule)
        return Finish(Error::InvalidParameter);
    return ChangeRules(iLoginID, *pChannel, [&](IDevice& device) {
        return pRule->byEnabled ? device.SetThermometryRule(*pChannel, *pRule)
                                : device.DeleteThermometryRule(*pChannel, pRule->byRuleID);
    });
}

bool SARNIC_Control(int iLoginID, std::uint32_t uCommand, const SARNIC_CONTROL_BLOCK* pBlock)
{
    if (uCommand != Command::DeleteManualThermometry)
        return Finish(Error::NotSupported);
    const auto* pRule =
        pBlock ? As<const SARNIC_THERMOMETRY_CONDITION>(pBlock->pCondition, pBlock->uConditionSize)
               : nullptr;
    if (!pRule)
        return Finish(Error::InvalidParameter);
    return ChangeRules(iLoginID, pRule->uChannel, [&](IDevice& device) {
        return device.DeleteThermometryRule(pRule->uChannel, pRule->byRuleID);
    });
}

long SARNIC_StartRemoteConfig(int iLoginID, std::uint32_t uCommand, const void* pCondition,
                              std::uint32_t uConditionSize, SARNIC_REMOTE_CONFIG_CALLBACK callback,
                              void* pUserData)
{
    const auto* pLink = As<const SARNIC_THERMOMETRY_CONDITION>(pCondition, uConditionSize);
    const bool bOpened = CallDevice({iLoginID}, [&](IDevice& device) {
        if (uCommand != Command::OpenManualThermometry)
            return Error::NotSupported;
        return pLink && callback ? device.OpenThermometry(pLink->uChannel)
                                 : Error::InvalidParameter;
    });
    if (!bOpened)
        return InvalidHandle;
    return Links().Add(
        std::make_shared<CThermometryLink>(iLoginID, pLink->uChannel, callback, pUserData));
}

bool SARNIC_StopRemoteConfig(long lHandle)
{
    const std::shared_ptr<CThermometryLink> pLink = Links().Take(lHandle);
    if (pLink)
        pLink->Close();
    return Finish(pLink ? Error::None : Error::InvalidParameter);
}
