#include "OvraPlayWindow/ui/Bar/StreamPlayToolBar.h"

#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "Tesselkit/Action.h"

#include <QEvent>
#include <QToolButton>

#include <utility>

using OvraPlayWindow::PlayMode;
using Playback = OvraPlayWindow::PlaybackActionType;

namespace {

constexpr QSize ButtonSize(25, 25);

/// The left side of each mode, from left to right.
constexpr LiveViewAction DoorTools[] = {
    LiveViewAction::UnlockDoor,   LiveViewAction::Lock1,     LiveViewAction::Lock2,
    LiveViewAction::OpenDoor,     LiveViewAction::CloseDoor, LiveViewAction::RemainOpen,
    LiveViewAction::RemainClosed,
};
constexpr Playback TransportTools[] = {
    Playback::ReversePlay, Playback::SequencePlay,
    Playback::Pause,       Playback::Stop,
    Playback::Slow,        Playback::Fast,
    Playback::SingleFrame, Playback::ReverseSingleFrame,
};

/// The mode that a slot, or a kind of button, belongs to.
PlayMode ModeOf(int iSlotOrKind)
{
    return iSlotOrKind < ToolbarStruct::LiveViewSlotCount ? PlayMode::LiveView : PlayMode::Playback;
}

} // namespace

CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* pLiveViewMenu,
                                       OvraPlayWindow::CPlaybackMenuManager* pPlaybackMenu,
                                       QWidget* pParent)
    : CPlayWndToolBar(pParent), m_pLiveViewMenu(pLiveViewMenu), m_pPlaybackMenu(pPlaybackMenu)
{
    SetToolbarStruct(ToolbarStruct());
}

void CStreamPlayToolBar::SetToolbarStruct(const ToolbarStruct& struToolbar)
{
    m_struToolbar = struToolbar;
    for (int iSlot = 0; iSlot < ToolbarStruct::SlotCount; ++iSlot) {
        const std::optional<Tool> tool = ToolInSlot(iSlot);
        if (tool && struToolbar.bButtonShow[iSlot])
            CreateButton(*tool);
        else if (tool) // A deleted button leaves its side and its action by itself.
            delete std::exchange(m_mapLinks[*tool].pButton, nullptr);
    }

    for (const Tool tool : DoorTools)
        CreateButton(tool);
    CreateButton(LiveViewAction::ManualThermometry);
    for (const Tool tool : TransportTools)
        CreateButton(tool);
    CreateButton(Playback::Preview);
}

std::optional<CStreamPlayToolBar::Tool> CStreamPlayToolBar::ToolInSlot(int iSlot) const
{
    // By the kind that a `ToolbarStruct` names.
    constexpr Tool tools[ToolbarStruct::SlotCount] = {
        LiveViewAction::Preview,   LiveViewAction::Snapshot, LiveViewAction::Record,
        LiveViewAction::WindowPtz, LiveViewAction::Talk,     LiveViewAction::EZoom,
        LiveViewAction::Playback,  LiveViewAction::Config,   Playback::Snapshot,
        Playback::Record,          Playback::DigitalZoom,    Playback::Download,
    };
    const int iKind = m_struToolbar.iButtonOrder[iSlot];
    if (iKind < 0 || iKind >= ToolbarStruct::SlotCount || ModeOf(iKind) != ModeOf(iSlot))
        return std::nullopt;
    return tools[iKind];
}

QAction* CStreamPlayToolBar::FetchAction(Tool tool) const
{
    if (const auto* pType = std::get_if<LiveViewAction>(&tool))
        return m_pLiveViewMenu ? m_pLiveViewMenu->GetAction(*pType) : nullptr;
    return m_pPlaybackMenu ? m_pPlaybackMenu->GetAction(std::get<Playback>(tool)) : nullptr;
}

void CStreamPlayToolBar::CreateButton(Tool tool)
{
    Link& link = m_mapLinks[tool];
    auto* pAction = qobject_cast<Tesselkit::CAction*>(FetchAction(tool));
    if (link.pButton || !pAction)
        return;

    link = {pAction, new QToolButton(this)};
    link.pButton->setFixedSize(ButtonSize);
    link.pButton->installEventFilter(this);
    pAction->SetLinkButton(link.pButton);
    DeleteWidgets({link.pButton});

    if (tool == Tool(LiveViewAction::Playback)) {
        connect(link.pButton, &QToolButton::clicked, this,
                &CStreamPlayToolBar::OnShowPlaybackRelayMenu);
    } else if (tool == Tool(LiveViewAction::ManualThermometry)) {
        connect(link.pButton, &QToolButton::clicked, this,
                &CStreamPlayToolBar::OnShowManualThermometryMenu);
        pAction->setVisible(false);
    }
}

