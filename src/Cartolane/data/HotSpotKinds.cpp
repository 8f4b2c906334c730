/*
 * Holds one table entry per hotspot kind with its states, host events and functions to look up,
 * release and create. Other code reaches it through `GetKindInfo` and so needs no switch over
 * kinds.
 */
#include "Cartolane/data/HotSpotKinds.h"

#include "Cartolane/PluginContext.h"

namespace Cartolane {

namespace {

using namespace ovraclient;

enum ElementNeed : bool { MayLackElement = false, NeedsElement = true };

// The states come as added, deleted, but the host events as deleted, added. Each pair shares one
// type, so a swap compiles.
template <class Element, auto LookUp, auto Release>
constexpr HotSpotKindInfo Describe(EmapState enumAdded, EmapState enumDeleted,
                                   GroupEvent::Kind enumElementDeleted,
                                   GroupEvent::Kind enumElementAdded, ElementNeed enumNeed)
{
    return {
        enumAdded,
        enumDeleted,
        enumElementDeleted,
        enumElementAdded,
        enumNeed,
        [](IGroupManager& host, ID idElement) -> IElement* { return (host.*LookUp)(idElement); },
        [](IGroupManager& host, IElement* pElement) {
            // The downcast holds only for an element of this same kind, so look-up and release
            // must go through one entry.
            return (host.*Release)(static_cast<Element*>(pElement));
        },
        [](const HotSpotRecord& record, IElement* pElement) {
            return CRefPtr<CHotSpot>(
                new CHotSpotOf<Element>(record, static_cast<Element*>(pElement)));
        },
    };
}

// Entries are found by position and must follow the order of `HotSpotKind`; a misplaced one would
// send a kind's elements to another kind's release.
constexpr std::array<HotSpotKindInfo, HotSpotKindCount> Kinds = {
    Describe<ICamera, &IGroupManager::GetCamera, &IGroupManager::ReleaseCamera>(
        EmapState::CameraAdded, EmapState::CameraDeleted, GroupEvent::CameraDeleted,
        GroupEvent::CameraAdded, MayLackElement),
    Describe<IAlarmInput, &IGroupManager::GetAlarmInput, &IGroupManager::ReleaseAlarmInput>(
        EmapState::AlarmInputAdded, EmapState::AlarmInputDeleted, GroupEvent::AlarmInputDeleted,
        GroupEvent::AlarmInputAdded, MayLackElement),
    Describe<IRegion, &IGroupManager::GetRegion, &IGroupManager::ReleaseRegion>(
        EmapState::RegionAdded, EmapState::RegionDeleted, GroupEvent::RegionDeleted,
        GroupEvent::RegionAdded, NeedsElement),
    Describe<IDoor, &IGroupManager::GetDoor, &IGroupManager::ReleaseDoor>(
        EmapState::DoorAdded, EmapState::DoorDeleted, GroupEvent::DoorDeleted,
        GroupEvent::DoorAdded, NeedsElement),
    Describe<IAlarmOutput, &IGroupManager::GetAlarmOutput, &IGroupManager::ReleaseAlarmOutput>(
        EmapState::AlarmOutputAdded, EmapState::AlarmOutputDeleted, GroupEvent::AlarmOutputDeleted,
        GroupEvent::AlarmOutputAdded, MayLackElement),
};

} // namespace

const HotSpotKindInfo& GetKindInfo(HotSpotKind enumKind)
{
    // The index is not checked, so the kind must be a valid one.
    return Kinds[IndexOf(enumKind)];
}

HeldElement HoldElement(HotSpotKind enumKind, int iElementID)
{
    IGroupManager* pHost = CPluginContext::Instance()->GetHostClient();
    if (!pHost)
        return nullptr;
    const HotSpotKindInfo* pKind = &GetKindInfo(enumKind);
    // The deleter captures the host pointer, so the holder must not outlive the host client.
    // `pKind` points into the static table and stays valid.
    return {pKind->LookUp(*pHost, iElementID),
            [pKind, pHost](IElement* pElement) { pKind->Release(*pHost, pElement); }};
}

} // namespace Cartolane
