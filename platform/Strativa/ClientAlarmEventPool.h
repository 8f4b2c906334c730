#pragma once

#include "ovraclient/Records.h"

#include <QObject>

namespace Strativa {

/// Everything that a device reports of one alarm. What it does not name is empty or `InvalidID`.
struct ClientAlarmEventStruct
{
    ovraclient::Alarm::AlarmType enumAlarmType = ovraclient::Alarm::Motion;
    QString strAlarmName;
    /// A pulse has no end event.
    bool bPulse = false;
    bool bStart = true;
    /// Seconds since 1970.
    qint64 tAlarmTime = 0;
    qint64 tPulseTime = 0;

    std::string strPluginID;
    ovraclient::StrGUID strDeviceGUID;
    ID nDeviceID = ovraclient::InvalidID;
    ovraclient::IAlarm::ObjectType enumObjectType = ovraclient::IAlarm::NoObject;
    ID nObjectID = ovraclient::InvalidID;

    ovraclient::StrGUID strChannelGUID;
    ovraclient::StrGUID strAlarmInputGUID;
    ovraclient::StrGUID strRegionGUID;
    ovraclient::StrGUID strDoorGUID;
    ID nCameraID = ovraclient::InvalidID;
    ID nAlarmInputID = ovraclient::InvalidID;
    ID nRegionID = ovraclient::InvalidID;
    ID nDoorID = ovraclient::InvalidID;
    ID nLinkCameraID = ovraclient::InvalidID;

    /// An alarm panel's code, such as "1940".
    std::string strCIDCode;
    ovraclient::IntelAlarmInfoStruct struIntelAlarm;
    /// Two picture addresses joined by "##"; the second may be empty.
    std::string strPictureUrl;
};

/// The argument of `CPublicClientController::SignalClientAlarmEvent`; it lives for that emission.
class CClientAlarmEventPool : public QObject
{
    Q_OBJECT

public:
    /// In characters. Labels, menus and tool tips lay a text out whole each time they are drawn.
    static constexpr int MaxTextLength = 256;

    /// Cuts the alarm's name and the person's details to `MaxTextLength`.
    explicit CClientAlarmEventPool(ClientAlarmEventStruct struEvent);

    ovraclient::Alarm::AlarmType GetAlarmType() const { return m_event.enumAlarmType; }
    QString GetAlarmName() const { return m_event.strAlarmName; }
    bool IsAlarmPulse() const { return m_event.bPulse; }
    bool IsAlarmStart() const { return m_event.bStart; }
    qint64 GetAlarmTime() const { return m_event.tAlarmTime; }
    qint64 GetAlarmPulseTime() const { return m_event.tPulseTime; }

    const std::string& GetPluginID() const { return m_event.strPluginID; }
    const std::string& GetAbstractDeviceGUID() const { return m_event.strDeviceGUID; }
    ID GetAbstractDeviceID() const { return m_event.nDeviceID; }
    ovraclient::IAlarm::ObjectType GetObjectType() const { return m_event.enumObjectType; }
    ID GetObjectID() const { return m_event.nObjectID; }

    const std::string& GetChannelGUID() const { return m_event.strChannelGUID; }
    const std::string& GetAbstractAlarmInputGUID() const { return m_event.strAlarmInputGUID; }
    const std::string& GetAbstractRegionGUID() const { return m_event.strRegionGUID; }
    const std::string& GetAbstractDoorGUID() const { return m_event.strDoorGUID; }
    ID GetCameraID() const { return m_event.nCameraID; }
    ID GetAlarmInputID() const { return m_event.nAlarmInputID; }
    ID GetRegionID() const { return m_event.nRegionID; }
    ID GetDoorID() const { return m_event.nDoorID; }
    ID GetLinkCameraID() const { return m_event.nLinkCameraID; }

    const std::string& GetCIDCode() const { return m_event.strCIDCode; }
    ovraclient::IntelAlarmInfoStruct GetIntelAlarmData() const { return m_event.struIntelAlarm; }
    const std::string& GetIntelUrlAlarmUrl() const { return m_event.strPictureUrl; }

private:
    const ClientAlarmEventStruct m_event;
};

} // namespace Strativa
