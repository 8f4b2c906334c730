#pragma once

#include "Replora/Converter.h"
#include "Replora/PlayClock.h"
#include "Replora/PlayerControl.h"
#include "Replora/RecordReader.h"
#include "Sonavi/Job.h"

namespace Replora {

/// What a playback's thread needs; it may outlive the engine.
struct PlayerSetup
{
    std::shared_ptr<Sonavi::ICameraMedia> pMedia;
    std::shared_ptr<CPlayerControl> pControl;
    std::vector<Sonavi::Recording> vcRecords;
    PlaybackParam param;
    bool bReverse = false;
    bool bCloud = false;
};

/// Hands an engine each picture at its moment. Up to normal speed none is left out, however slow
/// the machine; above it the clock is kept, with key pictures alone if need be.
class CPlayer
{
public:
    CPlayer(Sonavi::JobLink<IPlayerSink>& link, const PlayerSetup& setup);

    /// Returns at the end, after a failure or on a stop.
    void Run();

private:
    bool WaitForKey();
    std::optional<PlayerEnd> GetOrderedEnd() const;
    void TakeOrders();
    void Seek(Sonavi::Millis time);
    /// False when there is nothing of interest left.
    bool ApplySmartPlay(int& iSpeed);
    void SetSpeed(int iSpeed);
    double GetRate() const;
    std::optional<Sonavi::Millis> GetHurryTime() const;
    /// False while the step is not due.
    bool AwaitStep();
    void Present(Sonavi::Frame frame);
    void SetPosition(Sonavi::Millis position);
    void End(PlaybackCode enumCode, int iError = 0);
    void End(const PlayerEnd& end);

    Sonavi::JobLink<IPlayerSink>& m_link;
    const PlayerSetup& m_setup;
    CRecordReader m_reader;
    CConverter m_converter;
    CPlayClock m_clock;
    PlayerOrders m_orders;
    int m_iSpeed = Speed::Normal;
    /// Read, and waiting for its moment.
    std::optional<CRecordReader::Step> m_step;
    Sonavi::Millis m_position = 0;
    /// The picture after a seek is shown even when held.
    bool m_bSought = false;
    bool m_bJump = false;
    int m_iStepsLeft = 0;
    Sonavi::Clock::time_point m_lastShown;
};

} // namespace Replora
