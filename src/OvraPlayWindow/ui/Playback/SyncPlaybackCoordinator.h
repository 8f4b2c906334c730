#pragma once

#include <ctime>

namespace OvraPlayWindow {

/// What a pane needs of a component that plays several windows in step.
class ISyncPlaybackCoordinator
{
public:
    virtual ~ISyncPlaybackCoordinator() = default;

    virtual bool IsSyncPlaybackOn() const = 0;
    virtual void StopSyncPlayback() = 0;
    virtual void SetSyncPlaybackTime(time_t tmTime) = 0;
};

} // namespace OvraPlayWindow
