#pragma once

#include "ovraclient/Records.h"

#include <vector>

namespace ovraclient {

class IAlarmInput;
class IAlarmOutput;
class ICamera;
class IDoor;
class IRegion;

enum class ElementKind { Camera, AlarmInput, Region, Door, AlarmOutput };

struct GroupEvent
{
    enum Kind : int {
        CameraAdded = 1,
        CameraDeleted = 2,
        CameraRenamed = 3,
        AlarmInputAdded = 4,
        AlarmInputDeleted = 5,
        AlarmInputRenamed = 6,
        RegionAdded = 10,
        RegionDeleted = 11,
        RegionRenamed = 12,
        DoorAdded = 13,
        DoorDeleted = 14,
        DoorRenamed = 15,
        AlarmOutputAdded = 19,
        AlarmOutputDeleted = 20,
        AlarmOutputRenamed = 21,
    };

    Kind enumKind = CameraAdded;
    ID nElementID = InvalidID;
};

class IGroupObserver : public IBaseObserver
{
public:
    /// Called on the thread that changed the group, with no lock of the client held.
    virtual void HandleGroupEvent(const GroupEvent& event) = 0;

protected:
    ~IGroupObserver() = default;
};

class IGroup
{
public:
    virtual ~IGroup() = default;

    virtual ID GetID() const = 0;
    virtual std::string GetName() const = 0;
    /// In the order in which they are listed. An element may stand in several groups.
    virtual std::vector<ID> GetElementIDs(ElementKind enumKind) const = 0;

    virtual void RegisterObserver(IGroupObserver* pObserver) = 0;
    /// Waits for a call in flight on another thread.
    virtual void UnregisterObserver(IGroupObserver* pObserver) = 0;
};

struct GroupManagerEvent
{
    enum Kind : int { GroupAdded = 0, GroupDeleted = 1, GroupRenamed = 2 };

    Kind enumKind = GroupAdded;
    ID nGroupID = InvalidID;
};

class IGroupManagerObserver : public IBaseObserver
{
public:
    /// Called on the thread that made the change, with no lock of the client held. A deleted group
    /// can no longer be looked up.
    virtual void HandleGroupManagerEvent(const GroupManagerEvent& event) = 0;

protected:
    ~IGroupManagerObserver() = default;
};

/// The client's groups and their elements; safe to call from any thread and from an observer.
///
/// A look-up answers null for an unknown id. What it answers stays valid until it is handed back,
/// even when the site has deleted it meanwhile.
class IGroupManager
{
public:
    virtual std::vector<ID> GetGroupIDs() const = 0;
    /// False when there is no such group.
    virtual bool GetGroupStruct(ID idGroup, GroupStruct& struGroup) const = 0;
    virtual bool GetAlarmOutputStruct(ID idOutput, AlarmOutputStruct& struOutput) const = 0;

    virtual IGroup* GetGroup(ID idGroup) = 0;
    virtual ICamera* GetCamera(ID idCamera) = 0;
    virtual IAlarmInput* GetAlarmInput(ID idInput) = 0;
    virtual IRegion* GetRegion(ID idRegion) = 0;
    virtual IDoor* GetDoor(ID idDoor) = 0;
    virtual IAlarmOutput* GetAlarmOutput(ID idOutput) = 0;

    virtual bool ReleaseGroup(IGroup* pGroup) = 0;
    virtual bool ReleaseCamera(ICamera* pCamera) = 0;
    virtual bool ReleaseAlarmInput(IAlarmInput* pInput) = 0;
    virtual bool ReleaseRegion(IRegion* pRegion) = 0;
    virtual bool ReleaseDoor(IDoor* pDoor) = 0;
    virtual bool ReleaseAlarmOutput(IAlarmOutput* pOutput) = 0;

    virtual void RegisterObserver(IGroupManagerObserver* pObserver) = 0;
    /// Waits for a call in flight on another thread.
    virtual void UnregisterObserver(IGroupManagerObserver* pObserver) = 0;

protected:
    ~IGroupManager() = default;
};

} // namespace ovraclient
