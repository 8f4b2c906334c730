#pragma once

#include "OvraPlayWindow/controller/Playback/PlaybackAbilityStruct.h"

#include <cstdint>
#include <ctime>

namespace OvraPlayWindow {

/// All that it takes to go on with a playback in another window.
struct PlaybackStateStruct
{
    /// For the owner's own use.
    int iWindowIndex = -1;
    bool bPlaying = false;
    bool bReverse = false;
    bool bPaused = false;
    bool bFrame = false;
    bool bSyncPlayback = false;
    bool bClips = false;
    std::time_t tOSDTime = -1;
    int iSpeed = 0;
    bool bSoundOpen = false;
    std::uint16_t uVolume = 0;
    PlaybackAbilityStruct struAbility;
};

} // namespace OvraPlayWindow
