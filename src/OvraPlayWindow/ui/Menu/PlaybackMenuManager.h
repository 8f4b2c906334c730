#pragma once

#include "OvraPlayWindow/ui/Menu/BasePlayWndMenu.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"

#include <QList>
#include <QPointer>

namespace OvraPlayWindow {

class CConvertPlaybackMenuWidget;
class CPrecisePositionMenuWidget;
struct PlaybackAbilityStruct;

/// The right-click menu of a play window in playback, and the actions that its tool bar shares. It
/// carries out nothing: a choice becomes a signal. For a type that the menu was built without,
/// setters do nothing and getters answer null or false.
class CPlaybackMenuManager : public CBasePlayWndMenu
{
    Q_OBJECT

public:
    explicit CPlaybackMenuManager(QWidget* pParent = nullptr);

    /// To be called once. The order of the list does not count.
    void CreateMenu(const QList<PlaybackActionType>& listTypes);

    QAction* GetAction(PlaybackActionType enumType) const { return FindAction(enumType, this); }
    /// Searches `pMenu` and the menus below it.
    static QAction* FindAction(PlaybackActionType enumType, const QMenu* pMenu);

    void SetActionEnabled(PlaybackActionType enumType, bool bEnabled);
    void SetActionVisible(PlaybackActionType enumType, bool bVisible);
    bool IsActionEnabled(PlaybackActionType enumType) const;
    bool IsActionVisible(PlaybackActionType enumType) const;
    /// Leaves out the items of submenus and the extend action.
    void SetAllActionVisible(bool bVisible);
    /// One further item at the end, which stays its maker's.
    void SetExtendAction(QAction* pAction);

    // Each is given the present state; the item then offers the opposite.
    void SetDigitalZoomState(bool bOpened) override;
    void SetTemperatureState(bool bShown);
    void SetRecordState(bool bRecording);
    void SetSoundState(bool bOpen);
    void SetEagleState(bool bPanoramic);

    /// Lets the convert form offer what the device can do, if it can convert at all.
    void SetConvertAbility(const PlaybackAbilityStruct& struAbility);
    /// The moment at which the precise-position calendar opens; see
    /// `SignalPrecisePositionAboutToShow`.
    void SetPlayingMoment(const QDateTime& dtPlaying);

public slots:
    void OnPopupMenu();

signals:
    void
    SignalPlaybackMenuTriggered(const OvraPlayWindow::PlaybackMenuParam& struPlaybackMenuParam);
    /// The calendar is about to open: a direct receiver may tell it what plays now, through
    /// `SetPlayingMoment`, so that confirming at once does not jump.
    void SignalPrecisePositionAboutToShow();

private:
    void OnActionTriggered(QAction* pAction);
    void OnPrecisePosition(const QDateTime& dtPrecisePosition);
    void OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);
    /// A form's choice, like any item's, closes the whole menu.
    void CloseWith(QMenu* pForm);

    QAction* MakeAction(PlaybackActionType enumType);
    QMenu* MakeSubMenu(PlaybackActionType enumParent);
    QMenu* MakeListMenu(const QList<PlaybackActionType>& listTypes);
    void Relabel(PlaybackActionType enumType, bool bOn);

    QPointer<QAction> m_pExtendAction;
    CConvertPlaybackMenuWidget* m_pConvertWidget = nullptr;
    CPrecisePositionMenuWidget* m_pCalendar = nullptr;
};

} // namespace OvraPlayWindow
