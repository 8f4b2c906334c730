#include "Livora/PTZCtrlStream.h"

#include "Sarnic/Device.h"
#include "Sarnic/SarnicSDK.h"

#include <cstring>

using namespace Sarnic;

namespace Livora {

namespace {

SARNIC_PATROL_POINT ToRecord(const PatrolPoint& point)
{
    const bool bFlagged = point.iPreset == SARNIC_PATROL_POINT::FlaggedPreset;
    return {static_cast<std::uint16_t>(bFlagged ? 0 : point.iPreset),
            static_cast<std::uint16_t>(point.iDwell), static_cast<std::uint8_t>(point.iSpeed),
            bFlagged};
}

} // namespace

bool CPTZCtrlStream::Control(unsigned int uCode, bool bStop, int iSpeed)
{
    return Send([&](IPtzUnit& unit) { return unit.Control(uCode, bStop, iSpeed); });
}

bool CPTZCtrlStream::Control(const std::string& strSession, unsigned int uCode, bool bStop,
                             int iSpeed)
{
    return strSession.empty() ? Finish(Error::InvalidParameter) : Control(uCode, bStop, iSpeed);
}

bool CPTZCtrlStream::Control(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop)
{
    if (!pStep)
        return Finish(Error::InvalidParameter);
    return Send(
        [&](IPtzUnit& unit) { return unit.Step(bStop ? SARNIC_PTZ_3D_CONTROL{} : *pStep); });
}

bool CPTZCtrlStream::SelZoomIn(const SARNIC_POINT_FRAME* pFrame)
{
    if (!pFrame)
        return Finish(Error::InvalidParameter);
    return Send([&](IPtzUnit& unit) { return unit.Frame(*pFrame); });
}

bool CPTZCtrlStream::ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    return Send([&](IPtzUnit& unit) {
        return unit.Follow({fStartX, fStartY}, {fEndX, fEndY}, iType);
    });
}

bool CPTZCtrlStream::FocusOnePush()
{
    return Send([](IPtzUnit& unit) { return unit.AdjustLens(LensAction::Focus); });
}

bool CPTZCtrlStream::ResetLens()
{
    return Send([](IPtzUnit& unit) { return unit.AdjustLens(LensAction::Reset); });
}

bool CPTZCtrlStream::Preset(unsigned int uCode, unsigned int uPreset)
{
    return uPreset == 0 ? Finish(Error::InvalidParameter) : PresetSkylume(uCode, uPreset);
}

bool CPTZCtrlStream::PresetSkylume(unsigned int uCode, unsigned int& uPreset)
{
    int iPreset = static_cast<int>(uPreset);
    const bool bDone = Send([&](IPtzUnit& unit) { return unit.Preset(uCode, iPreset); });
    uPreset = static_cast<unsigned int>(iPreset);
    return bDone;
}

bool CPTZCtrlStream::SetPresetName(const SARNIC_PRESET_NAME* pRecords, int iCount)
{
    if (!pRecords || iCount < 0)
        return Finish(Error::InvalidParameter);
    return Send([&](IPtzUnit& unit) {
        Result result = Error::None;
        for (int i = 0; i < iCount && result == Error::None; ++i) {
            const SARNIC_PRESET_NAME& record = pRecords[i];
            result = unit.SetPresetName(
                record.uPresetNo, {record.szName, strnlen(record.szName, sizeof record.szName)});
        }
        return result;
    });
}

bool CPTZCtrlStream::GetPresetName(SARNIC_PRESET_NAME* pRecords, int iCount)
{
    if (!pRecords || iCount < 0)
        return Finish(Error::InvalidParameter);
    std::vector<std::string> vcNames;
    if (!Send([&](IPtzUnit& unit) { return unit.GetPresetNames(vcNames); }))
        return false;
    vcNames.resize(iCount);
    for (int i = 0; i < iCount; ++i) {
        SARNIC_PRESET_NAME& record = pRecords[i];
        record = {};
        record.uSize = sizeof record;
        record.uPresetNo = static_cast<std::uint16_t>(i + 1);
        vcNames[i].copy(record.szName, sizeof record.szName);
    }
    return true;
}

bool CPTZCtrlStream::Cruise(unsigned int uCode, unsigned char byRoute, unsigned char byPoint,
                            unsigned short uValue)
{
    return Send([&](IPtzUnit& unit) { return unit.Patrol(uCode, byRoute, byPoint, uValue); });
}

bool CPTZCtrlStream::GetCruise(SARNIC_PATROL_ROUTE& struRoute, long lRoute, int)
{
    std::map<int, PatrolRoute> mapRoutes;
    if (!Send([&](IPtzUnit& unit) { return unit.GetRoutes(mapRoutes); }))
        return false;
    struRoute = {};
    struRoute.uSize = sizeof struRoute;
    for (const auto& [iPoint, point] : mapRoutes[static_cast<int>(lRoute)]) {
        if (iPoint >= 1 && iPoint <= SARNIC_PATROL_ROUTE::MaxPoints)
            struRoute.struPoints[iPoint - 1] = ToRecord(point);
    }
    return true;
}

bool CPTZCtrlStream::Track(unsigned int uCode)
{
    return TrackEx(uCode, 1);
}

bool CPTZCtrlStream::TrackEx(unsigned int uCode, int iPattern)
{
    return Send([&](IPtzUnit& unit) { return unit.Pattern(uCode, iPattern); });
}

bool CPTZCtrlStream::OneTouchCurise(bool bOn)
{
    return SetSwitch(PtzSwitch::OneTouchPatrol, bOn);
}

bool CPTZCtrlStream::OneTouchLightHouse(bool bOn)
{
    return SetSwitch(PtzSwitch::OneTouchPark, bOn);
}

int CPTZCtrlStream::GetLinkageStatus()
{
    return GetSwitch(PtzSwitch::Linkage);
}

bool CPTZCtrlStream::SetLinkageStatus(bool bOn)
{
    return SetSwitch(PtzSwitch::Linkage, bOn);
}

int CPTZCtrlStream::GetManualDeicingStatus()
{
    return GetSwitch(PtzSwitch::Deicing);
}

int CPTZCtrlStream::SetManualDeicingStatus(bool bOn)
{
    SetSwitch(PtzSwitch::Deicing, bOn);
    return static_cast<int>(SARNIC_GetLastError());
}

bool CPTZCtrlStream::GetManualFaceSnap()
{
    return GetSwitch(PtzSwitch::FaceSnap) == StatusOn;
}

bool CPTZCtrlStream::SetManualFaceSnap(bool bOn)
{
    return SetSwitch(PtzSwitch::FaceSnap, bOn);
}

CPTZCtrlStream::Status CPTZCtrlStream::GetSwitch(PtzSwitch enumSwitch)
{
    bool bOn = false;
    if (!Send([&](IPtzUnit& unit) { return unit.GetSwitch(enumSwitch, bOn); }))
        return StatusUnknown;
    return bOn ? StatusOn : StatusOff;
}

bool CPTZCtrlStream::SetSwitch(PtzSwitch enumSwitch, bool bOn)
{
    return Send([&](IPtzUnit& unit) { return unit.SetSwitch(enumSwitch, bOn); });
}

} // namespace Livora