void CStreamPlayToolBar::SetPlayMode(PlayMode enumMode, bool bReverse)
{
    m_enumMode = enumMode;
    for (const auto& [tool, link] : m_mapLinks) {
        if (link.pAction)
            link.pAction->setVisible(false);
        // Out of the bar, a button of the other mode cannot appear whatever its action does.
        if (link.pButton)
            DeleteWidgets({link.pButton});
    }
    if (enumMode == PlayMode::LiveView)
        PlaceLiveViewButtons();
    else
        PlacePlaybackButtons(bReverse);
    LayoutAll();
}

void CStreamPlayToolBar::PlaceLiveViewButtons()
{
    for (const Tool tool : DoorTools)
        Place(LeftSide, tool);
    SetUnlockDoorVisible(m_bUnlockDoor);
    SetLockVisible(m_bLocks);
    SetDoorActionVisible(m_bDoorActions);
    PlaceSlots();
    Place(RightSide, LiveViewAction::ManualThermometry, m_bManualThermometry);
}

void CStreamPlayToolBar::PlacePlaybackButtons(bool bReverse)
{
    for (const Playback type : TransportTools) {
        if (bReverse || (type != Playback::ReversePlay && type != Playback::ReverseSingleFrame))
            Place(LeftSide, type);
    }
    PlaceSlots();
    Place(RightSide, Playback::Preview);
}

void CStreamPlayToolBar::PlaceSlots()
{
    for (int iSlot = 0; iSlot < ToolbarStruct::SlotCount; ++iSlot) {
        const std::optional<Tool> tool = ToolInSlot(iSlot);
        if (tool && ModeOf(iSlot) == m_enumMode)
            Place(RightSide, *tool);
    }
}

void CStreamPlayToolBar::Place(Side side, Tool tool, bool bActionVisible)
{
    const Link& link = m_mapLinks[tool];
    if (link.pButton)
        AddWidgets(side, {link.pButton});
    if (link.pAction)
        link.pAction->setVisible(bActionVisible);
}

void CStreamPlayToolBar::SetRecordVisible(bool bVisible)
{
    SetButtonsVisible(
        {m_enumMode == PlayMode::LiveView ? Tool(LiveViewAction::Record) : Tool(Playback::Record)},
        bVisible);
}

void CStreamPlayToolBar::SetDoorActionVisible(bool bVisible)
{
    m_bDoorActions = bVisible;
    SetButtonsVisible({LiveViewAction::OpenDoor, LiveViewAction::CloseDoor,
                       LiveViewAction::RemainOpen, LiveViewAction::RemainClosed},
                      bVisible);
}

void CStreamPlayToolBar::SetLockVisible(bool bVisible)
{
    m_bLocks = bVisible;
    SetButtonsVisible({LiveViewAction::Lock1, LiveViewAction::Lock2}, bVisible);
}

void CStreamPlayToolBar::SetUnlockDoorVisible(bool bVisible)
{
    m_bUnlockDoor = bVisible;
    SetButtonsVisible({LiveViewAction::UnlockDoor}, bVisible);
}

void CStreamPlayToolBar::SetButtonsVisible(std::initializer_list<Tool> tools, bool bVisible)
{
    for (const Tool tool : tools) {
        if (QToolButton* pButton = m_mapLinks[tool].pButton)
            pButton->setVisible(bVisible);
    }
}

void CStreamPlayToolBar::OnShowPlaybackRelayMenu()
{
    PopUpBelow(LiveViewAction::Playback, m_pLiveViewMenu->GetPlaybackRelayMenu());
}

void CStreamPlayToolBar::OnShowManualThermometryMenu()
{
    PopUpBelow(LiveViewAction::ManualThermometry, m_pLiveViewMenu->GetManualThermometryMenu());
}

void CStreamPlayToolBar::PopUpBelow(Tool tool, QMenu* pMenu)
{
    // No nested event loop: the button may be deleted while its menu is open.
    const QToolButton* pButton = m_mapLinks[tool].pButton;
    if (pButton && pMenu)
        pMenu->popup(pButton->mapToGlobal(QPoint(0, pButton->height() + 1)));
}

bool CStreamPlayToolBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress)
        emit SignalToolButtonPressed();
    return CPlayWndToolBar::eventFilter(pWatched, pEvent);
}
