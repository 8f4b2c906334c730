#pragma once

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControl.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/PtzAbilities.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/ReleaseWatcher.h"

#include <QFrame>
#include <QMap>
#include <QModelIndex>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CPatrolPointDlg;
class QDialog;

namespace Ui {
class CPTZControlClass;
}

/// The PTZ panel of one camera at a time: pad, lens, auxiliary functions, presets, patterns and
/// patrols. Hidden, it still carries out the requests of the play windows. Nothing reaches the
/// device without the PTZ right, except the stop of a move that was started; such a move is also
/// stopped when the panel is hidden, disabled, given another camera or destroyed.
class CPTZControlWnd : public QFrame
{
    Q_OBJECT

public:
    enum class PtzControlType {
        None = 0,
        FocusNear = 1,
        FocusFar = 2,
        ZoomIn = 3,
        ZoomOut = 4,
        IrisOpen = 5,
        IrisClose = 6,
        Light = 7,
        Wiper = 8,
        AutoPan = 9,
        Up = 10,
        UpRight = 11,
        Right = 12,
        DownRight = 13,
        Down = 14,
        DownLeft = 15,
        Left = 16,
        UpLeft = 17,
        OneKeyFocus = 18,
        ResetLens = 19,
        GotoPreset = 20,
        RunPatrol = 21,
        RunPattern = 22,
        RunChosenPattern = 36,
    };
    Q_ENUM(PtzControlType)

    /// For `ControlPtzByType`.
    static constexpr int NoParam = -1;
    static constexpr int SliderSpeed = -1;

    /// A compact panel has no focus, iris, auxiliary buttons and patterns. A fisheye panel steers
    /// through its signals. With `bAbilityCache` the abilities come from the capability cache.
    explicit CPTZControlWnd(QWidget* parent = nullptr, bool bCompact = false, bool bFishEye = false,
                            bool bAbilityCache = false);
    ~CPTZControlWnd() override;

    static bool IsValidCamera(const ovraclient::ICamera* pCamera);
    /// Null unbinds and disables the panel; a fisheye panel keeps its camera. Only `SetPtzEnabled`
    /// enables it again. The session is that of a cloud camera's preview. Always true.
    bool SetPtzCamera(ovraclient::ICamera* pCamera, const std::string& strCloudSession = {});
    /// Null unless a usable camera is bound.
    ovraclient::ICamera* GetPtzCamera() const { return m_control.GetCamera(); }
    void SetPtzEnabled(bool bEnabled);

    /// False when a read failed, also for an ability that the device does not have.
    bool LoadPtzAbilityFromDevice(ovraclient::ICamera* pCamera);
    bool LoadPtzAbilityFromCache(ovraclient::ICamera* pCamera);
    bool NeedPtzAbilityFromDevice(ovraclient::ICamera* pCamera) const;

    /// `iParam` is the preset or the route. Light, wiper and auto pan toggle whatever `bStop` says.
    /// With `bNeedJudge3DPtzAbility` a camera that takes 3D steps gets no direction and no zoom.
    bool ControlPtzByType(PtzControlType enumType, bool bStop, int iParam, int iSpeed,
                          bool bNeedJudge3DPtzAbility, const std::string& strCloudSession);
    /// Stops every direction and lens move that is still running; sends nothing if there is none.
    void StopStartedMoves();

    /// The corners count from 0 to `SARNIC_POINT_FRAME::Scale`.
    bool Position3D(int iXStart, int iYStart, int iXEnd, int iYEnd);
    /// A stop sends nothing.
    bool Control3DPtz(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop);
    /// The corners are fractions of the picture; `iType` is 0 for tracking, 1 for linkage.
    bool ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    /// 1 linked, 0 not, -1 unknown.
    int GetLinkageStatus();
    bool SetLinkageStatus(bool bOn);

    // The two setters only redraw the button: no signal, no command.
    void Set3DPositionState(bool bOn);
    void SetManualTrackState(bool bOn);
    bool Is3DPositionOpen() const { return m_b3DPosition; }
    bool IsManualTrackOpen() const { return m_bManualTrack; }

    /// The patrol that the operator has chosen, from 1.
    int GetRoute() const;

