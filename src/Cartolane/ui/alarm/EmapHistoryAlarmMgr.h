#pragma once

#include "Cartolane/ui/alarm/EmapHistoryAlarm.h"
#include "Tesselkit/UiSingleton.h"

#include <QPointer>

namespace Cartolane {

/// Makes the alarm history and knows the latest one. It owns no widget: whoever asked for a history
/// deletes it, unless its parent has gone first.
class CEmapHistoryAlarmMgr : public QObject, public Tesselkit::CUiSingleton<CEmapHistoryAlarmMgr>
{
    Q_OBJECT

public:
    void SetParentWidget(QWidget* pParent) { m_pParentWidget = pParent; }
    void CreateHistoryAlarm() { m_pHistoryAlarm = new CEmapHistoryAlarm(m_pParentWidget); }
    /// Null while there is none.
    CEmapHistoryAlarm* GetHistoryAlarm() const { return m_pHistoryAlarm; }

private:
    QPointer<QWidget> m_pParentWidget;
    QPointer<CEmapHistoryAlarm> m_pHistoryAlarm;
};

} // namespace Cartolane
