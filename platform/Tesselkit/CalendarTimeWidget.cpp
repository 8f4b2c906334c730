/*
 * Lays out a calendar above a time field and an OK button, and reports the chosen moment.
 * `SetDateTime` just fills the two fields. The button and the calendar's `activated`, sent on a
 * double click or Enter, both end in `OnConfirm`, which joins the fields into one `QDateTime` and
 * emits it.
 */
#include "Tesselkit/CalendarTimeWidget.h"

#include "Tesselkit/PushButton.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QTextCharFormat>
#include <QTimeEdit>

namespace Tesselkit {

CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_pCalendar(new QCalendarWidget(this)),
      m_pTimeEdit(new QTimeEdit(QTime::currentTime(), this))
{
    m_pCalendar->setObjectName("m_pCalendar");
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Their usual red cannot be read on a dark skin.
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        m_pCalendar->setWeekdayTextFormat(day, QTextCharFormat());

    m_pTimeEdit->setObjectName("m_pTimeEdit");
    m_pTimeEdit->setDisplayFormat("HH:mm:ss");

    auto* confirm = new CPushButton(tr("OK"), this);
    confirm->setObjectName("m_pConfirmBtn");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->addWidget(m_pCalendar, 0, 0, 1, 2);
    layout->addWidget(m_pTimeEdit, 1, 0);
    layout->addWidget(confirm, 1, 1);

    connect(confirm, &QPushButton::clicked, this, &CCalendarTimeWidget::OnConfirm);
    connect(m_pCalendar, &QCalendarWidget::activated, this, &CCalendarTimeWidget::OnConfirm);
}

void CCalendarTimeWidget::SetDateTime(const QDateTime& moment)
{
    m_pCalendar->setSelectedDate(moment.date());
    m_pTimeEdit->setTime(moment.time());
}

void CCalendarTimeWidget::OnConfirm()
{
    // Text still being typed is taken in first; `time()` could otherwise return the value from
    // before the typing.
    m_pTimeEdit->interpretText();
    // The field keeps milliseconds that its format hides, so they are cut below: 10:15:30.250
    // becomes 10:15:30.000.
    const QTime time = m_pTimeEdit->time();
    emit SignalDateChanged({m_pCalendar->selectedDate(), time.addMSecs(-time.msec())});
}

} // namespace Tesselkit
