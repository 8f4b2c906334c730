#pragma once

#include <QAction>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QMenu;

namespace Tesselkit {
class CAction;
}

namespace OvraPlayWindow {
struct ActionLook;
}

/// The right-click menu of a play window in live view, and the actions that its tool bar shares.
/// It carries out nothing: a choice becomes a signal. Every operation tolerates an action that the
/// menu was built without. Menus and actions are children of the owner widget.
class CLiveViewMenuMgr : public QObject
{
    Q_OBJECT

public:
    enum class LiveViewActionType : int {
        None = 0,
        ElecLocker = 1,
        Siren = 2,
        Preview = 3,
        Snapshot = 4,
        /// Asks for the submenu of the next three; `GetAction` does not know it.
        OtherSnapshot = 5,
        CustomSnapshot = 6,
        PrintSnapshot = 7,
        EmailSnapshot = 8,
        Record = 9,
        WindowPtz = 10,
        EZoom = 11,
        Track = 12,
        Playback = 13,
        Talk = 14,
        IPTalk = 15,
        Sound = 16,
        CameraState = 17,
        Config = 18,
        VcaConfig = 19,
        SyncTime = 20,
        FishEyeExpansion = 21,
        BallLinkage = 22,
        Reserved = 23,
        UnlockDoor = 24,
        LockMenu = 25,
        Lock1 = 26,
        Lock2 = 27,
        /// Asks for the submenu of the `CheckActionType` items; `GetAction` does not know it.
        FireInfo = 28,
        PanoramicView = 29,
        ManualThermometry = 30,
        ManualTemperatureDisplay = 31,
        TemperatureDisplay = 32,
        LinkageAccessPoint = 33,
        DoorMenu = 34,
        OpenDoor = 35,
        CloseDoor = 36,
        RemainOpen = 37,
        RemainClosed = 38,
        BasicConfig = 39,
        AdvancedConfig = 40,
    };
    Q_ENUM(LiveViewActionType)

    enum class CheckActionType : int {
        None = 0,
        FireRegion = 1,
        MaxTemperatureInfo = 2,
        MaxTemperatureRegion = 3,
        FireTarget = 4,
    };
    Q_ENUM(CheckActionType)

    enum class ManualThermomrtryActionType : int { None = 0, Cancel = 1, Point = 2, Region = 3 };
    Q_ENUM(ManualThermomrtryActionType)

    /// The fire-info mode that offers the maximum temperature as well.
    static constexpr int FireInfoWithTemperature = 1;
    /// What a trigger reports when it is not one of the playback or talk-channel items.
    static constexpr int NoRelayTime = -1;
    static constexpr uint FirstVoiceChannel = 1;

    explicit CLiveViewMenuMgr(QWidget* pOwner);

    /// To be called before `CreateMenu`.
    void SetFireInfoMode(int iMode) { m_iFireInfoMode = iMode; }
    /// The order of the list does not count. The main menu is built by the first list that is not
    /// empty; later ones only add submenus. After an empty list no menu is ever shown.
    void CreateMenu(const QList<LiveViewActionType>& listTypes);
    /// Runs the menu modally; the owner may be gone when it returns.
    void ShowMenu(const QPoint& ptGlobal);

    // Each is null for what was not built.
    QMenu* GetMenu() const { return m_pMenu; }
    QMenu* GetPlaybackRelayMenu() const;
    QMenu* GetManualThermometryMenu() const;
    QAction* GetAction(LiveViewActionType enumType) const;

    /// Whether `WindowPtz` or `EZoom` is switched on; false for every other type.
    bool GetActionData(LiveViewActionType enumType) const;
    bool IsManualTemperatureDisplayEnabled() const { return m_bManualTemperatureDisplay; }

    void SetActionEnabled(LiveViewActionType enumType, bool bEnabled);
    void SetActionVisible(LiveViewActionType enumType, bool bVisible);

