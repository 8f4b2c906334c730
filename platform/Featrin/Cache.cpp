/*
 * Implements the cached `Get...` and `Save...` operations of several ability types over one map
 * for the whole process. Each operation only builds a key and passes it to Load or Save, which do
 * the locking. Nothing here asks a device: after a miss, the caller has to query it and save the
 * answer. Entries do not expire; they stay until they are overwritten or the whole cache is
 * cleared.
 */
#include "Featrin/Cache.h"

#include "Featrin/ChannelAbilities.h"
#include "Featrin/DeviceAbilities.h"
#include "Featrin/PTZAbility.h"
#include "Sarnic/SarnicSDK.h"

#include <any>
#include <map>
#include <mutex>
#include <tuple>

namespace Featrin {

namespace {

// Each kind of entry stands for one value type, which its Get and Save must share. A new kind of
// value needs an enumerator of its own, or it would overwrite another's entries under the same
// device and channel.
enum class Entry { Support3DPTZ, Track, Preset, Patrol, Pattern, WiperStatus };
/// With the plug-in id, the device's GUID and the channel.
using Key = std::tuple<Entry, std::string, std::string, int>;

// Guards the map. It is not recursive, so no function that holds it may call another that takes
// it.
std::mutex g_mutex;
std::map<Key, std::any> g_mapEntries;

// The type comes from the caller's variable and must be exactly the one saved, since std::any_cast
// converts nothing and throws std::bad_any_cast on a mismatch. On a miss the value is left as it
// was.
template <class T>
bool Load(T& value, const Key& key)
{
    const std::lock_guard lock(g_mutex);
    const auto it = g_mapEntries.find(key);
    if (it == g_mapEntries.end())
        return false;
    // Copied while the lock is held, so the caller keeps no reference into a map that another
    // thread may change.
    value = std::any_cast<T>(it->second);
    return true;
}

// The caller's value is copied into the std::any before the lock is taken. An entry with the same
// key is replaced, so of two threads that miss and both save, the later one wins.
void Save(std::any value, const Key& key)
{
    const std::lock_guard lock(g_mutex);
    g_mapEntries[key] = std::move(value);
}

} // namespace

// Drops the entries of all devices at once. A Save that follows fills the cache again, whatever
// the age of its value.
void ClearCapabilityCache()
{
    const std::lock_guard lock(g_mutex);
    g_mapEntries.clear();
}

// The result tells whether an entry was found, and `bSupport` what it says: a device known to lack
// the ability gives true with `bSupport` false.
bool BasicCapability::GetIsSupper3DPTZAbility(bool& bSupport, const std::string& strPluginID,
                                              const std::string& strGUID)
{
    return Load(bSupport, {Entry::Support3DPTZ, strPluginID, strGUID, Sarnic::NoChannel});
}

void BasicCapability::SaveIsSupper3DPTZAbility(bool bSupport, const std::string& strPluginID,
                                               const std::string& strGUID)
{
    Save(bSupport, {Entry::Support3DPTZ, strPluginID, strGUID, Sarnic::NoChannel});
}

// Shares its kind of entry with the device-wide answer and differs from it only by the channel.
// Passing Sarnic::NoChannel here would therefore reach the device's entry.
bool DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bool& bSupport,
                                                           const std::string& strPluginID,
                                                           const std::string& strGUID, int iChannel)
{
    return Load(bSupport, {Entry::Support3DPTZ, strPluginID, strGUID, iChannel});
}

void DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(bool bSupport,
                                                            const std::string& strPluginID,
                                                            const std::string& strGUID,
                                                            int iChannel)
{
    Save(bSupport, {Entry::Support3DPTZ, strPluginID, strGUID, iChannel});
}

// Only the Track part of an EventAbility is cached, so this fills a Track and not the whole
// record.
bool EventAbility::GetTrackAbility(Track& track, const std::string& strPluginID,
                                   const std::string& strGUID, int iChannel)
{
    return Load(track, {Entry::Track, strPluginID, strGUID, iChannel});
}

void EventAbility::SaveTrackAbility(const Track& track, const std::string& strPluginID,
                                    const std::string& strGUID, int iChannel)
{
    Save(track, {Entry::Track, strPluginID, strGUID, iChannel});
}

bool PTZAbility::GetPresetAbility(Preset& preset, const std::string& strPluginID,
                                  const std::string& strGUID, int iChannel)
{
    return Load(preset, {Entry::Preset, strPluginID, strGUID, iChannel});
}

void PTZAbility::SavePresetAbility(const Preset& preset, const std::string& strPluginID,
                                   const std::string& strGUID, int iChannel)
{
    Save(preset, {Entry::Preset, strPluginID, strGUID, iChannel});
}

bool PTZAbility::GetPatrolAbility(Patrol& patrol, const std::string& strPluginID,
                                  const std::string& strGUID, int iChannel)
{
    return Load(patrol, {Entry::Patrol, strPluginID, strGUID, iChannel});
}

void PTZAbility::SavePatrolAbility(const Patrol& patrol, const std::string& strPluginID,
                                   const std::string& strGUID, int iChannel)
{
    Save(patrol, {Entry::Patrol, strPluginID, strGUID, iChannel});
}

bool PTZAbility::GetPatternAbility(Pattern& pattern, const std::string& strPluginID,
                                   const std::string& strGUID, int iChannel)
{
    return Load(pattern, {Entry::Pattern, strPluginID, strGUID, iChannel});
}

void PTZAbility::SavePatternAbility(const Pattern& pattern, const std::string& strPluginID,
                                    const std::string& strGUID, int iChannel)
{
    Save(pattern, {Entry::Pattern, strPluginID, strGUID, iChannel});
}

// The entry holds a complete OptElement, so its options come back together with the rest of it.
bool PTZAbility::GetRemoveWiperStatusAbility(OptElement<std::string>& status,
                                             const std::string& strPluginID,
                                             const std::string& strGUID, int iChannel)
{
    return Load(status, {Entry::WiperStatus, strPluginID, strGUID, iChannel});
}

void PTZAbility::SaveRemoveWiperStatusAbility(const OptElement<std::string>& status,
                                              const std::string& strPluginID,
                                              const std::string& strGUID, int iChannel)
{
    Save(status, {Entry::WiperStatus, strPluginID, strGUID, iChannel});
}

} // namespace Featrin
