#pragma once

#include "Cartolane/ui/alarm/HotspotAlarmTable.h"
#include "Tesselkit/UiSingleton.h"

#include <QObject>

#include <optional>

namespace Strativa {
class CClientAlarmEventPool;
}

namespace Cartolane {

struct ClientAlarmEventInfo;

/// Turns the client's alarm events into signals for the registered hotspots, and keeps each
/// hotspot's running alarms. Of several hotspots of one element, the first registered reacts.
///
/// GUI thread only. A signal carries a copy of the record, and its slots may call anything here.
class CHotspotAlarmListener : public QObject, public Tesselkit::CUiSingleton<CHotspotAlarmListener>
{
    Q_OBJECT

public:
    enum PictureKind : int { NoPictureAlarm = 0, FacePictures = 2 };

    CHotspotAlarmListener();

    // Registering a hotspot again keeps its alarms, unless its id now stands for something else.
    /// Without a device GUID the camera is known by the two numbers.
    void AddCameraHotspotRecord(uint nEmapID, uint nHotspotID, const std::string& strPluginID,
                                const std::string& strDeviceGUID, const std::string& strChannelGUID,
                                int nDeviceID, int nObjectID);
    void AddAlarmInHotspotRecord(uint nEmapID, uint nHotspotID, const std::string& strPluginID,
                                 const std::string& strDeviceGUID, const std::string& strInputGUID);
    void AddDoorHotspotRecord(uint nEmapID, uint nHotspotID, const std::string& strPluginID,
                              const std::string& strDeviceGUID, const std::string& strDoorGUID);
    void AddRegionHotspotRecord(uint nEmapID, uint nHotspotID, const std::string& strPluginID,
                                const std::string& strDeviceGUID, const std::string& strRegionGUID);
    /// With `emapID`, not once the id has passed to a hotspot of another map.
    void DeleteHotspotRecord(uint nHotspotID, std::optional<int> emapID = {});
    void DeleteHotspotRecordsIf(const CHotspotAlarmTable::Condition& condition);
    /// Forgets every hotspot and closes the pulse windows, without a signal.
    void Reset();

    /// Oldest first. Leaves the list alone for an unknown hotspot.
    void GetAlarmTexts(uint nHotspotID, QList<QString>* pListText) const;
    /// The time of the hotspot's newest alarm, as its device stamped it; invalid while it has none.
    QDateTime GetAlarmTime(uint nHotspotID) const;
    /// Of the hotspot's newest alarm; nothing while it has none.
    std::optional<int> GetAlarmEventType(uint nHotspotID) const;
    /// The pictures of a running face alarm; `nKind` is a `PictureKind`.
    void GetAlarmPictureInfo(uint nHotspotID, int& nCameraID, std::string& strPictureUrl,
                             int& nKind, ovraclient::FaceRectStruct& struFaceRect) const;
    /// Empties the hotspot's texts.
    void ClearAlarm(uint nHotspotID);

    // Each answers true when no hotspot matches, so that the event is to be dropped.
    bool FilterByDeviceId(uint nDeviceID, const std::string& strPluginID) const;
    bool FilterByDeviceChannelGuid(const std::string& strDeviceGUID,
                                   const std::string& strPluginID) const;
    bool FilterByObjectId(uint nObjectID) const;
    bool FilterByChannelGuid(const std::string& strChannelGUID) const;
    bool FilterByAlarmInGuid(const std::string& strInputGUID) const;
    bool FilterByRegionGuid(const std::string& strRegionGUID) const;
    bool FilterByDoorGuid(const std::string& strDoorGUID) const;

public slots:
    void OnClientAlarmEvent(QObject* pEvent);
    void OnEndPulseAlarm(const AlarmHotSpotInfoStruct& struPulseAlarm);

signals:
    void SignalPulseStartAlarm(const HotspotAlarmInfoStruct& struAlarmInfo);
    void SignalPulseEndAlarm(const HotspotAlarmInfoStruct& struAlarmInfo);
    void SignalBeginAlarm(const HotspotAlarmInfoStruct& struAlarmInfo);
    /// Also for an alarm that the hotspot did not show.
    void SignalEndAlarm(const HotspotAlarmInfoStruct& struAlarmInfo);
    void SignalUpdateDoorState(uint nHotSpotID, DoorStatus enumStatus);

private:
    using Entry = CHotspotAlarmTable::Entry;
    using Event = Strativa::CClientAlarmEventPool;

    const Entry* FindInAlarm(uint nHotspotID) const;

    // Which hotspot an event is for.
    bool IsFiltered(const Event& event) const;
    void UpdateDoorStateFromEvent(const std::string& strPluginID, const std::string& strDoorGUID,
                                  int nAlarmType);
    int FindDoorHotspot(const std::string& strPluginID, const std::string& strDoorGUID) const;
    void DispatchAlarmByGuid(const Event& event, const std::string& strDeviceGUID,
                             const ClientAlarmEventInfo& info);
    void DispatchAlarmById(const Event& event, const ClientAlarmEventInfo& info);

    // What it does to that hotspot.
    void BeginAlarm(Entry& entry, const ClientAlarmEventInfo& info);
    void EndAlarm(Entry& entry, const ClientAlarmEventInfo& info);
    void StartPulseAlarmByGuid(Entry& entry, const ClientAlarmEventInfo& info);
    /// Opens no window: the alarm lasts until it is cleared.
    void StartPulseAlarmById(Entry& entry, const ClientAlarmEventInfo& info);

    CHotspotAlarmTable m_table;
};

} // namespace Cartolane
