#pragma once

#include "ovraclient/Types.h"

#include <cstdint>
#include <string>
#include <vector>

// The client's flat records. Their texts are UTF-8.
namespace ovraclient {

/// How a device is reached. Holds its password: never log or show it.
struct DeviceNetStruct
{
    std::string strAddress;
    int nPort = 0;
    std::string strUserName;
    std::string strPassword;
    /// Where the device keeps its alarm pictures, if not on itself: "host:port".
    std::string strPictureServer;
};

struct DeviceStruct
{
    StrGUID strGUID;
    ID nID = InvalidID;
    std::string strName;
    int nLoginID = NoLogin;
    int nDeviceType = -1;
    DeviceNetStruct struNet;
};

struct GroupStruct
{
    ID nID = InvalidID;
    std::string strName;
};

/// The head of an element's record: the device that it belongs to.
struct ResourceStruct
{
    StrGUID strDeviceGUID;
    ID nDeviceID = InvalidID;
    int nLoginID = NoLogin;
    int nDeviceType = -1;
    /// 2: the device offers neither reverse nor synchronous playback.
    int nStreamMode = 1;
    int nDeviceClass = -1;
    DeviceNetStruct struNet;
};

struct CameraStruct : ResourceStruct
{
    ID nCameraID = InvalidID;
    std::string strName;
    int nCameraKind = CameraKind::Analog;
    int nChannelNo = -1;
    /// The stream to search by conditions and the one to search otherwise; 1 is the sub stream.
    int nConditionSearchStream = 0;
    int nSearchStream = 0;
    /// Empty when none is stored. Never log or show it.
    std::string strStreamKey;
};

struct AlarmOutputStruct : ResourceStruct
{
    ID nID = InvalidID;
    std::string strName;
    int nOutputNo = -1;
};

/// What an event of a camera, a door or an alarm input sets off.
struct AlarmInputLinkageInfo
{
    bool bMapLinkage = false;
    ID nTriggerCameraID = InvalidID;
};

struct RegionLinkageInfo
{
    bool bMapLinkage = false;
    std::vector<ID> vcCameraIDs;
};

/// A face in a picture, in fractions of the picture's size.
struct FaceRectStruct
{
    float fX = 0;
    float fY = 0;
    float fWidth = 0;
    float fHeight = 0;
};

/// What a device knows of the person in a face alarm; a text that it does not know is empty.
struct IntelAlarmInfoStruct
{
    FaceRectStruct struFaceRect;
    /// In percent.
    std::string strSimilarity;
    std::string strName;
    std::string strSex;
    std::string strProvince;
    std::string strCity;
    std::string strCertificateType;
    std::string strCertificateNumber;
    std::string strAgeGroup;
    std::string strGlasses;
};

struct PictureFileStruct
{
    std::string strPath;
    /// Seconds since 1970; -1 when the client does not know the picture.
    std::int64_t tCreateTime = -1;
};

struct CardRecordStruct
{
    /// 0 none, 1 enter, anything else exit.
    int nDirection = 0;
    int nCardType = 0;
    int nReaderType = 0;
    std::string strEventType;
    std::string strHolderName;
    std::string strCardNumber;
    /// Seconds since 1970.
    std::int64_t tEventTime = 0;
};

} // namespace ovraclient
