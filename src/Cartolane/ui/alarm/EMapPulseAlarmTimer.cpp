#include "Cartolane/ui/alarm/EMapPulseAlarmTimer.h"

#include <QTimer>

namespace Cartolane {

namespace {

void CopyKey(const AlarmHotSpotInfoStruct& from, AlarmHotSpotInfoStruct& to)
{
    to.nEmapID = from.nEmapID;
    to.nHotspotID = from.nHotspotID;
    to.strDeviceGUID = from.strDeviceGUID;
}

} // namespace

void CEMapPulseAlarmTimer::SetInfo(const AlarmHotSpotInfoStruct& struPulseAlarm)
{
    CopyKey(struPulseAlarm, m_struPulseAlarm);
}

void CEMapPulseAlarmTimer::GetInfo(AlarmHotSpotInfoStruct& struPulseAlarm) const
{
    CopyKey(m_struPulseAlarm, struPulseAlarm);
}

void CEMapPulseAlarmTimer::SetupTimer()
{
    m_pTimer = new QTimer(this);
    m_pTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pTimer, &QTimer::timeout, this, &CEMapPulseAlarmTimer::OnEMapPulseAlarmEnd);
}

void CEMapPulseAlarmTimer::Start(int iMilliseconds)
{
    m_pTimer->start(iMilliseconds);
}

void CEMapPulseAlarmTimer::Stop()
{
    m_pTimer->stop();
}

void CEMapPulseAlarmTimer::OnEMapPulseAlarmEnd()
{
    emit SignalEndPulseAlarm(m_struPulseAlarm);
}

} // namespace Cartolane
