#include "OvraPlayWindow/ui/Menu/PrecisePositionMenuWidget.h"

#include "ui_PrecisePositionMenuWidget.h"

namespace OvraPlayWindow {

CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* pParent) : CWidgetMenu(pParent)
{
    Ui::CPrecisePositionMenuWidgetClassUi ui;
    ui.setupUi(this);
    connect(ui.m_pCalendarTimeWidget, &Tesselkit::CCalendarTimeWidget::SignalDateChanged, this,
            &CPrecisePositionMenuWidget::SignalDateChanged);
}

} // namespace OvraPlayWindow
