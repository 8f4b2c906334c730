/*
 * Builds alarm events from elements, remembers which alarms are running and emits the events to
 * the client. MakeEvent fills an event and, for an end, copies details from the matching begin in
 * m_active. Send and Post first record the event through Track, in the caller's thread, then have
 * Emit run in this object's thread. Begins and ends are paired by type, element ids and name, so
 * an end must carry the name of the begin it closes.
 */
#include "host/site/Alarms.h"

#include "Strativa/PublicClientController.h"
#include "host/devices/SimulatedDevice.h"
#include "host/site/Camera.h"
#include "host/site/Device.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

namespace {

// Ties a kind to the event members that hold its GUID and id, so that NameSource fills the right
// pair through member pointers. A kind without a row leaves all of them untouched.
struct ElementFields
{
    ElementKind enumKind;
    StrGUID AlarmEvent::*pGUID;
    ID AlarmEvent::*pID;
};

constexpr ElementFields FieldsByKind[] = {
    {ElementKind::Camera, &AlarmEvent::strChannelGUID, &AlarmEvent::nCameraID},
    {ElementKind::AlarmInput, &AlarmEvent::strAlarmInputGUID, &AlarmEvent::nAlarmInputID},
    {ElementKind::Region, &AlarmEvent::strRegionGUID, &AlarmEvent::nRegionID},
    {ElementKind::Door, &AlarmEvent::strDoorGUID, &AlarmEvent::nDoorID},
};

/// Names the device by GUID or by id, never both: listeners drop an event for either one unknown.
void NameSource(AlarmEvent& event, const CElement& element, bool bByID)
{
    const IElement& view = element.GetView();
    event.strPluginID = view.GetPluginID();
    if (bByID || view.GetDeviceGUID().empty())
        event.nDeviceID = view.GetDeviceID();
    else
        event.strDeviceGUID = view.GetDeviceGUID();

    // Only the cameras of a device without a GUID are known by an object id.
    const auto* pCamera = dynamic_cast<const CCamera*>(&element);
    const bool bByObjectID = pCamera && view.GetDeviceGUID().empty();
    if (bByObjectID) {
        event.enumObjectType = IAlarm::WithObjectID;
        event.nObjectID = pCamera->GetObjectID();
    }
    for (const ElementFields& fields : FieldsByKind) {
        if (fields.enumKind != element.GetKind())
            continue;
        event.*fields.pID = view.GetID();
        event.*fields.pGUID = bByObjectID ? StrGUID() : view.GetGUID();
    }
}

} // namespace

AlarmEvent CAlarms::MakeEvent(const CElement& element, const AlarmTypeInfo& type,
                              AlarmPhase enumPhase, bool bByID,
                              const std::optional<QString>& name) const
{
    AlarmEvent event;
    event.enumAlarmType = static_cast<Alarm::AlarmType>(type.iCode);
    event.strAlarmName = type.pText;
    event.bPulse = enumPhase == AlarmPhase::Pulse;
    // A pulse counts as a start too; only an end clears this flag.
    event.bStart = enumPhase != AlarmPhase::End;
    // The device stamps it, by its own clock, which its recordings follow too.
    event.tAlarmTime = event.tPulseTime =
        element.GetDevice().GetSimulation()->GetClock()->GetDateTime().toSecsSinceEpoch();
    event.strPictureUrl = "##";
    NameSource(event, element, bByID);

    AlarmInputLinkageInfo struLinkage;
    element.GetLinkages().Get(struLinkage, type.iCode);
    event.nLinkCameraID = struLinkage.nTriggerCameraID;

    if (enumPhase == AlarmPhase::End) {
        m_active.With([&](const Active& mapActive) {
            // Suppose "Gate A" began at 100 and "Gate B" at 200, with the same type and element.
            // An end without a name takes 100 and "Gate A"; one named "Gate B" takes 200. The
            // pulse time stays at the present either way.
            const auto itBegin = FindBegin(mapActive, event, name);
            if (itBegin != mapActive.end()) {
                event.tAlarmTime = itBegin->second.tAlarmTime;
                event.strAlarmName = itBegin->second.strAlarmName;
            }
        });
        // A given name holds even when no begin was found. With neither, the type's own text
        // stays.
        event.strAlarmName = name.value_or(event.strAlarmName);
    }
    return event;
}

AlarmEvent CAlarms::MakeDoorEvent(const CElement& door, int iCode) const
{
    // Being a pulse, the event is never tracked, so EndAll has nothing to end for it.
    AlarmEvent event =
        MakeEvent(door, {"", iCode, "Door event", ElementKind::Door, true}, AlarmPhase::Pulse);
    event.enumObjectType = IAlarm::DoorEvent;
    event.strDoorGUID = door.GetView().GetGUID();
    return event;
}

void CAlarms::Send(const AlarmEvent& event)
{
    // Tracking comes before the emit, so an end made right after a begin finds it even while the
    // begin still waits in the queue.
    Track(event);
    QMetaObject::invokeMethod(this, [this, event] { Emit(event); });
}

void CAlarms::Post(const AlarmEvent& event)
{
    Track(event);
    // The forced queue makes Emit run from the event loop, after a caller in this object's own
    // thread has returned.
    QMetaObject::invokeMethod(
        this, [this, event] { Emit(event); }, Qt::QueuedConnection);
}

void CAlarms::EndAll()
{
    for (auto& [key, event] : m_active.Get()) {
        // The event keeps its key and name, which is what lets Track, called by Send, find a begin
        // to erase.
        event.bStart = false;
        Send(event);
    }
}

CAlarms::Key CAlarms::KeyOf(const AlarmEvent& event)
{
    return {event.enumAlarmType, event.nCameraID, event.nAlarmInputID, event.nRegionID,
            event.nDoorID};
}

CAlarms::Active::const_iterator CAlarms::FindBegin(const Active& mapActive, const AlarmEvent& event,
                                                   const std::optional<QString>& name)
{
    // A multimap keeps equal keys in the order of insertion, so the first match is the oldest
    // begin.
    const auto [itOldest, itEnd] = mapActive.equal_range(KeyOf(event));
    const auto itBegin = std::find_if(itOldest, itEnd, [&](const auto& begin) {
        return !name || begin.second.strAlarmName == *name;
    });
    // On a miss itEnd may be the first entry of the next key, so it is turned into the map's end,
    // which the callers test for.
    return itBegin == itEnd ? mapActive.end() : itBegin;
}

void CAlarms::Track(const AlarmEvent& event)
{
    if (event.bPulse)
        return;
    m_active.With([&](auto& mapActive) {
        if (event.bStart) {
            mapActive.emplace(KeyOf(event), event);
            return;
        }
        // Listeners end the alarm of that name, and none when no alarm bears it.
        const auto itBegin = FindBegin(mapActive, event, event.strAlarmName);
        if (itBegin != mapActive.end())
            mapActive.erase(itBegin);
    });
}

void CAlarms::Emit(const AlarmEvent& event)
{
    // The pool lives on the stack: the pointer that listeners get is valid only until Emit
    // returns.
    Strativa::CClientAlarmEventPool pool(event);
    emit Strativa::ClientController()->SignalClientAlarmEvent(&pool);
    emit SignalEventSent(event);
}

} // namespace Host
