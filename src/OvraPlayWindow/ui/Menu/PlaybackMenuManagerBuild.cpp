/*
 * Builds the playback menu's actions and submenus from the list of action types that the caller
 * wants offered. CreateMenu walks a fixed layout and has MakeAction turn each wanted type into an
 * action, which in turn asks MakeSubMenu for the menu hanging below it. For list submenus,
 * MakeListMenu calls MakeAction again for the children, so the three methods recurse until a type
 * has no submenu. The calendar and the convert widget are also kept in members, and their signals
 * are connected to the manager.
 */
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"

#include "OvraPlayWindow/ui/Menu/ActionLook.h"
#include "OvraPlayWindow/ui/Menu/ConvertPlaybackMenuWidget.h"
#include "OvraPlayWindow/ui/Menu/PrecisePositionMenuWidget.h"
#include "Tesselkit/Action.h"

#include <map>

namespace OvraPlayWindow {

using Type = PlaybackActionType;

void CPlaybackMenuManager::CreateMenu(const QList<PlaybackActionType>& listTypes)
{
    // These groups alone fix the order of the entries; the order of listTypes has no effect and a
    // duplicate in it adds nothing. A type missing here, such as QuickAddTag, is ignored when
    // listed by itself and appears only through its parent's submenu.
    const QList<Type> groups[] = {
        {Type::ReversePlay, Type::SequencePlay, Type::Pause, Type::Stop, Type::Fast, Type::Slow,
         Type::SingleFrame, Type::ReverseSingleFrame, Type::DigitalZoom, Type::TemperatureDisplay},
        {Type::TagControl},
        {Type::ConvertPlay},
        {Type::PrecisePosition, Type::Snapshot, Type::OtherSnapshot, Type::Record, Type::Download,
         Type::Sound, Type::SwitchChannel},
        {Type::FishEyeExpansion},
        {Type::PanoramicView},
        {Type::Preview},
    };
    for (const QList<Type>& group : groups) {
        // Runs before each group, even one that will add nothing, because the wanted types are
        // looked up only afterwards.
        AddSeparatorIfNeeded();
        for (const Type type : group) {
            if (listTypes.contains(type))
                addAction(MakeAction(type));
        }
    }
}

// The type must have an entry in the catalogue: at() throws std::out_of_range for others, such as
// None. A new type therefore needs an entry here as well as a place in a group or a submenu.
QAction* CPlaybackMenuManager::MakeAction(PlaybackActionType enumType)
{
    using namespace IconFolder;
    // Built once, on the first call, and shared by later ones. QT_TR_NOOP only marks the texts for
    // extraction, so the map holds the untranslated source strings and does not freeze one
    // language.
    static const std::map<Type, ActionLook> catalogue = {
        {Type::ReversePlay, {QT_TR_NOOP("Reverse Play"), Toolbar, "ReversePlaySmall.png"}},
        {Type::SequencePlay, {QT_TR_NOOP("Sequence Play"), Toolbar, "PlaySmall.png"}},
        {Type::Pause, {QT_TR_NOOP("Pause"), Toolbar, "PauseSmall.png"}},
        {Type::Stop, {QT_TR_NOOP("Stop"), Toolbar, "StopSmall.png"}},
        {Type::Fast, {QT_TR_NOOP("Fast"), Toolbar, "PlayFast.png"}},
        {Type::Slow, {QT_TR_NOOP("Slow"), Toolbar, "PlaySlow.png"}},
        {Type::ReverseSingleFrame,
         {QT_TR_NOOP("Reverse Single Frame"), Toolbar, "ReverseFrame.png"}},
        {Type::SingleFrame, {QT_TR_NOOP("Play Single Frame"), Toolbar, "ForwardPlay.png"}},
        {Type::DigitalZoom, {QT_TR_NOOP("Open Digital Zoom"), Toolbar, "EZoom.png"}},
        {Type::TagControl, {QT_TR_NOOP("Tag Control"), Toolbar, "ShowTagToolBar.png"}},
        {Type::QuickAddTag, {QT_TR_NOOP("Quick Add Tag"), Toolbar, "QuickAddTag.png"}},
        {Type::CustomAddTag, {QT_TR_NOOP("Custom Add Tag"), Toolbar, "CustomAddTag.png"}},
        {Type::EditTag, {QT_TR_NOOP("Edit Tag"), Toolbar, "See.png"}},
        {Type::ConvertPlay, {QT_TR_NOOP("Convert Play"), Toolbar, "ConvertPlay.png"}},
        {Type::TemperatureDisplay,
         {QT_TR_NOOP("Enable Temperature Display"), MainView, "temperature.png"}},
        {Type::PrecisePosition, {QT_TR_NOOP("Precise Position"), Toolbar, "PrecisePosition.png"}},
        {Type::Snapshot, {QT_TR_NOOP("Snapshot"), Toolbar, "SnapshotSmall.png"}},
        {Type::OtherSnapshot, {QT_TR_NOOP("Other Snapshot"), Toolbar, "SnapshotCustom.png"}},
        {Type::PrintSnapshot, {QT_TR_NOOP("Print Snapshot")}},
        {Type::EmailSnapshot, {QT_TR_NOOP("Email Snapshot")}},
        {Type::CustomSnapshot, {QT_TR_NOOP("Custom Snapshot")}},
        {Type::Record, {QT_TR_NOOP("Start Recording"), Toolbar, "Record.png"}},
        {Type::Download, {QT_TR_NOOP("Download"), Toolbar, "Download.png"}},
        {Type::Sound, {QT_TR_NOOP("Open Sound"), Volume, "CloseSound.png"}},
        {Type::SwitchChannel, {QT_TR_NOOP("Switch Channel"), Toolbar, "SwitchChannel.png"}},
        {Type::FishEyeExpansion, {QT_TR_NOOP("FishEye Expansion"), Icon, "FishEyeExpansion.png"}},
        {Type::PanoramicView, {QT_TR_NOOP("Panoramic View"), Icon, "EagleExpand.png"}},
        {Type::Preview, {QT_TR_NOOP("Preview"), Toolbar, "Switch.png"}},
    };

    auto* pAction = new Tesselkit::CAction(this);
    catalogue.at(enumType).ApplyTo(pAction, staticMetaObject);
    // The type travels with the action as an int, for example 3 for Pause, so it can be read back
    // from the action.
    pAction->SetData(Qt::UserRole, int(enumType));
    // A null menu leaves a plain entry. For a parent type this call builds the children first,
    // through MakeSubMenu.
    pAction->setMenu(MakeSubMenu(enumType));
    // Every other entry starts disabled, including parents and the children in their submenus, and
    // stays so until something enables it.
    pAction->setEnabled(enumType == Type::TemperatureDisplay || enumType == Type::Preview);
    // Pause is created like the rest but starts hidden, even when the caller listed it.
    pAction->setVisible(enumType != Type::Pause);
    return pAction;
}

/// Null for a plain item.
QMenu* CPlaybackMenuManager::MakeSubMenu(PlaybackActionType enumParent)
{
    switch (enumParent) {
    case Type::TagControl:
        return MakeListMenu({Type::QuickAddTag, Type::CustomAddTag, Type::EditTag});
    case Type::OtherSnapshot:
        return MakeListMenu({Type::PrintSnapshot, Type::EmailSnapshot, Type::CustomSnapshot});
    case Type::ConvertPlay:
        // The member is set only when ConvertPlay is among the wanted types, and another build
        // with it replaces the pointer.
        m_pConvertWidget = new CConvertPlaybackMenuWidget(this);
        connect(m_pConvertWidget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback, this,
                &CPlaybackMenuManager::OnStartConvertPlayback);
        return m_pConvertWidget;
    case Type::PrecisePosition:
        m_pCalendar = new CPrecisePositionMenuWidget(this);
        // Passes the moment before opening on as a signal, which gives a listener the chance to
        // set the calendar's time first.
        connect(m_pCalendar, &QMenu::aboutToShow, this,
                &CPlaybackMenuManager::SignalPrecisePositionAboutToShow);
        connect(m_pCalendar, &CPrecisePositionMenuWidget::SignalDateChanged, this,
                &CPlaybackMenuManager::OnPrecisePosition);
        return m_pCalendar;
    default:
        return nullptr;
    }
}

QMenu* CPlaybackMenuManager::MakeListMenu(const QList<PlaybackActionType>& listTypes)
{
    // Setting a menu on an action does not hand over ownership, so the manager is given as parent.
    auto* pMenu = new Tesselkit::CMenu(this);
    // The children are not checked against the caller's list: asking for TagControl brings all
    // three tag entries.
    for (const Type type : listTypes)
        pMenu->addAction(MakeAction(type));
    return pMenu;
}

} // namespace OvraPlayWindow
