#pragma once

#include "Featrin/OptElement.h"

// What a device says of one channel. A query that fails leaves its record alone and a
// `Sarnic::Error` in `uError`. Operations that take a plug-in id and a GUID use the cache, and
// answer false when it has no such entry.
namespace Featrin {

struct Track
{
    bool bSupport = false;
};

struct EventAbility
{
    static bool GetEventAbility(EventAbility& ability, unsigned int& uError, int iLoginID,
                                int iChannel);
    static bool GetTrackAbility(Track& track, const std::string& strPluginID,
                                const std::string& strGUID, int iChannel);
    static void SaveTrackAbility(const Track& track, const std::string& strPluginID,
                                 const std::string& strGUID, int iChannel);

    Track struTrack;
};

struct ChannelInfoAbility
{
    static bool GetChannelInfoAbility(ChannelInfoAbility& ability, unsigned int& uError,
                                      int iLoginID, int iChannel);

    bool bEagleEye = false;
};

struct DynChannelAbility
{
    static bool GetDynChannelAbility(DynChannelAbility& ability, unsigned int& uError, int iLoginID,
                                     int iChannel);
    static bool GetIsSupper3DPTZAbilityWithChannel(bool& bSupport, const std::string& strPluginID,
                                                   const std::string& strGUID, int iChannel);
    static void SaveIsSupper3DPTZAbilityWithChannel(bool bSupport, const std::string& strPluginID,
                                                    const std::string& strGUID, int iChannel);

    bool bSupport3DPTZ = false;
};

struct FishEyeAbility
{
    static bool GetFishEyeAbility(FishEyeAbility& ability, unsigned int& uError, int iLoginID,
                                  int iChannel);

    bool bFishEye = false;
};

struct ChannelInputAbility
{
    static constexpr char Pos[] = "POS";

    static bool GetChannelInputAbility(ChannelInputAbility& ability, unsigned int& uError,
                                       int iLoginID, int iChannel);

    OptElement<std::string> struInputTypes;
};

} // namespace Featrin
