#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"

#include "OvraPlayWindow/ui/Menu/ActionLook.h"
#include "Tesselkit/Action.h"
#include "Tesselkit/Menu.h"

#include <map>

using OvraPlayWindow::ActionLook;
using namespace OvraPlayWindow::IconFolder;
using Type = LiveViewAction;

namespace {

enum class Kind {
    Trigger,
    /// Disabled until the controller knows what the camera can do.
    DisabledTrigger,
    Toggle,
    DoorCommand,
    /// Only opens its submenu.
    Parent,
};

struct Entry
{
    Kind kind;
    ActionLook look;
    /// Appended to the text, outside its translation.
    const char* suffix = "";
};

} // namespace

void CLiveViewMenuMgr::CreateMenu(const QList<LiveViewActionType>& listTypes)
{
    m_bRelay = listTypes.contains(Type::Playback);
    m_bManualThermometry = listTypes.contains(Type::ManualThermometry);
    if (listTypes.isEmpty()) {
        m_bMenuLess = true;
        return;
    }
    BuildSubMenus(listTypes);
    if (!m_pMenu)
        BuildMainMenu(listTypes);
}

void CLiveViewMenuMgr::BuildSubMenus(const QList<LiveViewActionType>& listTypes)
{
    const auto newSubMenu = [&](Type parent) {
        return listTypes.contains(parent) ? MakeSubMenu(parent) : nullptr;
    };
    if (QMenu* pMenu = newSubMenu(Type::Playback))
        FillRelayMenu(pMenu);
    if (QMenu* pMenu = newSubMenu(Type::ManualThermometry))
        FillManualThermometryMenu(pMenu);
    if (QMenu* pMenu = newSubMenu(Type::FireInfo))
        FillFireInfoMenu(pMenu);

    const std::map<Type, QList<Type>> children = {
        {Type::OtherSnapshot, {Type::PrintSnapshot, Type::EmailSnapshot, Type::CustomSnapshot}},
        {Type::DoorMenu, {Type::OpenDoor, Type::CloseDoor, Type::RemainOpen, Type::RemainClosed}},
        {Type::LockMenu, {Type::Lock1, Type::Lock2}},
    };
    for (const auto& [parent, types] : children) {
        if (QMenu* pMenu = newSubMenu(parent)) {
            for (const Type type : types)
                pMenu->addAction(MakeAction(type));
        }
    }
}

void CLiveViewMenuMgr::BuildMainMenu(const QList<LiveViewActionType>& listTypes)
{
    m_pMenu = new Tesselkit::CMenu(m_pOwner);
    const auto append = [&](const QList<Type>& group) { return AppendGroup(group, listTypes); };

    // These two enter the menu only while the device has them.
    for (const Type type : {Type::ElecLocker, Type::Siren}) {
        if (listTypes.contains(type))
            MakeAction(type);
    }
    if (GetAction(Type::ElecLocker) || GetAction(Type::Siren))
        m_pMenu->addSeparator();

    if (append({Type::Preview}))
        m_pMenu->addSeparator();
    if (append({Type::Snapshot, Type::OtherSnapshot, Type::Record, Type::WindowPtz, Type::EZoom,
                Type::Track, Type::Playback, Type::FireInfo, Type::ManualThermometry}))
        m_pMenu->addSeparator();
    if (append({Type::Talk, Type::IPTalk, Type::Sound}))
        m_pMenu->addSeparator();
    const bool bDeviceItems =
        append({Type::CameraState, Type::Config, Type::VcaConfig, Type::SyncTime,
                Type::TemperatureDisplay, Type::ManualTemperatureDisplay});
    append(
        {Type::FishEyeExpansion, Type::BallLinkage, Type::PanoramicView, Type::LinkageAccessPoint});
    if (bDeviceItems)
        m_pMenu->addSeparator();
    if (m_pExtendAction)
        m_pMenu->addAction(m_pExtendAction);
    append({Type::UnlockDoor, Type::LockMenu, Type::DoorMenu});

    if (GetAction(Type::Talk))
        MakeSubMenu(Type::Talk);
}

/// Answers whether any of the group was wanted.
bool CLiveViewMenuMgr::AppendGroup(const QList<LiveViewActionType>& listGroup,
                                   const QList<LiveViewActionType>& listWanted)
{
    bool bAppended = false;
    for (const Type type : listGroup) {
        if (listWanted.contains(type)) {
            m_pMenu->addAction(MakeAction(type));
            bAppended = true;
        }
    }
    return bAppended;
}

