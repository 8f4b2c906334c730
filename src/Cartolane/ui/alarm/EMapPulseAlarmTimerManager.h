#pragma once

#include "Cartolane/ui/alarm/AlarmRecords.h"
#include "Tesselkit/UiSingleton.h"

#include <QObject>

#include <map>
#include <tuple>

namespace Cartolane {

class CEMapPulseAlarmTimer;

/// Ends the alarms that have no end of their own. GUI thread only.
class CEMapPulseAlarmTimerManager : public QObject,
                                    public Tesselkit::CUiSingleton<CEMapPulseAlarmTimerManager>
{
    Q_OBJECT

public:
    static constexpr int WindowMs = 10000;

    CEMapPulseAlarmTimerManager();

    /// Opens the key's window, or gives an open one its full length again.
    void StartPulseAlarm(const AlarmHotSpotInfoStruct& struPulseAlarm);
    /// Closes every window without a signal.
    void Reset();

public slots:
    /// Closes the key's window, if it is open, and signals the end.
    void OnPulseAlarmEnd(const AlarmHotSpotInfoStruct& struPulseAlarm);

signals:
    void SignalEnd(AlarmHotSpotInfoStruct struPulseAlarm);

private:
    using Key = std::tuple<int, int, std::string>;

    static Key KeyOf(const AlarmHotSpotInfoStruct& struPulseAlarm);

    std::map<Key, CEMapPulseAlarmTimer*> m_mapTimers;
};

} // namespace Cartolane
