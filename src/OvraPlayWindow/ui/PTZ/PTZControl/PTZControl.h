#pragma once

#include "Livora/FishEyePTZCtrlStream.h"
#include "Livora/PTZCtrlStream.h"
#include "ovraclient/Rights.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <map>
#include <string>

class QWidget;

namespace ovraclient {
class IPtzState;
}

/// The commands of one PTZ panel. Without a usable camera each answers false and does nothing;
/// without the PTZ right, or when the device refuses, the operator is told. A success goes into the
/// operation log. Codes are `Sarnic::PtzCode`s. GUI thread only.
class CPTZControl
{
    Q_DECLARE_TR_FUNCTIONS(CPTZControl)

public:
    enum Action : int { Start = 0, Stop = 1 };

    /// `pParent` is the parent of the messages.
    CPTZControl(QWidget* pParent, bool bFishEye);
    /// Stops the moves that were started.
    ~CPTZControl();
    Q_DISABLE_COPY_MOVE(CPTZControl)

    /// Stops the former camera's moves first. A zero channel binds no camera. Always true.
    bool SetCamera(ovraclient::ICamera* pCamera);
    /// Null unless a usable camera is bound.
    ovraclient::ICamera* GetCamera() const;
    QString GetCameraName() const;
    bool IsFishEye() const { return m_bFishEye; }
    /// Whether there is a camera that the operator may control.
    bool MayControl(ovraclient::ShowNoPrivilegeWay enumWay) const;

    /// Any action but `Stop` starts. A start that repeats the running direction is not sent again.
    /// A move that was started here can be stopped even when the right has been withdrawn since.
    bool SendPtzCommand(unsigned int uCode, int iAction, int iSpeed, const std::string& strSession);
    /// Stops every direction and lens move that was started here and is not stopped yet.
    void StopStartedMoves();

    bool Control3D(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop);
    bool SelZoomIn(const SARNIC_POINT_FRAME* pFrame);
    bool ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    bool OpenOsdMenu();
    bool FocusOnePush();
    bool ResetLens();
    bool SetManualFaceSnap(bool bOn);
    bool OneTouchCurise(bool bOn);
    bool OneTouchLightHouse(bool bOn);

    bool Preset(unsigned int uCode, unsigned int uPreset);
    /// Storing preset 0 answers the number that the camera chose.
    bool PresetSkylume(unsigned int uCode, unsigned int& uPreset);
    bool SetPresetName(const SARNIC_PRESET_NAME* pRecords, int iCount);

    bool Cruise(unsigned int uCode, unsigned char byRoute, unsigned char byPoint,
                unsigned short uValue);
    /// Stops at the first refusal.
    bool SetPatrolPoint(int iRoute, int iPoint, int iPreset, int iDwell, int iSpeed);
    bool Track(unsigned int uCode);
    bool TrackEx(unsigned int uCode, int iPattern);

    // These show nothing when they fail, and only the setters need the right.
    bool GetPresetName(SARNIC_PRESET_NAME* pRecords, int iCount);
    bool GetPTZPatrol(long lRoute, SARNIC_PATROL_ROUTE& struRoute, int iFlag);
    /// 1 on, 0 off, -1 unknown.
    int GetLinkageStatus();
    bool SetLinkageStatus(bool bOn);
    /// 1 on, 0 off, -1 unknown.
    int GetManualDeicingStatus();
    /// A `Sarnic::Error`, or -1 when nothing was sent.
    int SetManualDeicingStatus(bool bOn);
    bool GetManualFaceSnap();

    /// Unguarded: ask `MayControl` before changing anything through it.
    Livora::CFishEyePTZCtrlStream& GetFishEyeStream() { return m_fishEyePtz; }

    // What the client remembers of the camera, shared by all its panels.
    bool IsAutoPanOn() const;
    bool IsLightOn() const;
    bool IsWiperOn() const;
    bool IsPatternRecording() const;
    bool IsPatternRunning() const;
    bool IsPatrolRunning() const;
    bool SetAutoPanState(bool bOn, int iSpeed = -1);
    void SetLightState(bool bOn);
    void SetWiperState(bool bOn);
    void SetPatternRecordingState(bool bRecording);
    void SetPatternRunningState(bool bRunning);
    void SetPatrolRunningState(bool bRunning);
    QString GetCameraPresetName(int iPreset) const;
    bool SetCameraPresetName(const QString& strName, int iPreset);

private:
    struct Move
    {
        unsigned int uCode;
        int iSpeed;
        std::string strSession;
    };
    using Request = std::function<bool()>;

    /// Checks camera and right, then `Send`s.
    bool Command(const Request& request, bool bLog, const QString& strFailure = {});
    /// An empty `strFailure` stands for the general text.
    bool Send(const Request& request, bool bLog, const QString& strFailure = {});
    bool IsRepeatedDirectionCommand(unsigned int uCode, bool bStop, int iSpeed);
    void ForgetDirection();
    void WriteLog() const;

    ovraclient::IPtzState* GetState() const;
    bool ReadState(bool (ovraclient::IPtzState::*isOn)() const) const;
    bool WriteState(void (ovraclient::IPtzState::*set)(bool), bool bOn);

    ovraclient::ICamera* m_pCamera = nullptr;
    QWidget* m_pParent;
    Livora::CPTZCtrlStream m_ptz;
    Livora::CFishEyePTZCtrlStream m_fishEyePtz;
    bool m_bFishEye;
    unsigned int m_uLastDirectionCode = 0;
    int m_iLastDirectionSpeed = -1;
    /// By axis: a later start on the same axis takes the earlier one's place, and auto pan a
    /// direction's.
    std::map<unsigned int, Move> m_mapStartedMoves;
};
