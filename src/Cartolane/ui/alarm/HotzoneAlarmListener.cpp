#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"

#include "Cartolane/ui/alarm/HotspotAlarmListener.h"

namespace Cartolane {

namespace {

void MoveFirst(QHash<uint, QString>& from, QHash<uint, QString>& to)
{
    const uint nHotspotID = from.cbegin().key();
    to.insert(nHotspotID, from.take(nHotspotID));
}

} // namespace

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
        const HotzoneAlarmRecord zone = m_hashZones.value(nHotzoneID);
        for (uint nHotspotID : zone.pushedOut.keys() + zone.shown.keys())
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
    itZone->pushedOut.remove(nHotspotID);
    if (!itZone->shown.contains(nHotspotID) && itZone->shown.size() >= MaxAlarmTexts)
        MoveFirst(itZone->shown, itZone->pushedOut);
    itZone->shown.insert(nHotspotID, strText);
}

void CHotzoneAlarmListener::RemoveAlarm(uint nHotzoneID, uint nHotspotID)
{
    QList<QString> listText;
    CHotspotAlarmListener::Instance()->GetAlarmTexts(nHotspotID, &listText);
    const auto itZone = m_hashZones.find(nHotzoneID);
    if (!listText.isEmpty() || itZone == m_hashZones.end())
        return;
    itZone->shown.remove(nHotspotID);
    itZone->pushedOut.remove(nHotspotID);
    if (itZone->shown.isEmpty() && !itZone->pushedOut.isEmpty())
        MoveFirst(itZone->pushedOut, itZone->shown);
}

void CHotzoneAlarmListener::ClearAlarm(uint nHotzoneID)
{
    if (m_hashZones.contains(nHotzoneID))
        m_hashZones[nHotzoneID] = {};
}

void CHotzoneAlarmListener::GetAlarmTexts(uint nHotzoneID, QList<QString>* pListText) const
{
    pListText->append(m_hashZones.value(nHotzoneID).shown.values());
}

} // namespace Cartolane
