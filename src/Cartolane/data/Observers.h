#pragma once

#include "Cartolane/data/Records.h"
#include "ovraclient/Types.h"

#include <string>

// The notices of the data layer. Observers are called on the notify thread, in the order of the
// changes, and return at once.
namespace Cartolane {

enum class EmapState {
    Unknown = 0,
    NameChanged = 1,
    PathChanged = 2,
    CameraAdded = 3,
    CameraDeleted = 4,
    AlarmInputAdded = 5,
    AlarmInputDeleted = 6,
    DoorAdded = 7,
    DoorDeleted = 8,
    RegionAdded = 9,
    RegionDeleted = 10,
    AlarmOutputAdded = 11,
    AlarmOutputDeleted = 12,
    HotZoneAdded = 13,
    HotZoneDeleted = 14,
};

struct EmapStateParam
{
    int emapId = NoID;
    EmapState state = EmapState::Unknown;
    /// The new name or path, as it was given.
    std::string name;
    int elementId = NoID;
    /// The map that a hot zone leads to.
    int extra = NoID;
};

class CEmapObserver : public ovraclient::IBaseObserver
{
public:
    virtual void OnEmapStateChanged(const EmapStateParam& param) = 0;

protected:
    ~CEmapObserver() = default;
};

enum class EmapMgrState {
    Unknown = 0,
    EmapAdded = 1,
    EmapDeleted = 2,
    /// A hot zone that leads to the map.
    HotZoneAdded = 3,
    HotZoneDeleted = 4,
};

struct EmapMgrStateParam
{
    int id = NoID;
    EmapMgrState state = EmapMgrState::Unknown;
};

class CEmapMgrObserver : public ovraclient::IBaseObserver
{
public:
    virtual void OnEmapMgrStateChanged(const EmapMgrStateParam& param) = 0;

protected:
    ~CEmapMgrObserver() = default;
};

enum class ElementState { Unknown = 0, NameChanged = 1 };

struct ElementStateParam
{
    int id = NoID;
    ElementState state = ElementState::Unknown;
    std::string name;
};

class CHotSpotObserver : public ovraclient::IBaseObserver
{
public:
    using HotSpotStateParam = ElementStateParam;
    virtual void OnElementStateChanged(const HotSpotStateParam& param) = 0;

protected:
    ~CHotSpotObserver() = default;
};

class CHotZoneObserver : public ovraclient::IBaseObserver
{
public:
    using HotZoneStateParam = ElementStateParam;
    virtual void OnElementStateChanged(const HotZoneStateParam& param) = 0;

protected:
    ~CHotZoneObserver() = default;
};

/// How a map tells the manager about its hot zones; called at once, under the edit lock.
class CHotZoneStateCallBack
{
public:
    enum Change : int { Added = 0, Deleted = 1 };
    virtual void OnHotZoneStateChanged(int iLinkedEmapID, Change enumChange) = 0;

protected:
    ~CHotZoneStateCallBack() = default;
};

} // namespace Cartolane