void CLiveViewMenuMgr::FillRelayMenu(QMenu* pMenu)
{
    constexpr std::pair<const char*, int> relayTimes[] = {
        {QT_TR_NOOP("30s"), 30},   {QT_TR_NOOP("1min"), 60},  {QT_TR_NOOP("3min"), 180},
        {QT_TR_NOOP("5min"), 300}, {QT_TR_NOOP("8min"), 480}, {QT_TR_NOOP("10min"), 600},
    };
    for (const auto& [text, seconds] : relayTimes) {
        Tesselkit::CAction* pItem = MakeItem({text}, int(Type::Playback));
        pItem->SetData(RelayTimeRole, seconds);
        connect(pItem, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        pMenu->addAction(pItem);
    }
}

void CLiveViewMenuMgr::FillManualThermometryMenu(QMenu* pMenu)
{
    using Shape = ManualThermomrtryActionType;
    constexpr std::pair<Shape, ActionLook> items[] = {
        {Shape::Cancel, {QT_TR_NOOP("Cancel"), Toolbar, "CancelSingle.png"}},
        {Shape::Point, {QT_TR_NOOP("PointThermoemtry"), Toolbar, "PointSelect.png"}},
        {Shape::Region, {QT_TR_NOOP("RegionThermometry"), Toolbar, "RegionSelect.png"}},
    };
    for (const auto& [shape, look] : items) {
        QAction* pItem = MakeItem(look, int(shape));
        connect(pItem, &QAction::triggered, this,
                &CLiveViewMenuMgr::OnManualThermometryActionTriggered);
        pMenu->addAction(pItem);
    }
}

void CLiveViewMenuMgr::FillFireInfoMenu(QMenu* pMenu)
{
    constexpr std::pair<CheckActionType, const char*> items[] = {
        {CheckActionType::FireRegion, QT_TR_NOOP("Show Fire Region")},
        {CheckActionType::MaxTemperatureInfo, QT_TR_NOOP("Show Max. Temperature Info")},
        {CheckActionType::MaxTemperatureRegion, QT_TR_NOOP("Show Max. Temperature Region")},
        {CheckActionType::FireTarget, QT_TR_NOOP("Show Fire Target")},
    };
    for (const auto& [check, text] : items) {
        if (check == CheckActionType::MaxTemperatureInfo
            && m_iFireInfoMode != FireInfoWithTemperature)
            continue;
        QAction* pItem = MakeItem({text}, int(check));
        pItem->setCheckable(true);
        connect(pItem, &QAction::triggered, this, &CLiveViewMenuMgr::OnCheckActionTriggered);
        pMenu->addAction(pItem);
        m_listFireInfoActions.append(pItem);
    }
}

/// Null when the item has its submenu already.
QMenu* CLiveViewMenuMgr::MakeSubMenu(LiveViewActionType enumParent)
{
    if (m_mapSubMenus.contains(enumParent))
        return nullptr;
    return m_mapSubMenus[enumParent] = new Tesselkit::CMenu(m_pOwner);
}

Tesselkit::CAction* CLiveViewMenuMgr::MakeItem(const ActionLook& look, int iType)
{
    auto* pItem = new Tesselkit::CAction(m_pOwner);
    look.ApplyTo(pItem, staticMetaObject);
    pItem->SetData(TypeRole, iType);
    return pItem;
}

Tesselkit::CAction* CLiveViewMenuMgr::MakeAction(LiveViewActionType enumType)
{
    // clang-format off
    static const std::map<Type, Entry> catalogue = {
        {Type::ElecLocker, {Kind::Toggle, {QT_TR_NOOP("Open Elec"), AlarmBox, "btn-alarmbox-on.png"}}},
        {Type::Siren, {Kind::Toggle, {QT_TR_NOOP("Open Siren"), AlarmBox, "btn-alarmlight-on.png"}}},
        {Type::Preview, {Kind::DisabledTrigger, {QT_TR_NOOP("Stop Preview"), Toolbar, "StopSmall.png"}}},
        {Type::Snapshot, {Kind::DisabledTrigger, {QT_TR_NOOP("Snapshot"), Toolbar, "SnapshotSmall.png"}}},
        {Type::OtherSnapshot, {Kind::Parent, {QT_TR_NOOP("Other Snapshot"), Toolbar, "SnapshotCustom.png"}}},
        {Type::CustomSnapshot, {Kind::Trigger, {QT_TR_NOOP("Custom Snapshot")}}},
        {Type::PrintSnapshot, {Kind::Trigger, {QT_TR_NOOP("Print Snapshot")}}},
        {Type::EmailSnapshot, {Kind::Trigger, {QT_TR_NOOP("Email Snapshot")}}},
        {Type::Record, {Kind::DisabledTrigger, {QT_TR_NOOP("Start Recording"), Toolbar, "Record.png"}}},
        {Type::WindowPtz, {Kind::DisabledTrigger, {QT_TR_NOOP("Open Window PTZ Control"), Toolbar, "PTZ.png"}}},
        {Type::EZoom, {Kind::DisabledTrigger, {QT_TR_NOOP("Open Zoom"), Toolbar, "EZoom.png"}}},
        {Type::Track, {Kind::DisabledTrigger, {QT_TR_NOOP("Enable Track"), Icon, "Search.png"}}},
        {Type::Playback, {Kind::Parent, {QT_TR_NOOP("Playback"), Toolbar, "Switch.png"}}},
        {Type::Talk, {Kind::DisabledTrigger, {QT_TR_NOOP("Start Talking"), Toolbar, "Speech.png"}}},
        {Type::IPTalk, {Kind::DisabledTrigger, {QT_TR_NOOP("Start IP Talking"), Toolbar, "Speech.png"}}},
        {Type::Sound, {Kind::DisabledTrigger, {QT_TR_NOOP("Open Sound"), Volume, "CloseSound.png"}}},
        {Type::CameraState, {Kind::DisabledTrigger, {QT_TR_NOOP("Camera State"), Toolbar, "StreamState.png"}}},
        {Type::Config, {Kind::DisabledTrigger, {QT_TR_NOOP("Config"), Toolbar, "RemoteConfigure.png"}}},
        {Type::VcaConfig, {Kind::DisabledTrigger, {QT_TR_NOOP("VCA Configuration"), Toolbar, "VCAConfigure.png"}}},
        {Type::SyncTime, {Kind::DisabledTrigger, {QT_TR_NOOP("Synchronize Time"), Menu, "Synchronization.png"}}},
        {Type::FishEyeExpansion, {Kind::Trigger, {QT_TR_NOOP("FishEye Expansion"), Icon, "FishEyeExpansion.png"}}},
        {Type::BallLinkage, {Kind::Trigger, {QT_TR_NOOP("Start Ball Linkage"), Toolbar, "StartBallLinkage.png"}}},
        {Type::UnlockDoor, {Kind::Trigger, {QT_TR_NOOP("Unlock Door"), Menu, "LockUser.png"}}},
        {Type::LockMenu, {Kind::Parent, {QT_TR_NOOP("Unlock Door"), Menu, "LockUser.png"}}},
        {Type::Lock1, {Kind::Trigger, {QT_TR_NOOP("Lock"), Menu, "LockUser.png"}, "1"}},
        {Type::Lock2, {Kind::Trigger, {QT_TR_NOOP("Lock"), Menu, "AcsLockUser.png"}, "2"}},
        {Type::FireInfo, {Kind::Parent, {QT_TR_NOOP("Fire Info"), Icon, "fireinfo.png"}}},
        {Type::PanoramicView, {Kind::Trigger, {QT_TR_NOOP("Panoramic View"), Icon, "EagleExpand.png"}}},
        {Type::ManualThermometry, {Kind::Parent, {QT_TR_NOOP("Manual Thermometry"), Toolbar, "ManualThermometry.png"}}},
        {Type::ManualTemperatureDisplay, {Kind::Trigger, {QT_TR_NOOP("Enabled Manual Thermometry"), Toolbar, "ManualThermometry.png"}}},
        {Type::TemperatureDisplay, {Kind::Trigger, {QT_TR_NOOP("Enable Temperature Display"), MainView, "temperature.png"}}},
        {Type::LinkageAccessPoint, {Kind::Trigger, {QT_TR_NOOP("Linkage Access Point"), Icon, "LinkDoor.png"}}},
        {Type::DoorMenu, {Kind::Parent, {QT_TR_NOOP("Door Action")}}},
        {Type::OpenDoor, {Kind::DoorCommand, {QT_TR_NOOP("Open Door"), Door, "door_open_sml.png"}}},
        {Type::CloseDoor, {Kind::DoorCommand, {QT_TR_NOOP("Close Door"), Door, "door_closed_sml.png"}}},
        {Type::RemainOpen, {Kind::DoorCommand, {QT_TR_NOOP("Remain Open"), Door, "normally_open_sml.png"}}},
        {Type::RemainClosed, {Kind::DoorCommand, {QT_TR_NOOP("Remain Closed"), Door, "normally_closed_sml.png"}}},
        {Type::BasicConfig, {Kind::Trigger, {QT_TR_NOOP("Basic")}}},
        {Type::AdvancedConfig, {Kind::Trigger, {QT_TR_NOOP("Advanced")}}},
    };
    // clang-format on

    const Entry& entry = catalogue.at(enumType);
    Tesselkit::CAction* pAction = MakeItem(entry.look, int(enumType));
    pAction->setText(pAction->text() + entry.suffix);
    pAction->setEnabled(entry.kind != Kind::DisabledTrigger);
    switch (entry.kind) {
    case Kind::Trigger:
    case Kind::DisabledTrigger:
        connect(pAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        break;
    case Kind::Toggle:
        // Not `toggled`: showing the device's state must not command the device.
        pAction->setCheckable(true);
        connect(pAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionToggled);
        break;
    case Kind::DoorCommand:
        connect(pAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnDoorActionTriggered);
        break;
    case Kind::Parent:
        pAction->setMenu(m_mapSubMenus.value(enumType));
        break;
    }
    m_mapActions.insert(enumType, pAction);
    return pAction;
}
