#pragma once

#include "Featrin/ChannelAbilities.h"
#include "Featrin/PTZAbility.h"

namespace ovraclient {
class ICamera;
}

/// What a camera's device says of its PTZ unit; empty while nothing was read.
struct PtzAbilities
{
    // The capability cache. A missing entry empties its record and makes the answer false.
    bool LoadTrackFromCache(const ovraclient::ICamera& camera);
    bool LoadPtzFromCache(const ovraclient::ICamera& camera);
    void SaveTrackToCache(const ovraclient::ICamera& camera) const;
    void SavePtzToCache(const ovraclient::ICamera& camera) const;

    // The device. The answer is a `Sarnic::Error`; a failure empties the records.
    unsigned int LoadTrackFromDevice(const ovraclient::ICamera& camera);
    unsigned int LoadPtzFromDevice(const ovraclient::ICamera& camera);

    Featrin::Track struTrack;
    Featrin::PTZAbility struPtz;
};

namespace PtzAbility {

/// Whether the camera takes 3D steps in place of direction and zoom commands. The channel's word
/// holds over the device's, and the outcome is cached for both.
bool Prefers3DControl(const ovraclient::ICamera& camera);

/// Whether the camera takes 3D steps at all. A cached word of the device decides alone; otherwise
/// either the device or the channel may grant it.
bool Supports3DControl(const ovraclient::ICamera& camera);

} // namespace PtzAbility
