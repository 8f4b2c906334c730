#pragma once

#include <ctime>

/// The span within which a play window's instant playback searches, and the moment from which it
/// counts back, in seconds since 1970. Three zeros leave both to the device's clock.
class CLiveViewPlaybackPlugin
{
public:
    virtual ~CLiveViewPlaybackPlugin() = default;

    virtual std::time_t GetBeginTime() = 0;
    virtual std::time_t GetEndTime() = 0;
    virtual std::time_t GetCurrentTime() = 0;
};
