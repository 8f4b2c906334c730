#include "Tesselkit/Action.h"

#include <QAbstractButton>

namespace Tesselkit {

void CAction::SetLinkButton(QAbstractButton* button)
{
    if (!button)
        return;

    const auto follow = [this, button] {
        button->setIcon(icon());
        button->setText(iconText());
        button->setToolTip(toolTip());
        button->setEnabled(isEnabled());
        button->setCheckable(isCheckable());
        button->setChecked(isChecked());
    };
    follow();
    if (!isVisible())
        button->hide();

    connect(this, &QAction::changed, button, [=, wasVisible = isVisible()]() mutable {
        follow();
        if (wasVisible != isVisible()) {
            wasVisible = isVisible();
            button->setVisible(wasVisible);
        }
    });
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        // The button has toggled itself, but whether the check changes is for the action to say.
        button->setChecked(isChecked());
        trigger();
    });
}

} // namespace Tesselkit
