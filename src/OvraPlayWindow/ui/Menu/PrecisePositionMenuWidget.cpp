/*
 * Wraps the calendar widget as a menu, passing times in and forwarding its date signal.
 */
#include "OvraPlayWindow/ui/Menu/PrecisePositionMenuWidget.h"

#include "ui_PrecisePositionMenuWidget.h"

namespace OvraPlayWindow {

CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* pParent) : CWidgetMenu(pParent)
{
    Ui::CPrecisePositionMenuWidgetClassUi ui;
    ui.setupUi(this);
    // The ui object is a local that dies here; the widgets live on as children of this menu.
    m_pCalendar = ui.m_pCalendarTimeWidget;
    connect(m_pCalendar, &Tesselkit::CCalendarTimeWidget::SignalDateChanged, this,
            &CPrecisePositionMenuWidget::SignalDateChanged);
}

void CPrecisePositionMenuWidget::SetDateTime(const QDateTime& dtTime)
{
    m_pCalendar->SetDateTime(dtTime);
}

} // namespace OvraPlayWindow