    // Each is given the present state; the item then offers the opposite.
    void SetPreviewState(bool bPreviewing);
    void SetRecordingState(bool bRecording);
    void SetWindowPTZControlState(bool bOpen);
    void SetEZoomState(bool bOpen);
    void SetTalkState(bool bTalking);
    void SetIPTalkState(bool bTalking);
    void SetSoundState(bool bOpen);
    void SetLinkageState(bool bLinked);
    void SetEagleViewState(bool bPanoramic);
    void SetManualTemperatureDisplayState(bool bShown);
    void SetTemperatureDisplayState(bool bShown);
    void SetElecState(bool bOpen);
    void SetSirenState(bool bOpen);
    /// Unlike those above it is given the offer: true, for a camera that does not track, reads
    /// "Enable Track".
    void SetTrackState(bool bOfferEnable);

    // These only show a state: no signal follows, so no command goes to a device.
    void SetElecChecked(bool bChecked);
    void SetSirenChecked(bool bChecked);
    void SetFireInfoChecked(bool bChecked);

    void SetManualThermometryType(ManualThermomrtryActionType enumType);
    void SetCameraStateText(const QString& strText);
    void SetPlaybackText(const QString& strText);

    /// More than one channel makes the talk item a submenu for as long as nobody talks.
    void SetVoiceChannelCount(uint uCount);
    /// Makes "Config" the parent of "Basic" and "Advanced", or a plain item again.
    void SetConfigSubMenu(bool bSubMenu);
    /// Each puts its item before all others.
    void AddElecAction();
    void AddSirenAction();
    void RemoveElecAction();
    void RemoveSirenAction();
    /// One further item, which stays its maker's. It may be set before the menu is built.
    void SetExtendAction(QAction* pAction);

signals:
    /// `iRelayTime` is how many seconds back a playback starts; voice channels count from 1.
    void SignalLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType,
                                       int iRelayTime, uint iVoiceChannel);
    /// The operator switched the electric locker or the siren.
    void SignalLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType,
                                     bool bToggled);
    void SignalLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumActionType,
                                            bool bChecked);
    void SignalLiveManualThermometryCheckActionTriggered(
        CLiveViewMenuMgr::ManualThermomrtryActionType enumActionType, bool bChecked);
    void SignalDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);
    /// The menu is about to open with a visible track item.
    void SignalMenuShow();

private:
    /// What an action carries for the slots to report.
    enum Role { TypeRole = Qt::UserRole, RelayTimeRole, VoiceChannelRole };

    void OnActionTriggered();
    void OnActionToggled(bool bToggle);
    void OnCheckActionTriggered(bool bChecked);
    void OnManualThermometryActionTriggered(bool bChecked);
    void OnDoorActionTriggered();
    QVariant SenderData(Role role) const;

    void BuildSubMenus(const QList<LiveViewActionType>& listTypes);
    void BuildMainMenu(const QList<LiveViewActionType>& listTypes);
    bool AppendGroup(const QList<LiveViewActionType>& listGroup,
                     const QList<LiveViewActionType>& listWanted);
    void FillRelayMenu(QMenu* pMenu);
    void FillManualThermometryMenu(QMenu* pMenu);
    void FillFireInfoMenu(QMenu* pMenu);
    QMenu* MakeSubMenu(LiveViewActionType enumParent);
    Tesselkit::CAction* MakeAction(LiveViewActionType enumType);
    Tesselkit::CAction* MakeItem(const OvraPlayWindow::ActionLook& look, int iType);

    void Relabel(LiveViewActionType enumType, bool bOn);
    void UpdateTalkSubMenu();
    void InsertAtTop(LiveViewActionType enumType);
    void RemoveFromMenu(QAction* pAction);

    QWidget* m_pOwner;
    QMenu* m_pMenu = nullptr;
    QMap<LiveViewActionType, QAction*> m_mapActions;
    /// By the type of the item that opens them.
    QMap<LiveViewActionType, QMenu*> m_mapSubMenus;
    QList<QAction*> m_listFireInfoActions;
    QPointer<QAction> m_pExtendAction;
    int m_iFireInfoMode = 0;
    uint m_uVoiceChannelCount = 0;
    bool m_bMenuLess = false;
    bool m_bRelay = false;
    bool m_bManualThermometry = false;
    bool m_bTalking = false;
    bool m_bManualTemperatureDisplay = true;
};

using LiveViewAction = CLiveViewMenuMgr::LiveViewActionType;
