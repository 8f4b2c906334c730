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
    return QWidget::focusNextPrevChild(next);
}

bool CWidgetMenu::event(QEvent* event)
{
    // A menu would take Tab for itself; here it moves between the fields.
    return event->type() == QEvent::KeyPress ? QWidget::event(event) : CMenu::event(event);
}

} // namespace Tesselkit
