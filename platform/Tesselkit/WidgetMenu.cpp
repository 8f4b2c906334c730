#include "Tesselkit/WidgetMenu.h"

#include <QLayout>
#include <QMouseEvent>

namespace Tesselkit {

QSize CWidgetMenu::sizeHint() const
{
    return layout() ? layout()->totalSizeHint() : CMenu::sizeHint();
}

void CWidgetMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // A menu closes on a click that hits no action, which here is any click between the fields.
    if (!rect().contains(event->pos()))
        CMenu::mouseReleaseEvent(event);
}

bool CWidgetMenu::focusNextPrevChild(bool next)
{
    // Past the menu, which would move between actions rather than fields.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

bool CWidgetMenu::event(QEvent* event)
{
    // A menu would take Tab for itself; here it moves between the fields.
    return event->type() == QEvent::KeyPress
               ? QWidget::event(event) // NOLINT(bugprone-parent-virtual-call)
               : CMenu::event(event);
}

} // namespace Tesselkit
