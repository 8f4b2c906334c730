#pragma once

#include "Tesselkit/WidgetMenu.h"

#include <QDateTime>

namespace Tesselkit {
class CCalendarTimeWidget;
}

namespace OvraPlayWindow {

/// The calendar, opened as a submenu, in which the operator picks the moment to play from.
class CPrecisePositionMenuWidget : public Tesselkit::CWidgetMenu
{
    Q_OBJECT

public:
    explicit CPrecisePositionMenuWidget(QWidget* pParent = nullptr);

    /// The moment that the calendar offers when it opens.
    void SetDateTime(const QDateTime& dtTime);

signals:
    /// The operator confirmed a moment.
    void SignalDateChanged(const QDateTime& dtTime);

private:
    Tesselkit::CCalendarTimeWidget* m_pCalendar;
};

} // namespace OvraPlayWindow
