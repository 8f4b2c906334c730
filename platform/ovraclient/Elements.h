#pragma once

#include "ovraclient/Records.h"

// The things that a group holds, but for cameras (Camera.h). Their queries may be called from any
// thread, and still answer after the site has deleted the element.
namespace ovraclient {

/// An element's view of the device that it belongs to.
class IDeviceView
{
public:
    /// The client's plug-in that drives the device. With the GUID it names the device.
    virtual std::string GetPluginID() const = 0;
    virtual StrGUID GetDeviceGUID() const = 0;
    virtual ID GetDeviceID() const = 0;
    /// The device SDK's handle, or `NoLogin`.
    virtual int GetLoginID() const = 0;
    /// See `DeviceType`.
    virtual int GetDeviceType() const = 0;
    /// See `DeviceClass`.
    virtual int GetDeviceClass() const = 0;

protected:
    ~IDeviceView() = default;
};

class IElement : public IDeviceView
{
public:
    virtual ~IElement() = default;

    /// Unique among the elements of its kind.
    virtual ID GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual StrGUID GetGUID() const = 0;
};

class IAlarmInput : public IElement
{
public:
    /// A zone of an alarm host has a linkage for each event type; a plain input has one.
    static constexpr int ZoneInputType = 4;

    virtual int GetInputType() const = 0;
    virtual bool GetLinkage(AlarmInputLinkageInfo& struLinkage, int iEventType) const = 0;
};

class IRegion : public IElement
{
public:
    virtual bool GetLinkage(RegionLinkageInfo& struLinkage, int iEventType) const = 0;
};

/// Its id lies below 100000. Its card records are asked for by its GUID.
class IDoor : public IElement
{
public:
    virtual bool GetLinkage(AlarmInputLinkageInfo& struLinkage, int iEventType) const = 0;
};

class IAlarmOutputObserver : public IBaseObserver
{
public:
    enum State : int { SwitchedOn = 4, SwitchedOff = 5 };

    struct Param
    {
        ID nOutputID = InvalidID;
        State enumState = SwitchedOff;
    };

    /// Called on any thread.
    virtual void OnAlarmOutputStateNotify(const Param& param) = 0;

protected:
    ~IAlarmOutputObserver() = default;
};

class IAlarmOutput : public IElement
{
public:
    virtual bool IsOn() const = 0;
    /// Records what the device was told, and notifies the observers.
    virtual void SetOn(bool bOn) = 0;

    virtual void RegisterObserver(IAlarmOutputObserver* pObserver) = 0;
    /// Waits for a call in flight.
    virtual void UnregisterObserver(IAlarmOutputObserver* pObserver) = 0;
};

} // namespace ovraclient