    /// The panels that show a camera, with its id.
    static QMap<CPTZControlWnd*, unsigned int>& GetPtzWindowRegistry();

signals:
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    /// The floating dialog is closed while 3D positioning is on.
    void SignalPTZWndClosed();
    void SignalOpen3DPos(bool bOpen);
    void SignalOpenManualTrack(bool bOpen);
    void ClosePresetDlg();
    /// The cache does not know the camera: the owner is to call `LoadPtzAbilityFromDevice`.
    void SignalNeedGetAbilityFromDevice();
    void SignalUpdateAbility();
    void SignalShowLastErrorInfoGetAbilityFailed(const QString& strErrorInfo,
                                                 const QString& strUiInfo);

    // For the owner of a fisheye panel. Presets count from 0.
    void SignalPTZControlStart(int iCommand, int iSpeed);
    void SignalPTZControlStop();
    void SignalPTZAutoScanClicked(int iSpeed);
    void SignalSetPreset(int iPresetNum);
    void SignalCallPreset(int iPresetNum);
    void SignalRunPratrol();
    void SinalStopPratrol();

    // An eagle-eye camera is steered in the play window, not on the device.
    void SignalEagleControl(int iCommand, int iSpeed);
    void SignalEagleControlStop();
    void SignalEagleAutoScanClicked(int iSpeed);

public slots:
    /// Reads the presets again.
    void OnUpdateTable();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    static constexpr int DefaultPresetCount = 255;
    static constexpr int MaxPresetCount = 300;

    enum class SyncKind {
        AutoPan = 1,
        Light = 3,
        Wiper = 4,
        PresetName = 5,
        Deicing = 6,
        Pattern,
        Patrol
    };
    /// What `StopRunningPtzActions` stops.
    enum Running { RunningAutoPan = 1, RunningPattern = 2, RunningPatrol = 4, AllRunning = 7 };
    enum PresetColumn { PresetNumberColumn, PresetNameColumn };
    enum PatrolColumn { ButtonColumn, PointColumn, NameColumn, DwellColumn, SpeedColumn };

    /// Point and preset count from 1, on every kind of panel.
    struct PatrolPoint
    {
        /// The number on the device, where a route may have gaps.
        int iPoint = 0;
        int iPreset = 0;
        int iDwell = 0;
        int iSpeed = 0;
    };

    // PTZControlWnd.cpp
    void ApplyLayoutFlags();
    void SetOperationToolTips();
    void ConnectPages();
    void InitAuxiliaryButtons();
    void InitKeyboard();
    void OnTabChanged(int iTabIndex);
    /// A fisheye panel works without a camera.
    bool IsOperable() const;
    int GetSpeed() const;
    // Both run an event loop. They answer false when meanwhile the panel was destroyed or got
    // another camera, so a caller that gets false must return at once.
    bool Confirm(const QString& strQuestion);
    bool RunDialog(QDialog* pDialog);
    static void PlaceDialogBesidePanel(const QWidget* pPanel, QWidget* pDialog);
    void ShowControlError(int iModule, int iCode);

    // PTZControlWndMoves.cpp
    void InitMoveButtons();
    int GetButtonPtzCode(const QObject* pWidget) const;
    void PressMoveButton(QWidget* pButton, int iCode);
    bool ExecutePtzCode(const std::string& strSession, int iCode, int iArg, int iSpeed);
    bool StartStopPtzMove(const std::string& strSession, int iCode, bool bStop, int iSpeed);
    void StopRunningPtzActions(int iRunning);

    // PTZControlWndBinding.cpp
    void ForgetCamera();
    void OnUpdateAfterGetAbility();
    void OnShowLastErrorInfoGetAbilityFailed(const QString& strErrorInfo, const QString& strUiInfo);
    static bool RegisterPtzWindow(CPTZControlWnd* pPanel);
    void SyncPtzStateAcrossWindows(SyncKind enumKind, int iValue = -1);
    void ApplySyncedPtzState(SyncKind enumKind, int iValue);

    // PTZControlWndAuxiliary.cpp
    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickManualTrack();
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnClickBtnMenu();
    void OnClickBtnCurise();
    void OnClickBtnLightHouse();
    void OnClickBtnDeicing();
    void OnClickBtnManualFaceSnap();
    bool ToggleAutoPan(const std::string& strSession);
    bool ToggleLight(const std::string& strSession);
    bool ToggleWiper(const std::string& strSession);
    bool ToggleDeicing();
    bool SendToggle(int iCode, bool bIsOn, const std::string& strSession);
    bool RefuseCloudCamera();

    // PTZControlWndButtons.cpp
    void OnUpdateBtnsState();
    void UpdateAutoPanButton();
    void UpdateLightButton();
    void UpdateWiperButton();
    void UpdateDeicingButton();
    void UpdateFaceSnapButton();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnUpdateDeicingIcon();

