#pragma once

#include "ovraclient/Group.h"

namespace Host {

using ovraclient::ElementKind;

struct ElementKindInfo
{
    ElementKind enumKind;
    /// The kind's word in commands.
    const char* pName;
    /// The key of its lists in the site file.
    const char* pListKey;
    ovraclient::GroupEvent::Kind enumAdded;
    ovraclient::GroupEvent::Kind enumDeleted;
    ovraclient::GroupEvent::Kind enumRenamed;
};

/// In the order of `ElementKind`.
inline constexpr ElementKindInfo ElementKinds[] = {
    {ElementKind::Camera, "camera", "cameras", ovraclient::GroupEvent::CameraAdded,
     ovraclient::GroupEvent::CameraDeleted, ovraclient::GroupEvent::CameraRenamed},
    {ElementKind::AlarmInput, "input", "inputs", ovraclient::GroupEvent::AlarmInputAdded,
     ovraclient::GroupEvent::AlarmInputDeleted, ovraclient::GroupEvent::AlarmInputRenamed},
    {ElementKind::Region, "region", "regions", ovraclient::GroupEvent::RegionAdded,
     ovraclient::GroupEvent::RegionDeleted, ovraclient::GroupEvent::RegionRenamed},
    {ElementKind::Door, "door", "doors", ovraclient::GroupEvent::DoorAdded,
     ovraclient::GroupEvent::DoorDeleted, ovraclient::GroupEvent::DoorRenamed},
    {ElementKind::AlarmOutput, "output", "outputs", ovraclient::GroupEvent::AlarmOutputAdded,
     ovraclient::GroupEvent::AlarmOutputDeleted, ovraclient::GroupEvent::AlarmOutputRenamed},
};

constexpr const ElementKindInfo& InfoOf(ElementKind enumKind)
{
    return ElementKinds[static_cast<int>(enumKind)];
}

} // namespace Host
