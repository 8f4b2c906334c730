#pragma once

#include "Cartolane/ui/alarm/AlarmRecords.h"

#include <QObject>

class QTimer;

namespace Cartolane {

/// The window of one hotspot's pulse alarms.
class CEMapPulseAlarmTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void SetInfo(const AlarmHotSpotInfoStruct& struPulseAlarm);
    /// Leaves the second text as it is.
    void GetInfo(AlarmHotSpotInfoStruct& struPulseAlarm) const;

    /// Comes before `Start` and `Stop`.
    void SetupTimer();
    void Start(int iMilliseconds);
    void Stop();

public slots:
    void OnEMapPulseAlarmEnd();

signals:
    void SignalEndPulseAlarm(const AlarmHotSpotInfoStruct& struPulseAlarm);

private:
    AlarmHotSpotInfoStruct m_struPulseAlarm;
    QTimer* m_pTimer = nullptr;
};

} // namespace Cartolane
