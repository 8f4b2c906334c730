#pragma once

#include "host/site/Alarms.h"

#include <QPlainTextEdit>
#include <QTime>

namespace Host {

class CGroupManager;

/// The latest alarm events and journal records of this run. It takes them in batches, so that a
/// storm of either costs the window next to nothing.
class CActivityView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CActivityView(QWidget* pParent = nullptr);

    void AddEvent(const AlarmEvent& event);
    /// Shows what has come since the last call.
    void Refresh(const CGroupManager& groups);

private:
    struct Line
    {
        QTime time;
        QString strText;
        bool bAlarm = false;
    };

    QList<Line> ReadJournal();

    QList<std::pair<QTime, AlarmEvent>> m_listEvents;
    qint64 m_iJournalOffset;
    /// New lines scroll into view.
    bool m_bFollow = true;
};

} // namespace Host
