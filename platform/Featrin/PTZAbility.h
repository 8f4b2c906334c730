#pragma once

#include "Featrin/OptElement.h"
#include "Featrin/Range.h"

#include <optional>

namespace Featrin {

// An optional value is one that the device may leave out. No number is negative, and none is larger
// than the commands can carry; a count may still exceed the records that a caller has.

struct Preset
{
    bool bSupport = false;
    std::optional<int> maxPresetNo;
    bool bKeepsNames = false;
    /// 0 when not given.
    int iMaxNameLength = 0;
    /// Numbers with a special function, which no patrol may use.
    std::optional<std::vector<int>> reservedPresets;
};

struct Patrol
{
    std::optional<Range> routes;
    std::optional<int> maxPoints;
    std::optional<Range> dwell;
    std::optional<int> defaultDwell;
    std::optional<Range> speed;
    std::optional<int> defaultSpeed;
};

struct Pattern
{
    static constexpr char Delete[] = "delete";
    static constexpr char DeleteAll[] = "deleteAll";

    std::optional<Range> numbers;
    OptElement<std::string> operations;
};

struct PTZAbility
{
    /// Asks the device. A failure leaves the record alone and a `Sarnic::Error` in `uError`.
    static bool GetPTZAbility(PTZAbility& ability, unsigned int& uError, int iLoginID,
                              int iChannel);

    // The cache; false when it has no such entry.
    static bool GetPresetAbility(Preset& preset, const std::string& strPluginID,
                                 const std::string& strGUID, int iChannel);
    static bool GetPatrolAbility(Patrol& patrol, const std::string& strPluginID,
                                 const std::string& strGUID, int iChannel);
    static bool GetPatternAbility(Pattern& pattern, const std::string& strPluginID,
                                  const std::string& strGUID, int iChannel);
    static bool GetRemoveWiperStatusAbility(OptElement<std::string>& status,
                                            const std::string& strPluginID,
                                            const std::string& strGUID, int iChannel);
    static void SavePresetAbility(const Preset& preset, const std::string& strPluginID,
                                  const std::string& strGUID, int iChannel);
    static void SavePatrolAbility(const Patrol& patrol, const std::string& strPluginID,
                                  const std::string& strGUID, int iChannel);
    static void SavePatternAbility(const Pattern& pattern, const std::string& strPluginID,
                                   const std::string& strGUID, int iChannel);
    static void SaveRemoveWiperStatusAbility(const OptElement<std::string>& status,
                                             const std::string& strPluginID,
                                             const std::string& strGUID, int iChannel);

    Preset struPreset;
    Patrol struPatrol;
    Pattern struPattern;
    OptElement<std::string> struWiperStatus;
};

} // namespace Featrin
