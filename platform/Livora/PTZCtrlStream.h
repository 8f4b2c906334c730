#pragma once

#include "Livora/BasePTZCtrlStream.h"
#include "Sarnic/PtzCode.h"
#include "Sarnic/PtzUnit.h"

#include <string>

namespace Livora {

namespace PtzCode = Sarnic::PtzCode;

/// Steers a camera. Codes are `PtzCode`s; presets, routes, points and patterns count from 1.
class CPTZCtrlStream : public CBasePTZCtrlStream
{
public:
    /// What the status queries answer.
    enum Status : int { StatusUnknown = -1, StatusOff = 0, StatusOn = 1 };

    /// `iSpeed` runs from 1 to 7; any other leaves it to the device.
    bool Control(unsigned int uCode, bool bStop, int iSpeed);
    /// For a cloud camera, within the session of its preview.
    bool Control(const std::string& strSession, unsigned int uCode, bool bStop, int iSpeed);
    bool Control(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop);
    bool SelZoomIn(const SARNIC_POINT_FRAME* pFrame);
    /// The corners are fractions of the picture; `iType` is 0 for tracking, 1 for linkage.
    bool ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    bool FocusOnePush();
    bool ResetLens();

    bool Preset(unsigned int uCode, unsigned int uPreset);
    /// Storing preset 0 lets the camera choose the number, and answers it in `uPreset`.
    bool PresetSkylume(unsigned int uCode, unsigned int& uPreset);
    bool SetPresetName(const SARNIC_PRESET_NAME* pRecords, int iCount);
    /// Fills the records of presets 1 to `iCount`; a failure leaves them alone.
    bool GetPresetName(SARNIC_PRESET_NAME* pRecords, int iCount);

    bool Cruise(unsigned int uCode, unsigned char byRoute, unsigned char byPoint,
                unsigned short uValue);
    /// Point n is element n - 1. The flag is not read.
    bool GetCruise(SARNIC_PATROL_ROUTE& struRoute, long lRoute, int iFlag);
    /// On pattern 1.
    bool Track(unsigned int uCode);
    bool TrackEx(unsigned int uCode, int iPattern);

    bool OneTouchCurise(bool bOn);
    bool OneTouchLightHouse(bool bOn);
    int GetLinkageStatus();
    bool SetLinkageStatus(bool bOn);
    int GetManualDeicingStatus();
    /// Answers a `Sarnic::Error`: 0 for success.
    int SetManualDeicingStatus(bool bOn);
    /// False also when the query fails.
    bool GetManualFaceSnap();
    bool SetManualFaceSnap(bool bOn);

private:
    Status GetSwitch(Sarnic::PtzSwitch enumSwitch);
    bool SetSwitch(Sarnic::PtzSwitch enumSwitch, bool bOn);
};

} // namespace Livora
