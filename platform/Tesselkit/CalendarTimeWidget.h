#pragma once

#include <QDateTime>
#include <QWidget>

class QCalendarWidget;
class QTimeEdit;

namespace Tesselkit {

/// Picks a day and a time of day; the present at first.
class CCalendarTimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Shows the moment, to the second, for the operator to confirm or change.
    void SetDateTime(const QDateTime& moment);

signals:
    /// The operator confirmed a moment. Not emitted while it is being put together.
    void SignalDateChanged(const QDateTime& moment);

private:
    void OnConfirm();

    QCalendarWidget* m_pCalendar;
    QTimeEdit* m_pTimeEdit;
};

} // namespace Tesselkit
