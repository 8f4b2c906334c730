#include "Cartolane/ui/alarm/HotspotAlarmListener.h"

#include "Cartolane/ui/alarm/AlarmTypes.h"
#include "Cartolane/ui/alarm/ClientAlarmEventInfo.h"
#include "Cartolane/ui/alarm/EMapPulseAlarmTimerManager.h"
#include "Strativa/PublicClientController.h"

#include <algorithm>

namespace Cartolane {

namespace {

constexpr int MaxPulseAlarmNames = 4;

template <class T>
void AppendCapped(QList<T>& list, const T& value, int iCap)
{
    if (list.size() >= iCap)
        list.removeFirst();
    list.append(value);
}

template <class T, class Predicate>
void RemoveAll(QList<T>& list, Predicate predicate)
{
    list.erase(std::remove_if(list.begin(), list.end(), predicate), list.end());
}

void TakeAlarm(CHotspotAlarmTable::Entry& entry, const ClientAlarmEventInfo& info)
{
    AppendCapped(entry.record.listAlarmText, info.strAlarmText, MaxAlarmTexts);
    entry.record.nEventType = info.nEventType;
    entry.record.nPulse = info.nPulse;
    // The device's clock, which need not be ours, is the one that its recordings follow.
    entry.latestAlarmTime = QDateTime::fromString(info.strAlarmTime, AlarmTimeFormat);
}

void TakePulseAlarm(CHotspotAlarmTable::Entry& entry, const ClientAlarmEventInfo& info)
{
    TakeAlarm(entry, info);
    HotspotAlarmInfoStruct& record = entry.record;
    record.struIntelAlarmInfo = info.struIntelAlarmInfo;
    record.strPictureUrl = info.strPictureUrl;
    record.nCameraID = info.nCameraID;
    record.nAlarmType = info.nAlarmType;
    record.strAlarmTime = info.strAlarmTime;
    record.strAlarmName = info.strAlarmName;
}

/// What a signal carries: a slot may delete the entry.
HotspotAlarmInfoStruct CopyOf(const CHotspotAlarmTable::Entry& entry)
{
    return entry.record;
}

} // namespace

CHotspotAlarmListener::CHotspotAlarmListener()
{
    connect(Strativa::ClientController(),
            &Strativa::CPublicClientController::SignalClientAlarmEvent, this,
            &CHotspotAlarmListener::OnClientAlarmEvent);
    connect(CEMapPulseAlarmTimerManager::Instance(), &CEMapPulseAlarmTimerManager::SignalEnd, this,
            &CHotspotAlarmListener::OnEndPulseAlarm);
}

void CHotspotAlarmListener::AddCameraHotspotRecord(uint nEmapID, uint nHotspotID,
                                                   const std::string& strPluginID,
                                                   const std::string& strDeviceGUID,
                                                   const std::string& strChannelGUID, int nDeviceID,
                                                   int nObjectID)
{
    m_table.Add(strDeviceGUID.empty()
                    ? HotspotAlarmInfoStruct(nEmapID, nHotspotID, strPluginID, nDeviceID, nObjectID,
                                             {}, {}, {})
                    : HotspotAlarmInfoStruct(nEmapID, nHotspotID, strPluginID, strDeviceGUID,
                                             strChannelGUID, {}, {}, {}));
}

void CHotspotAlarmListener::AddAlarmInHotspotRecord(uint nEmapID, uint nHotspotID,
                                                    const std::string& strPluginID,
                                                    const std::string& strDeviceGUID,
                                                    const std::string& strInputGUID)
{
    m_table.Add(HotspotAlarmInfoStruct(nEmapID, nHotspotID, strPluginID, strDeviceGUID, {},
                                       strInputGUID, {}, {}));
}

void CHotspotAlarmListener::AddDoorHotspotRecord(uint nEmapID, uint nHotspotID,
                                                 const std::string& strPluginID,
                                                 const std::string& strDeviceGUID,
                                                 const std::string& strDoorGUID)
{
    m_table.Add(HotspotAlarmInfoStruct(nEmapID, nHotspotID, strPluginID, strDeviceGUID, {}, {},
                                       strDoorGUID, {}));
}

void CHotspotAlarmListener::AddRegionHotspotRecord(uint nEmapID, uint nHotspotID,
                                                   const std::string& strPluginID,
                                                   const std::string& strDeviceGUID,
                                                   const std::string& strRegionGUID)
{
    m_table.Add(HotspotAlarmInfoStruct(nEmapID, nHotspotID, strPluginID, strDeviceGUID, {}, {}, {},
                                       strRegionGUID));
}

void CHotspotAlarmListener::DeleteHotspotRecord(uint nHotspotID, std::optional<int> emapID)
{
    const Entry* pEntry = m_table.Find(nHotspotID);
    if (pEntry && (!emapID || pEntry->record.nEmapID == *emapID))
        m_table.Remove(nHotspotID);
}

void CHotspotAlarmListener::DeleteHotspotRecordsIf(const CHotspotAlarmTable::Condition& condition)
{
    m_table.RemoveIf(condition);
}

void CHotspotAlarmListener::Reset()
{
    m_table = {};
    CEMapPulseAlarmTimerManager::Instance()->Reset();
}

void CHotspotAlarmListener::GetAlarmTexts(uint nHotspotID, QList<QString>* pListText) const
{
    if (const Entry* pEntry = m_table.Find(nHotspotID))
        *pListText = pEntry->record.listAlarmText;
}

const CHotspotAlarmListener::Entry* CHotspotAlarmListener::FindInAlarm(uint nHotspotID) const
{
    const Entry* pEntry = m_table.Find(nHotspotID);
    return pEntry && !pEntry->record.listAlarmText.isEmpty() ? pEntry : nullptr;
}

QDateTime CHotspotAlarmListener::GetAlarmTime(uint nHotspotID) const
{
    const Entry* pEntry = FindInAlarm(nHotspotID);
    return pEntry ? pEntry->latestAlarmTime : QDateTime();
}

std::optional<int> CHotspotAlarmListener::GetAlarmEventType(uint nHotspotID) const
{
    const Entry* pEntry = FindInAlarm(nHotspotID);
    return pEntry ? std::optional(pEntry->record.nEventType) : std::nullopt;
}

void CHotspotAlarmListener::GetAlarmPictureInfo(uint nHotspotID, int& nCameraID,
                                                std::string& strPictureUrl, int& nKind,
                                                ovraclient::FaceRectStruct& struFaceRect) const
{
    const Entry* pEntry = m_table.Find(nHotspotID);
    const bool bRunning = pEntry
                          && std::any_of(pEntry->record.listAlarmType.begin(),
                                         pEntry->record.listAlarmType.end(), IsPictureAlarmType);
    const AlarmPictureInfo picture = bRunning ? pEntry->latestPicture : AlarmPictureInfo();
    nCameraID = picture.nCameraID;
    strPictureUrl = picture.strPictureUrl;
    nKind = bRunning ? FacePictures : NoPictureAlarm;
    struFaceRect = picture.struFaceRect;
}

void CHotspotAlarmListener::ClearAlarm(uint nHotspotID)
{
    if (Entry* pEntry = m_table.Find(nHotspotID))
        pEntry->record.listAlarmText.clear();
}

void CHotspotAlarmListener::BeginAlarm(Entry& entry, const ClientAlarmEventInfo& info)
{
    AppendCapped(entry.record.listAlarmType, info.nAlarmType, MaxAlarmTexts);
    TakeAlarm(entry, info);
    emit SignalBeginAlarm(CopyOf(entry));
}

void CHotspotAlarmListener::EndAlarm(Entry& entry, const ClientAlarmEventInfo& info)
{
    entry.record.listAlarmType.removeOne(info.nAlarmType);

    // Most devices stamp the end with its own time, and then only the name tells which alarm it is.
    QList<QString>& listText = entry.record.listAlarmText;
    if (!listText.removeOne(info.strAlarmText)) {
        const auto it = std::find_if(listText.begin(), listText.end(), [&](const QString& strText) {
            return AlarmNameOfText(strText) == info.strAlarmName;
        });
        if (it != listText.end())
            listText.erase(it);
    }
    emit SignalEndAlarm(CopyOf(entry));
}

void CHotspotAlarmListener::StartPulseAlarmByGuid(Entry& entry, const ClientAlarmEventInfo& info)
{
    HotspotAlarmInfoStruct& record = entry.record;
    CEMapPulseAlarmTimerManager::Instance()->StartPulseAlarm(
        {record.nEmapID, record.nHotspotID, record.strDeviceKey, {}});

    AppendCapped(record.listAlarmName, info.strAlarmName, MaxPulseAlarmNames);
    AppendCapped(record.listAlarmType, info.nAlarmType, MaxAlarmTexts);
    TakePulseAlarm(entry, info);
    if (IsPictureAlarmType(info.nAlarmType))
        entry.latestPicture = {info.nCameraID, info.strPictureUrl, info.nAlarmType,
                               info.struIntelAlarmInfo.struFaceRect};
    emit SignalPulseStartAlarm(CopyOf(entry));
}

void CHotspotAlarmListener::StartPulseAlarmById(Entry& entry, const ClientAlarmEventInfo& info)
{
    TakePulseAlarm(entry, info);
    emit SignalPulseStartAlarm(CopyOf(entry));
}

void CHotspotAlarmListener::OnEndPulseAlarm(const AlarmHotSpotInfoStruct& struPulseAlarm)
{
    Entry* pEntry = m_table.Find(struPulseAlarm.nHotspotID);
    if (!pEntry || pEntry->record.nEmapID != struPulseAlarm.nEmapID
        || pEntry->record.strDeviceKey != struPulseAlarm.strDeviceGUID)
        return;

    HotspotAlarmInfoStruct& record = pEntry->record;
    RemoveAll(record.listAlarmType, IsPulseAlarmType);
    RemoveAll(record.listAlarmText, [&](const QString& strText) {
        return record.listAlarmName.contains(AlarmNameOfText(strText));
    });
    emit SignalPulseEndAlarm(CopyOf(*pEntry));
}

} // namespace Cartolane