    // PTZControlWndPresets.cpp
    void InitPresetTable();
    void OnSetTablesDefault();
    void ResetPresetNames();
    void ReadPresetNames();
    void FillPresetTable(int iCount, const std::function<QString(int iPreset)>& nameOf);
    void FillFishEyePresetTable();
    void RefreshPresetName(int iPreset);
    QString GetPresetDisplayName(int iPreset, bool bDefaultOnly) const;
    /// The device's name for it when those were read, else the shared or the default one.
    QString GetKnownPresetName(int iPreset) const;
    int GetPresetOfRow(int iRow) const;
    void OnClickBtnPresetRun();
    void OnDoubleClickedPreset(const QModelIndex& miIndex);
    bool CallPreset(int iPreset);
    bool SendPreset(int iCode, int iPreset);

    // PTZControlWndPresetEdits.cpp
    void OnClickBtnPresetEdit();
    void OnSavePresetData(const QString& strPresetName, int iPresert, const QPoint& Editpoint);
    void OnClickBtnPresetAdd();
    void OnAddPreset(const QString& strPresetName, int iPresert, const QPoint& Editpoint);
    void OnClickBtnPresetRemove();
    bool RefuseTakenName(const QString& strName, int iOwnRow, const QPoint& tipPosition);
    bool StorePreset(int iPreset, const QString& strName);
    void RemoveFishEyePreset(int iRow);

    // PTZControlWndPatrols.cpp
    void InitPatrolTable();
    void FillPatrolRouteCombo();
    void FillRoutes(const std::optional<Featrin::Range>& routes, int iDefaultCount);
    void OnChangePatrolRoute(int iIndex);
    void RefreshPatrolTable();
    void ReadPatrolPoints();
    void ReadCruisePathPoints();
    void ShowPatrolPoints(int iCurrentRow);
    QString GetPatrolPresetName(int iPreset) const;
    int GetMaxPatrolPoints() const;
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    bool RunPatrol(int iRoute);
    void UpdatePatrolButtons();

    // PTZControlWndPatrolEdits.cpp
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnClickBtnPatrolEdit();
    void AddPatrolPoint();
    void ModifyPatrolPoint(int iRow);
    void RemovePatrolPoint(int iRow);
    void FillPatrolPointDialog(CPatrolPointDlg& dialog) const;
    /// Lets the operator edit the point; see `RunDialog`.
    bool AskPatrolPoint(const QString& strTitle, PatrolPoint& point);
    /// `bNew` brackets the point's values as the device wants it for a point that it has not.
    bool StorePatrolPoint(const PatrolPoint& point, bool bNew);
    bool ClearPatrolPoint(int iPoint);
    /// The position in `m_vcFishEyePresets`, or -1.
    int FindFishEyePresetIndex(int iPresetIndex) const;

    // PTZControlWndPatterns.cpp
    void FillPatternCombo();
    int GetChosenPattern() const;
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void ClearCurrentPattern();
    void ClearAllPattern();
    void ClearPatterns(int iCode, int iPattern);
    bool RefuseWhileRecording();
    /// Records the state if the device has accepted; answers `bAccepted`.
    bool RecordPatternRunning(bool bAccepted, bool bRunning);
    void UpdatePatternButtons();

    std::unique_ptr<Ui::CPTZControlClass> m_pUi;
    CPTZControl m_control;
    const bool m_bCompact;
    const bool m_bFishEye;
    const bool m_bAbilityCache;

    std::string m_strCloudSession;
    bool m_bCloudCamera = false;
    bool m_bEagleEye = false;
    PtzAbilities m_abilities;

    QMap<const QObject*, int> m_mapButtonCodes;
    CReleaseWatcher m_heldButton;
    CReleaseWatcher m_heldKey;

    bool m_b3DPosition = false;
    bool m_bManualTrack = false;
    bool m_bOneTouchPatrol = false;
    bool m_bOneTouchPark = false;
    bool m_bManualFaceSnap = false;
    QTimer m_lightTimer{this};
    QTimer m_wiperTimer{this};
    QTimer m_deicingTimer{this};

    int m_iPresetCount = DefaultPresetCount;
    bool m_bPresetNamesLoaded = false;
    std::array<SARNIC_PRESET_NAME, MaxPresetCount> m_presetNames{};
    /// One a row of the preset table, once they were read.
    std::vector<Livora::FishEyePresetInfo> m_vcFishEyePresets;
    /// One a row of the patrol table, but for the last.
    std::vector<PatrolPoint> m_vcPatrolPoints;
};
