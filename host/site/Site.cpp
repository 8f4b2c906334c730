/*
 * Answers the client's questions from the parts that CSite holds: settings, rights, devices,
 * groups and alarms. Regions and doors are found by going through the elements of one kind in
 * m_groups. A door command passes the gate of the door's device first, and an alarm event follows
 * only when the gate let it through.
 */
#include "host/site/Site.h"

#include "host/devices/SimulatedDevice.h"
#include "host/site/Elements.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

namespace {

bool IsAt(const CElement& element, const StrGUID& strDevice, int iDeviceType, int iNumber)
{
    // All three must match, since two devices can each have a door with the same number.
    return element.GetNumber() == iNumber && element.GetView().GetDeviceGUID() == strDevice
           && element.GetView().GetDeviceType() == iDeviceType;
}

} // namespace

CSite::~CSite() = default;

IToolbarConfig* CSite::GetToolbarConfig()
{
    // A null pointer tells the client that the service is absent. The setting is read at each
    // call, so a change counts from the next one.
    return m_settings.Get().bToolbarConfig ? &m_settings : nullptr;
}

IPersonelManager* CSite::GetPersonelManager()
{
    return m_settings.Get().bPersonnel ? this : nullptr;
}

bool CSite::HasRight(Right enumRight, ID idCamera) const
{
    return m_rights.Has(enumRight, idCamera);
}

int CSite::CountDevices(int iDeviceType) const
{
    const std::vector<CDevice*> vcDevices = m_devices.GetAll();
    return static_cast<int>(
        std::count_if(vcDevices.begin(), vcDevices.end(), [&](const CDevice* pDevice) {
            return pDevice->GetDeviceStruct().nDeviceType == iDeviceType;
        }));
}

int CSite::AlarmTypeToEventType(Alarm::AlarmType enumType) const
{
    const auto it = m_mapEventTypes.find(enumType);
    return it == m_mapEventTypes.end() ? static_cast<int>(enumType) : it->second;
}

std::vector<IRegion*> CSite::FindRegions(const StrGUID& strDevice, int iDeviceType, int iRegionNo)
{
    std::vector<IRegion*> vcRegions;
    // Collects each match, whereas FindDoor stops at its first. The cast below relies on
    // MakeElement building a CRegion for this kind.
    for (CElement* pRegion : m_groups.GetElements(ElementKind::Region)) {
        if (IsAt(*pRegion, strDevice, iDeviceType, iRegionNo))
            vcRegions.push_back(static_cast<CRegion*>(pRegion));
    }
    return vcRegions;
}

IDoor* CSite::FindDoor(const StrGUID& strDevice, int iDeviceType, int iDoorNo)
{
    for (CElement* pDoor : m_groups.GetElements(ElementKind::Door)) {
        if (IsAt(*pDoor, strDevice, iDeviceType, iDoorNo))
            return static_cast<CDoor*>(pDoor);
    }
    return nullptr;
}

bool CSite::ControlDoor(ID idDoor, DoorCommand enumCommand, bool bOpen)
{
    const CDoor* pDoor = m_groups.Find<CDoor>(idDoor);
    // An unknown door and one whose device has no login are refused before the gate hears of the
    // command.
    if (!pDoor || pDoor->GetLoginID() == NoLogin)
        return false;
    const bool bAlways = enumCommand == DoorCommand::Always;
    const QJsonObject fields{
        {"door", static_cast<int>(idDoor)}, {"always", bAlways}, {"open", bOpen}};
    CCommandGate& gate = pDoor->GetDevice().GetSimulation()->Gate();
    // The action itself has nothing to do and reports no error; any other result comes from the
    // gate and ends the call without an event.
    if (gate.Command(Request::Door, fields, [] { return Sarnic::Error::None; })
        != Sarnic::Error::None)
        return false;
    // The event tells a lasting state from a single action: Always with bOpen false gives
    // AlwaysClosed, any other command with bOpen false gives Closed.
    const int iCode = bAlways ? (bOpen ? DoorEvent::AlwaysOpen : DoorEvent::AlwaysClosed)
                              : (bOpen ? DoorEvent::Opened : DoorEvent::Closed);
    m_alarms.Post(m_alarms.MakeDoorEvent(*pDoor, iCode));
    return true;
}

bool CSite::QueryCardRecords(const std::string& strDoorID,
                             std::vector<CardRecordStruct>& vcRecords) const
{
    for (const CElement* pDoor : m_groups.GetElements(ElementKind::Door)) {
        // The records of the first door with this GUID replace what the caller's list held. If
        // none matches, the list stays untouched and the answer is false.
        if (pDoor->GetView().GetGUID() == strDoorID) {
            vcRecords = static_cast<const CDoor*>(pDoor)->GetCardRecords();
            return true;
        }
    }
    return false;
}

} // namespace Host
