#pragma once

#include "Tesselkit/Menu.h"

namespace Tesselkit {

/// A menu that shows a form in place of actions: give it a layout.
class CWidgetMenu : public CMenu
{
    Q_OBJECT

public:
    using CMenu::CMenu;

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
};

} // namespace Tesselkit
