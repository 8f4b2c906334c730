#pragma once

#include "Replora/PlaybackObserver.h"
#include "Replora/PlaybackParam.h"
#include "Sonavi/Types.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

namespace Sonavi {
struct Frame;
}

namespace Replora {

struct SmartPlay
{
    /// Oldest first; empty when smart play is off.
    std::vector<TimeSpan> vcSpans;
    SmartPlayMode enumMode = SmartPlayMode::Hurry;
    int iSpeed = Speed::Fastest;
};

/// How a playback ended, as its engine reports it.
struct PlayerEnd
{
    PlaybackCode enumCode = PlaybackCode::Stopped;
    int iErrorModule = 0;
    int iErrorCode = 0;
};

/// What the engine wants of its player.
struct PlayerOrders
{
    int iSpeed = Speed::Normal;
    /// Paused, or in single frames.
    bool bHold = false;
    /// Pictures to show although held.
    int iSteps = 0;
    std::optional<Sonavi::Millis> seek;
    SmartPlay smartPlay;
    /// The camera has ended the playback, as a failing device does: the player winds up with it.
    std::optional<PlayerEnd> end;
};

/// What an engine and the thread that plays for it share.
class CPlayerControl
{
public:
    /// Runs `access` with the orders locked.
    void WithOrders(const std::function<void(PlayerOrders&)>& access)
    {
        const std::lock_guard lock(m_mutex);
        access(m_orders);
    }

    Sonavi::Millis GetPosition() const { return m_position; }
    void SetPosition(Sonavi::Millis position) { m_position = position; }

private:
    std::mutex m_mutex;
    PlayerOrders m_orders;
    std::atomic<Sonavi::Millis> m_position = 0;
};

/// Called on the player's thread.
class IPlayerSink
{
public:
    /// In fast play not every picture is worth showing, but a clip wants them all.
    virtual void OnPlayerFrame(const Sonavi::Frame& frame, int iFile, bool bShow) = 0;
    virtual void OnPlayerEvent(PlaybackCode enumCode) = 0;
    virtual void OnPlayerEnded(PlaybackCode enumCode, int iErrorModule, int iErrorCode) = 0;

protected:
    ~IPlayerSink() = default;
};

} // namespace Replora
