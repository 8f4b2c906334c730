/*
 * Moves a camera's PTZ and tracking abilities between the capability cache, the device and the
 * records of PtzAbilities, and decides on 3D control. Cache entries are keyed by plug-in, device
 * and, for channel abilities, channel number, while the device is asked through the login. The two
 * 3D decisions share the small helpers below but weigh device and channel differently. There an
 * empty optional means that nobody answered, which is not the same as a "no".
 */
#include "OvraPlayWindow/ui/PTZ/PTZControl/PtzAbilities.h"

#include "Featrin/DeviceAbilities.h"
#include "Sarnic/Error.h"
#include "ovraclient/Camera.h"

#include <optional>

using namespace Featrin;
using ovraclient::ICamera;

namespace {

/// Calls one of the cache's per-channel operations with the camera's keys.
template <class Operation, class Value>
auto WithKeys(Operation operation, Value&& value, const ICamera& camera)
{
    // The named parameter is passed as an lvalue, so a reading operation can fill the caller's
    // record through it.
    return operation(value, camera.GetPluginID(), camera.GetDeviceGUID(), camera.GetChannelNo());
}

// The returned optional separates a missing cache entry from a cached false; callers go on to the
// device only in the first case.
std::optional<bool> CachedDevice3D(const ICamera& camera)
{
    bool bSupport = false;
    if (!BasicCapability::GetIsSupper3DPTZAbility(bSupport, camera.GetPluginID(),
                                                  camera.GetDeviceGUID()))
        return std::nullopt;
    return bSupport;
}

std::optional<bool> ReadDevice3D(const ICamera& camera)
{
    BasicCapability capability;
    unsigned int uError = 0;
    if (!BasicCapability::GetBasicCapability(capability, uError, camera.GetLoginID()))
        return std::nullopt;
    return capability.bSupport3DPTZ;
}

void SaveDevice3D(bool bSupport, const ICamera& camera)
{
    BasicCapability::SaveIsSupper3DPTZAbility(bSupport, camera.GetPluginID(),
                                              camera.GetDeviceGUID());
}

/// From the cache, else from the device.
std::optional<bool> Channel3D(const ICamera& camera)
{
    DynChannelAbility ability;
    unsigned int uError = 0;
    // The device is asked only if the cache has no entry, since || stops at the first success.
    // Either way the answer ends up in the same field. Nothing is saved here; the callers do that.
    if (WithKeys(DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel, ability.bSupport3DPTZ,
                 camera)
        || DynChannelAbility::GetDynChannelAbility(ability, uError, camera.GetLoginID(),
                                                   camera.GetChannelNo()))
        return ability.bSupport3DPTZ;
    return std::nullopt;
}

void SaveChannel3D(bool bSupport, const ICamera& camera)
{
    WithKeys(DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel, bSupport, camera);
}

} // namespace

bool PtzAbilities::LoadTrackFromCache(const ICamera& camera)
{
    // Emptied first, so that abilities of a previous camera don't survive a missing entry.
    struTrack = {};
    return WithKeys(EventAbility::GetTrackAbility, struTrack, camera);
}

bool PtzAbilities::LoadPtzFromCache(const ICamera& camera)
{
    struPtz = {};
    // The four results are collected before they are combined. Chaining the calls with && would
    // stop at the first missing entry and leave the later records unread although the cache may
    // hold them.
    const bool bPreset = WithKeys(PTZAbility::GetPresetAbility, struPtz.struPreset, camera);
    const bool bPatrol = WithKeys(PTZAbility::GetPatrolAbility, struPtz.struPatrol, camera);
    const bool bPattern = WithKeys(PTZAbility::GetPatternAbility, struPtz.struPattern, camera);
    const bool bWiper =
        WithKeys(PTZAbility::GetRemoveWiperStatusAbility, struPtz.struWiperStatus, camera);
    return bPreset && bPatrol && bPattern && bWiper;
}

void PtzAbilities::SaveTrackToCache(const ICamera& camera) const
{
    WithKeys(EventAbility::SaveTrackAbility, struTrack, camera);
}

void PtzAbilities::SavePtzToCache(const ICamera& camera) const
{
    WithKeys(PTZAbility::SavePresetAbility, struPtz.struPreset, camera);
    WithKeys(PTZAbility::SavePatrolAbility, struPtz.struPatrol, camera);
    WithKeys(PTZAbility::SavePatternAbility, struPtz.struPattern, camera);
    WithKeys(PTZAbility::SaveRemoveWiperStatusAbility, struPtz.struWiperStatus, camera);
}

// The answer goes into a fresh local record, so a failed read replaces the old tracking data too.
// The outcome is reported through uError alone.
unsigned int PtzAbilities::LoadTrackFromDevice(const ICamera& camera)
{
    EventAbility ability;
    unsigned int uError = Sarnic::Error::None;
    EventAbility::GetEventAbility(ability, uError, camera.GetLoginID(), camera.GetChannelNo());
    struTrack = ability.struTrack;
    return uError;
}

unsigned int PtzAbilities::LoadPtzFromDevice(const ICamera& camera)
{
    struPtz = {};
    unsigned int uError = Sarnic::Error::None;
    PTZAbility::GetPTZAbility(struPtz, uError, camera.GetLoginID(), camera.GetChannelNo());
    return uError;
}

// The device's word is found in the cache or read from the device, but it counts only if the
// channel gives none. With device true and channel false the result is false.
bool PtzAbility::Prefers3DControl(const ICamera& camera)
{
    std::optional<bool> device = CachedDevice3D(camera);
    if (!device)
        device = ReadDevice3D(camera);
    const bool bSupport = Channel3D(camera).value_or(device.value_or(false));
    // Both entries receive the final outcome, not what each source said. Supports3DControl looks
    // at the device's entry first and so returns this outcome from then on.
    SaveDevice3D(bSupport, camera);
    SaveChannel3D(bSupport, camera);
    return bSupport;
}

// Asks in order of cost and stops as soon as the answer is settled: the device's cache entry, then
// the device, then the channel.
bool PtzAbility::Supports3DControl(const ICamera& camera)
{
    if (const std::optional<bool> cached = CachedDevice3D(camera))
        return *cached;
    if (const std::optional<bool> device = ReadDevice3D(camera)) {
        SaveDevice3D(*device, camera);
        // A "yes" from the device is enough, but after its "no" the channel is still asked: device
        // false and channel true give true.
        if (*device)
            return true;
    }
    const std::optional<bool> channel = Channel3D(camera);
    // Saved only when the channel answered, so that the false returned for silence isn't stored as
    // its word.
    if (channel)
        SaveChannel3D(*channel, camera);
    return channel.value_or(false);
}
