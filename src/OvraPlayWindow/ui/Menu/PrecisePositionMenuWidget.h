#pragma once

#include "Tesselkit/WidgetMenu.h"

#include <QDateTime>

namespace OvraPlayWindow {

/// The calendar, opened as a submenu, in which the operator picks the moment to play from.
class CPrecisePositionMenuWidget : public Tesselkit::CWidgetMenu
{
    Q_OBJECT

public:
    explicit CPrecisePositionMenuWidget(QWidget* pParent = nullptr);

signals:
    void SignalDateChanged(const QDateTime& dtTime);
};

} // namespace OvraPlayWindow
