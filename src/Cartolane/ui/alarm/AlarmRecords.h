#pragma once

#include "ovraclient/Records.h"

#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QString>

#include <string>

/// The alarm state of one hotspot, as every alarm signal carries it.
struct HotspotAlarmInfoStruct
{
    HotspotAlarmInfoStruct() = default;
    /// For an element whose alarms name it by GUIDs.
    HotspotAlarmInfoStruct(int nEmap, int nHotspot, std::string strPlugin, std::string strDevice,
                           std::string strChannel, std::string strAlarmInput, std::string strDoor,
                           std::string strRegion);
    /// For an element whose alarms name it by numbers.
    HotspotAlarmInfoStruct(int nEmap, int nHotspot, std::string strPlugin, int nDevice, int nObject,
                           std::string strAlarmInput, std::string strDoor, std::string strRegion);

    // The keys, fixed at registration.
    int nEmapID = -1;
    int nHotspotID = -1;
    /// The host device plug-in that owns the element.
    std::string strDeviceGUID;
    int nDeviceID = -1;
    /// The GUID of the element's device.
    std::string strDeviceKey;
    /// The element's object id on its device.
    int nSubID = -1;
    std::string strChannelGUID;
    std::string strAlarmInputGUID;
    std::string strDoorGUID;
    std::string strRegionGUID;

    // The running alarms; each list has its oldest entry first.
    /// Each is "hh:mm:ss_" and the alarm's name.
    QList<QString> listAlarmText;
    int nEventType = 0;
    /// Of the latest pulse alarms only.
    QList<QString> listAlarmName;
    QList<int> listAlarmType;

    // The latest pulse alarm.
    ovraclient::IntelAlarmInfoStruct struIntelAlarmInfo;
    /// Two addresses joined by `Cartolane::PictureUrlSeparator`; either may be empty.
    std::string strPictureUrl;
    int nCameraID = -1;
    int nAlarmType = 0;
    QPixmap pixAlarmPicture;
    /// In `Cartolane::AlarmTimeFormat`.
    QString strAlarmTime;
    /// 1 when the latest alarm that began was a pulse, else 0.
    int nPulse = 0;
    QString strAlarmName;
};

/// Where an alarm in the history came from.
struct HistoryAlarmInfoStruct
{
    /// How the history lays out the alarm's pictures.
    enum Kind : int { NoDetail = 0, FaceComparison = 1, WidePicture = 2, FaceOnly = 3 };

    ovraclient::DeviceStruct struDevice;
    std::string strEmapName;
    int nKind = NoDetail;
};

/// Names the window of a pulse alarm.
struct AlarmHotSpotInfoStruct
{
    int nEmapID = -1;
    int nHotspotID = -1;
    std::string strDeviceGUID;
    /// Carried along, but no part of the key.
    std::string strSecondText;
};

enum class DoorStatus : int { Open = 0, Closed = 1, AlwaysOpen = 2, AlwaysClosed = 3 };

Q_DECLARE_METATYPE(HotspotAlarmInfoStruct)
Q_DECLARE_METATYPE(HistoryAlarmInfoStruct)
Q_DECLARE_METATYPE(AlarmHotSpotInfoStruct)
Q_DECLARE_METATYPE(DoorStatus)

namespace Cartolane {

/// A hotspot and a hot zone show this many alarms at most.
constexpr int MaxAlarmTexts = 3;
constexpr char AlarmTimeFormat[] = "yyyy MM dd hh:mm:ss";
constexpr char PictureUrlSeparator[] = "##";

} // namespace Cartolane
