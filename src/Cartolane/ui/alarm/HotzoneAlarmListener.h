#pragma once

#include "Tesselkit/UiSingleton.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace Cartolane {

/// The texts that each hot zone shows for the alarming hotspots of the map it leads to. The map
/// page feeds it. A zone that was not added is ignored. GUI thread only.
class CHotzoneAlarmListener : public QObject, public Tesselkit::CUiSingleton<CHotzoneAlarmListener>
{
    Q_OBJECT

public:
    /// A known zone keeps its texts.
    void AddHotzoneRecord(uint nHotzoneID);
    void DeleteHotzoneRecord(uint nHotzoneID);
    /// Forgets the zones for which `exists` is false, and the texts of hotspots without an alarm.
    void RetainHotzones(const std::function<bool(uint nHotzoneID)>& exists);
    void Reset();

    /// One text for each hotspot; in a full zone it pushes out any one of the others.
    void AddAlarm(uint nHotzoneID, uint nHotspotID, const QString& strText);
    /// Keeps the text while the hotspot has another alarm.
    void RemoveAlarm(uint nHotzoneID, uint nHotspotID);
    void ClearAlarm(uint nHotzoneID);
    /// Appends the zone's texts, in no particular order.
    void GetAlarmTexts(uint nHotzoneID, QList<QString>* pListText) const;

private:
    /// By hotspot id.
    using AlarmTexts = QHash<uint, QString>;

    struct HotzoneAlarmRecord
    {
        AlarmTexts shown;
        /// They come back when the shown ones have ended, or the zone would go quiet too early.
        AlarmTexts pushedOut;
    };

    QHash<uint, HotzoneAlarmRecord> m_hashZones;
};

} // namespace Cartolane
