#pragma once

#include "ovraclient/Records.h"
#include "ovraclient/Rights.h"

#include <vector>

namespace ovraclient {

class ICamera;
class IDeviceManager;
class IDoor;
class IGroupManager;
class IRegion;
class ISystemConfig;
class IToolbarConfig;

class IPersonelManager
{
public:
    virtual bool QueryCardRecords(const std::string& strDoorID,
                                  std::vector<CardRecordStruct>& vcRecords) const = 0;

protected:
    ~IPersonelManager() = default;
};

enum class DoorCommand { Once = 1, Always = 2 };

/// The surveillance system behind the client's libraries: what a host program gives them to stand
/// on. A plug-in reaches it only through `CPublicClientController`.
///
/// Every element that it has ever held lives as long as the client, so the pointers that the
/// controller hands out need not be handed back.
class IClient
{
public:
    virtual IGroupManager* GetGroupManager() = 0;
    virtual IDeviceManager* GetDeviceManager() = 0;
    virtual ISystemConfig* GetSystemConfig() = 0;
    /// Null when the client has none.
    virtual IToolbarConfig* GetToolbarConfig() = 0;
    /// Null when the client has none.
    virtual IPersonelManager* GetPersonelManager() = 0;

    /// `idCamera` is `InvalidID` for a right that concerns no camera.
    virtual bool HasRight(Right enumRight, ID idCamera) const = 0;
    virtual int CountDevices(int iDeviceType) const = 0;
    virtual int AlarmTypeToEventType(Alarm::AlarmType enumType) const = 0;

    virtual std::vector<IRegion*> FindRegions(const StrGUID& strDevice, int iDeviceType,
                                              int iRegionNo) = 0;
    virtual IDoor* FindDoor(const StrGUID& strDevice, int iDeviceType, int iDoorNo) = 0;
    /// A door that obeys answers with a door event.
    virtual bool ControlDoor(ID idDoor, DoorCommand enumCommand, bool bOpen) = 0;

protected:
    ~IClient() = default;
};

} // namespace ovraclient
