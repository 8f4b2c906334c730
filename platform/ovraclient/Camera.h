#pragma once

#include "ovraclient/Elements.h"

#include <memory>

namespace Sonavi {
class ICameraMedia;
}

namespace ovraclient {

/// What the client remembers of a camera's PTZ unit, so that all its panels agree.
class IPtzState
{
public:
    virtual void SetLightOn(bool bOn) = 0;
    virtual bool IsLightOn() const = 0;
    virtual void SetWiperOn(bool bOn) = 0;
    virtual bool IsWiperOn() const = 0;
    virtual void SetAutoPanOn(bool bOn) = 0;
    virtual bool IsAutoPanOn() const = 0;
    virtual void SetPatternRecording(bool bRecording) = 0;
    virtual bool IsPatternRecording() const = 0;
    virtual void SetPatternRunning(bool bRunning) = 0;
    virtual bool IsPatternRunning() const = 0;
    /// Empty for a preset that was given no name.
    virtual std::string GetPresetName(int iPreset) const = 0;
    virtual void SetPresetName(const std::string& strName, int iPreset) = 0;
    virtual void SetPatrolRunning(bool bRunning) = 0;
    virtual bool IsPatrolRunning() const = 0;

protected:
    ~IPtzState() = default;
};

class IAbstractChannel : public IElement
{
public:
    /// The panoramic view in which the channel was last played back.
    struct EagleEyePlayBackStruct
    {
        int iOn = 0;
        float fAngleX = 0;
        float fAngleY = 0;
        float fZoom = 0;
    };

    virtual int GetChannelNo() const = 0;
    virtual EagleEyePlayBackStruct GetEagleEyePlayBack() const = 0;
    virtual void SetEagleEyePlayBack(const EagleEyePlayBackStruct& struEagleEye) = 0;
};

class ICamera : public IAbstractChannel
{
public:
    virtual CameraStruct GetCameraStruct() const = 0;
    /// The number by which alarms that carry no GUIDs name the camera on its device.
    virtual ID GetObjectID() const = 0;
    /// See `CameraKind`.
    virtual int GetCameraKind() const = 0;
    /// A zero channel shows all of its device's channels in one picture.
    virtual bool IsZeroChannel() const = 0;
    /// `InvalidID` unless the stream comes through a transcoder; then there is no playback.
    virtual ID GetTranscoderID() const = 0;
    /// The first group that holds the camera; `InvalidID` and empty when there is none.
    virtual ID GetGroupID() const = 0;
    virtual std::string GetGroupName() const = 0;

    virtual bool IsSupportIPTalk() const = 0;
    virtual bool IsSupportCloudTalk() const = 0;
    /// Empty when none is stored. Never log or show it.
    virtual std::string GetStreamKey() const = 0;
    /// 0 for the device's own choice, else one more than the `Stream::StreamType` to play back.
    virtual int GetPlaybackStream() const = 0;

    virtual ID GetLinkedDoorID() const = 0;
    virtual bool SetLinkedDoorID(ID idDoor) = 0;
    virtual bool GetLinkage(AlarmInputLinkageInfo& struLinkage, int iEventType) const = 0;

    virtual IPtzState* GetPtzState() = 0;
    /// Where the engines get the live picture and the recordings; it may outlive the camera.
    virtual std::shared_ptr<Sonavi::ICameraMedia> GetMedia() const = 0;
};

/// The second face of a cloud camera, reached by `dynamic_cast`.
class ISkylumeCamera
{
public:
    virtual std::string GetStreamKey() const = 0;
    virtual bool CheckStreamKey(const std::string& strKey) const = 0;
    virtual void SetStreamKey(const std::string& strKey, bool bSave) = 0;

protected:
    virtual ~ISkylumeCamera() = default;
};

inline bool IsUsable(const IElement* pElement)
{
    return pElement && pElement->GetID() != InvalidID;
}

} // namespace ovraclient
