#pragma once

#include <QAction>
#include <QMetaObject>

namespace OvraPlayWindow {

/// The folders of the client's resources that the menus' icons lie in.
namespace IconFolder {
constexpr char Toolbar[] = ":/OvraClient/Toolbar/Images/Public/Control/Toolbar/";
constexpr char Icon[] = ":/OvraClient/Icon/Images/Public/Icon/";
constexpr char Menu[] = ":/OvraClient/Menu/Images/System/Menu/";
constexpr char Door[] =
    ":/OvraClient/AccessController/Images/AccessController/AccessController/Icon/";
constexpr char AlarmBox[] = ":/Ovra-Client/Images/AlarmForHelp/";
constexpr char Volume[] = ":/Tesselkit/Volume/Images/Volume/";
constexpr char MainView[] = ":/OvraClient/MainView/Images/MainView/";
} // namespace IconFolder

/// The untranslated text of a menu item and, where it has one, its icon.
struct ActionLook
{
    const char* text = nullptr;
    const char* iconFolder = nullptr;
    const char* iconFile = nullptr;

    /// Translates the text in the context of `owner`. Without an icon the action keeps its own.
    void ApplyTo(QAction* pAction, const QMetaObject& owner) const
    {
        pAction->setText(owner.tr(text, nullptr));
        if (iconFile)
            pAction->setIcon(QIcon(QString(iconFolder) + iconFile));
    }
};

/// The two looks of an item that switches something on and off.
struct SwitchLooks
{
    ActionLook on;
    ActionLook off;

    const ActionLook& For(bool bOn) const { return bOn ? on : off; }
};

} // namespace OvraPlayWindow
