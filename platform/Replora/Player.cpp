/*
 * Plays records and hands their pictures to a sink. Each turn of the loop takes the engine's
 * orders, settles the speed, fetches one step from the reader and keeps it until the clock finds
 * it due. Orders come in and the position goes out through the control shared with the engine. A
 * seek drops the fetched step and stops the clock, which later starts again from the picture
 * found.
 */
#include "Replora/Player.h"

#include "Sonavi/CameraMedia.h"
#include "Sonavi/MediaError.h"

#include <cmath>

namespace Replora {

using namespace std::chrono_literals;
using namespace Sonavi;
using KeyState = ICameraMedia::KeyState;
using Kind = CRecordReader::Step::Kind;

namespace {

/// From this speed on only key pictures are decoded.
constexpr int KeysOnlySpeed = 3;
/// How far behind its clock a playback may fall.
constexpr auto Slack = 400ms;
constexpr auto PollInterval = 50ms;
/// Fast play shows no more pictures a second than the eye can follow.
constexpr auto ShortestShowing = 30ms;

} // namespace

CPlayer::CPlayer(JobLink<IPlayerSink>& link, const PlayerSetup& setup)
    : m_link(link),
      m_setup(setup),
      m_reader(setup.vcRecords, *setup.pMedia, link, setup.bReverse,
               setup.param.iStreamType > ovraclient::Stream::Main),
      m_converter(setup.param)
{}

void CPlayer::Run()
{
    if (!WaitForKey())
        return End(GetOrderedEnd().value_or(PlayerEnd{}));

    while (!m_link.IsStopped()) {
        if (!m_setup.pMedia->IsOnline())
            return End(PlaybackCode::Failed, MediaCode::Unreachable);
        TakeOrders();
        if (m_orders.end)
            return End(*m_orders.end);
        int iSpeed = m_orders.iSpeed;
        if (!ApplySmartPlay(iSpeed))
            return End(PlaybackCode::Finished);
        // A held playback counts as normal speed. Pausing at 8x or more thus seeks back to the
        // position shown, and single frames go through all pictures instead of key pictures.
        SetSpeed(m_orders.bHold ? Speed::Normal : iSpeed);

        if (m_orders.bHold) {
            m_clock.Stop();
            if (!m_bSought && m_iStepsLeft == 0) {
                m_link.Sleep(PollInterval);
                continue;
            }
        }
        if (!m_step)
            m_step = m_reader.Next(GetHurryTime());
        if (!AwaitStep())
            continue;

        const CRecordReader::Step step = *std::exchange(m_step, std::nullopt);
        if (step.enumKind == Kind::End) {
            const int iError = m_reader.GetError();
            return End(iError ? PlaybackCode::Failed : PlaybackCode::Finished, iError);
        }
        if (step.enumKind == Kind::Picture) {
            Present(step.frame);
        } else {
            // A gap takes no playing time: between a record ending at 100 s and one beginning at
            // 160 s the clock moves on by 60 s, or the next picture would wait that long.
            m_clock.Shift(step.resume - step.time);
            m_bJump = m_bJump || std::abs(step.resume - step.time) > FrameInterval;
            SetPosition(step.resume);
        }
    }
}

/// Only a missing key of a cloud camera can be entered while its playback waits. A stored key that
/// does not fit is the camera's settings' affair: the controller asks the device about it, and the
/// playback ends.
bool CPlayer::WaitForKey()
{
    const KeyState enumState = m_setup.pMedia->GetKeyState();
    if (enumState == KeyState::Readable)
        return true;
    m_link.Tell([](IPlayerSink& sink) { sink.OnPlayerEvent(PlaybackCode::StreamEncrypted); });
    const bool bAsked = m_setup.bCloud && enumState == KeyState::Missing;
    while (bAsked && !GetOrderedEnd() && m_link.Sleep(PollInterval)) {
        if (m_setup.pMedia->GetKeyState() == KeyState::Readable)
            return true;
    }
    return false;
}

std::optional<PlayerEnd> CPlayer::GetOrderedEnd() const
{
    std::optional<PlayerEnd> end;
    m_setup.pControl->WithOrders([&](const PlayerOrders& orders) { end = orders.end; });
    return end;
}

void CPlayer::TakeOrders()
{
    // Steps and seek are to be carried out once, so they are cleared under the same lock; speed,
    // hold and smart play stay in force.
    m_setup.pControl->WithOrders([this](PlayerOrders& orders) {
        m_orders = orders;
        orders.iSteps = 0;
        orders.seek.reset();
    });
    m_iStepsLeft = m_orders.bHold ? m_iStepsLeft + m_orders.iSteps : 0;
    // Done outside the lock, because Seek takes it again in SetPosition and the mutex is not
    // recursive.
    if (m_orders.seek)
        Seek(*m_orders.seek);
}

void CPlayer::Seek(Millis time)
{
    m_reader.Seek(time);
    m_step.reset();
    m_clock.Stop();
    m_bSought = m_bJump = true;
    SetPosition(time);
}

bool CPlayer::ApplySmartPlay(int& iSpeed)
{
    const SmartPlay& smart = m_orders.smartPlay;
    if (smart.vcSpans.empty() || m_bSought)
        return true;
    std::optional<Millis> next;
    // The spans are oldest first: forwards the first match stays, backwards a later match replaces
    // it. From 30 s, with spans of 10-20 s and 40-50 s, that gives 40 s forwards and 20 s
    // backwards.
    for (const TimeSpan& span : smart.vcSpans) {
        const Millis begin = span.tBegin * Second, end = span.tEnd * Second;
        if (m_position >= begin && m_position <= end)
            return true;
        if (m_setup.bReverse ? end < m_position : begin > m_position && !next)
            next = m_setup.bReverse ? end : begin;
    }
    if (smart.enumMode == SmartPlayMode::Hurry)
        iSpeed = smart.iSpeed;
    else if (next)
        Seek(*next);
    return smart.enumMode == SmartPlayMode::Hurry || next;
}

void CPlayer::SetSpeed(int iSpeed)
{
    const int iBefore = std::exchange(m_iSpeed, iSpeed);
    // The next key picture may lie far ahead of the time that the operator has been shown.
    if (iBefore >= KeysOnlySpeed && iSpeed < KeysOnlySpeed && !m_bSought)
        Seek(m_position);
    else if (iSpeed != iBefore && m_clock.IsRunning())
        m_clock.Start(m_position, GetRate());
}

double CPlayer::GetRate() const
{
    return std::ldexp(m_setup.bReverse ? -1 : 1, m_iSpeed);
}

// No value means to read the very next picture. At 2x and 4x the player hurries only when at least
// 400 ms late, from 8x on whenever the clock runs; the target is where play will be one frame
// interval from now.
std::optional<Millis> CPlayer::GetHurryTime() const
{
    if (!m_clock.IsRunning() || m_iSpeed <= Speed::Normal)
        return std::nullopt;
    if (m_iSpeed < KeysOnlySpeed && m_clock.GetWait(m_position) > -Slack)
        return std::nullopt;
    return m_clock.Now() + static_cast<Millis>(FrameInterval * GetRate());
}

bool CPlayer::AwaitStep()
{
    if (m_bSought || m_orders.bHold)
        return true;
    if (!m_clock.IsRunning())
        m_clock.Start(m_position, GetRate());

    const std::chrono::microseconds wait = m_clock.GetWait(m_step->time);
    // Up to normal speed the clock yields to a slow machine: more than 400 ms late, it restarts at
    // this step, so the pictures after it are not rushed.
    if (wait < -Slack && m_iSpeed <= Speed::Normal)
        m_clock.Start(m_step->time, GetRate());
    if (wait <= 0s)
        return true;
    // During the wait the position follows the clock, but stays between the last position and the
    // step's time in either direction. Sleeping at most 50 ms at a time lets new orders in.
    const auto [earlier, later] = std::minmax(m_position, m_step->time);
    SetPosition(std::clamp(m_clock.Now(), earlier, later));
    m_link.Sleep(std::min<std::chrono::microseconds>(wait, PollInterval));
    return false;
}

void CPlayer::Present(Frame frame)
{
    SetPosition(frame.time);
    frame.bJump = std::exchange(m_bJump, false);
    frame = m_converter.Convert(frame);
    if (!frame)
        return;
    // The picture after a seek uses up no step: a seek and one step ordered together show two
    // pictures. If the converter gives no picture, neither is used up.
    if (!std::exchange(m_bSought, false) && m_iStepsLeft > 0)
        --m_iStepsLeft;

    const Clock::time_point now = Clock::now();
    const bool bShow =
        m_iSpeed <= Speed::Normal || frame.bJump || now - m_lastShown >= ShortestShowing;
    if (bShow)
        m_lastShown = now;
    m_link.Tell([&](IPlayerSink& sink) { sink.OnPlayerFrame(frame, m_reader.GetRecord(), bShow); });
}

// Test and store share one lock. While a seek is pending, a picture from the old place must not
// overwrite the shared position.
void CPlayer::SetPosition(Millis position)
{
    m_position = position;
    m_setup.pControl->WithOrders([&](const PlayerOrders& orders) {
        if (!orders.seek)
            m_setup.pControl->SetPosition(position);
    });
}

void CPlayer::End(PlaybackCode enumCode, int iError)
{
    End({enumCode, iError ? MediaModule : 0, iError});
}

void CPlayer::End(const PlayerEnd& end)
{
    m_link.Tell([&](IPlayerSink& sink) {
        sink.OnPlayerEnded(end.enumCode, end.iErrorModule, end.iErrorCode);
    });
}

} // namespace Replora
