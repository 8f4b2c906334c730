#pragma once

#include "Tesselkit/Menu.h"

namespace OvraPlayWindow {

/// What a display window needs of its context menu.
class CBasePlayWndMenu : public Tesselkit::CMenu
{
    Q_OBJECT

public:
    using CMenu::CMenu;

    /// Runs the menu modally; it may be gone when this returns.
    void ShowMenu(const QPoint& ptGlobal) { exec(ptGlobal); }

    /// Never at the top of the menu, and never after another.
    void AddSeparatorIfNeeded()
    {
        if (!actions().isEmpty() && !actions().constLast()->isSeparator())
            addSeparator();
    }

    virtual void SetDigitalZoomState(bool bOpened) = 0;
};

} // namespace OvraPlayWindow
