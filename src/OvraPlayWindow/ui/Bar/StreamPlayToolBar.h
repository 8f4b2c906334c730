#pragma once

#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"
#include "Tesselkit/PlayWndToolBar.h"
#include "ovraclient/ToolbarStruct.h"

#include <QPointer>

#include <map>
#include <optional>
#include <variant>

class QToolButton;

namespace OvraPlayWindow {

class CPlaybackMenuManager;

enum class PlayMode : int { LiveView = 0, Playback = 1 };

} // namespace OvraPlayWindow

/// The tool buttons at the bottom of a play window. Each shares an action with one of the window's
/// two menus; an action that the menu lacks gives no button. A change of mode hides the other
/// mode's actions, and with them their menu items.
class CStreamPlayToolBar : public Tesselkit::CPlayWndToolBar
{
    Q_OBJECT

public:
    /// Either menu may be null. The bar is empty until the first `SetPlayMode`.
    CStreamPlayToolBar(CLiveViewMenuMgr* pLiveViewMenu,
                       OvraPlayWindow::CPlaybackMenuManager* pPlaybackMenu, QWidget* pParent);

    /// Makes and deletes buttons; new ones appear with the next `SetPlayMode`.
    void SetToolbarStruct(const ToolbarStruct& struToolbar);
    /// `bReverse`: the camera can be played backwards.
    void SetPlayMode(OvraPlayWindow::PlayMode enumMode, bool bReverse);

    /// The recording button of the present mode.
    void SetRecordVisible(bool bVisible);
    void SetDoorActionVisible(bool bVisible);
    void SetLockVisible(bool bVisible);
    void SetUnlockDoorVisible(bool bVisible);
    /// Takes effect at the next switch to live view.
    void SetManualThermometryVisible(bool bVisible) { m_bManualThermometry = bVisible; }

signals:
    void SignalToolButtonPressed();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    /// A button's action, in one menu or the other.
    using Tool = std::variant<LiveViewAction, OvraPlayWindow::PlaybackActionType>;

    /// The action stays when the layout takes its button away.
    struct Link
    {
        QPointer<QAction> pAction;
        QToolButton* pButton = nullptr;
    };

    void OnShowPlaybackRelayMenu();
    void OnShowManualThermometryMenu();
    void PopUpBelow(Tool tool, QMenu* pMenu);

    QAction* FetchAction(Tool tool) const;
    void CreateButton(Tool tool);
    /// None for a slot that names no kind of its own mode.
    std::optional<Tool> ToolInSlot(int iSlot) const;
    void Place(Side side, Tool tool, bool bActionVisible = true);
    void PlaceSlots();
    void PlaceLiveViewButtons();
    void PlacePlaybackButtons(bool bReverse);
    void SetButtonsVisible(std::initializer_list<Tool> tools, bool bVisible);

    QPointer<CLiveViewMenuMgr> m_pLiveViewMenu;
    QPointer<OvraPlayWindow::CPlaybackMenuManager> m_pPlaybackMenu;
    OvraPlayWindow::PlayMode m_enumMode = OvraPlayWindow::PlayMode::LiveView;
    ToolbarStruct m_struToolbar;
    std::map<Tool, Link> m_mapLinks;
    bool m_bManualThermometry = false;
    bool m_bUnlockDoor = false;
    bool m_bLocks = false;
    bool m_bDoorActions = false;
};
