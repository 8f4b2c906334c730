#include "Cartolane/ui/alarm/EMapPulseAlarmTimerManager.h"

#include "Cartolane/ui/alarm/EMapPulseAlarmTimer.h"

namespace Cartolane {

CEMapPulseAlarmTimerManager::CEMapPulseAlarmTimerManager()
{
    qRegisterMetaType<AlarmHotSpotInfoStruct>("PulseAlarmStruct");
}

CEMapPulseAlarmTimerManager::Key
CEMapPulseAlarmTimerManager::KeyOf(const AlarmHotSpotInfoStruct& struPulseAlarm)
{
    return {struPulseAlarm.nEmapID, struPulseAlarm.nHotspotID, struPulseAlarm.strDeviceGUID};
}

void CEMapPulseAlarmTimerManager::StartPulseAlarm(const AlarmHotSpotInfoStruct& struPulseAlarm)
{
    CEMapPulseAlarmTimer*& pTimer = m_mapTimers[KeyOf(struPulseAlarm)];
    if (!pTimer) {
        pTimer = new CEMapPulseAlarmTimer(this);
        pTimer->SetInfo(struPulseAlarm);
        pTimer->SetupTimer();
        connect(pTimer, &CEMapPulseAlarmTimer::SignalEndPulseAlarm, this,
                &CEMapPulseAlarmTimerManager::OnPulseAlarmEnd);
    }
    pTimer->Start(WindowMs);
}

void CEMapPulseAlarmTimerManager::Reset()
{
    for (const auto& [key, pTimer] : m_mapTimers)
        delete pTimer;
    m_mapTimers.clear();
}

void CEMapPulseAlarmTimerManager::OnPulseAlarmEnd(const AlarmHotSpotInfoStruct& struPulseAlarm)
{
    if (const auto window = m_mapTimers.extract(KeyOf(struPulseAlarm))) {
        // This runs inside the timer's own timeout.
        window.mapped()->Stop();
        window.mapped()->deleteLater();
    }
    emit SignalEnd(struPulseAlarm);
}

} // namespace Cartolane
