#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"

#include "Cartolane/ui/alarm/HotspotAlarmListener.h"

namespace Cartolane {

void CHotzoneAlarmListener::AddHotzoneRecord(uint nHotzoneID)
{
    if (!m_hashZones.contains(nHotzoneID))
        m_hashZones.insert(nHotzoneID, {});
}

void CHotzoneAlarmListener::DeleteHotzoneRecord(uint nHotzoneID)
{
    m_hashZones.remove(nHotzoneID);
}

void CHotzoneAlarmListener::RetainHotzones(const std::function<bool(uint)>& exists)
{
    for (uint nHotzoneID : m_hashZones.keys()) {
        if (!exists(nHotzoneID))
            DeleteHotzoneRecord(nHotzoneID);
        for (uint nHotspotID : m_hashZones.value(nHotzoneID).keys())
            RemoveAlarm(nHotzoneID, nHotspotID);
    }
}

void CHotzoneAlarmListener::Reset()
{
    m_hashZones.clear();
}

void CHotzoneAlarmListener::AddAlarm(uint nHotzoneID, uint nHotspotID, const QString& strText)
{
    const auto itZone = m_hashZones.find(nHotzoneID);
    if (itZone == m_hashZones.end())
        return;
    if (!itZone->contains(nHotspotID) && itZone->size() >= MaxAlarmTexts)
        itZone->erase(itZone->begin());
    itZone->insert(nHotspotID, strText);
}

void CHotzoneAlarmListener::RemoveAlarm(uint nHotzoneID, uint nHotspotID)
{
    QList<QString> listText;
    CHotspotAlarmListener::Instance()->GetAlarmTexts(nHotspotID, &listText);
    if (listText.isEmpty() && m_hashZones.contains(nHotzoneID))
        m_hashZones[nHotzoneID].remove(nHotspotID);
}

void CHotzoneAlarmListener::ClearAlarm(uint nHotzoneID)
{
    if (m_hashZones.contains(nHotzoneID))
        m_hashZones[nHotzoneID].clear();
}

void CHotzoneAlarmListener::GetAlarmTexts(uint nHotzoneID, QList<QString>* pListText) const
{
    pListText->append(m_hashZones.value(nHotzoneID).values());
}

} // namespace Cartolane
