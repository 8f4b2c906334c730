#include "Livora/LiveStream.h"

#include "Sonavi/CameraMedia.h"
#include "Sonavi/Decoder.h"
#include "Sonavi/MediaError.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

namespace Livora {

namespace {

using namespace std::chrono_literals;
using namespace Sonavi;
using std::chrono::milliseconds;

constexpr milliseconds FirstRetry = 1s;
constexpr milliseconds SlowestRetry = 5s;
constexpr milliseconds PollInterval = 100ms;
constexpr milliseconds SmallestClockStep = 1s;

/// Gives each picture its moment. A file keeps its own rate exactly. An endless stream runs a
/// little faster, so that a burst is smoothed out and yet no delay builds up.
class CPacer
{
public:
    Clock::time_point GetDueTime(Millis time, bool bExact)
    {
        constexpr Millis LongestStep = 2 * Second;
        constexpr int EndlessPacePercent = 90;
        constexpr milliseconds LongestCatchUp = 1s;
        const Clock::time_point now = Clock::now();
        const Millis step = time - std::exchange(m_lastTime, time);
        const milliseconds wait(step < 0 || step > LongestStep ? FrameInterval : step);
        m_due += bExact ? wait : wait * EndlessPacePercent / 100;
        if (now - m_due > (bExact ? LongestCatchUp : 0ms))
            m_due = now;
        return m_due;
    }

private:
    Clock::time_point m_due;
    Millis m_lastTime = 0;
};

class CLiveLoop
{
public:
    CLiveLoop(JobLink<ILiveSink>& link, const ICameraMedia& media, bool bSubStream, bool bCloud)
        : m_link(link), m_media(media), m_bSubStream(bSubStream), m_bCloud(bCloud)
    {}

    void Run()
    {
        while (WaitForKey()) {
            const int iError = Play();
            if (m_link.IsStopped())
                return;
            const bool bWasPlaying = std::exchange(m_size, QSize()).isValid();
            if (!IsReadable())
                continue;
            Tell(bWasPlaying ? PreviewCode::StreamLost : PreviewCode::ConnectFailed, MediaModule,
                 iError);
            m_retry = bWasPlaying ? FirstRetry : std::clamp(2 * m_retry, FirstRetry, SlowestRetry);
            WaitForRetry();
        }
    }

private:
    bool IsReadable() const { return m_media.GetKeyState() == ICameraMedia::KeyState::Readable; }
    bool MayPlay() const { return !m_link.IsStopped() && m_media.IsOnline() && IsReadable(); }

    void Tell(PreviewCode enumCode, int iErrorModule = 0, int iErrorCode = 0)
    {
        m_link.Tell([&](ILiveSink& sink) { sink.OnLiveEvent(enumCode, iErrorModule, iErrorCode); });
    }

    /// Only a missing key of a cloud camera is asked for. A stored key that does not fit is the
    /// camera's settings' affair: the window asks the device about it and says so.
    bool WaitForKey()
    {
        using namespace Fundix::Error;
        if (!IsReadable()) {
            const bool bAsk = m_bCloud && m_media.GetKeyState() == ICameraMedia::KeyState::Missing;
            Tell(bAsk ? PreviewCode::StreamLost : PreviewCode::StreamEncrypted,
                 bAsk ? Module::Cloud : 0, bAsk ? CloudCode::StreamKeyNeeded : 0);
        }
        while (!IsReadable() && m_link.Sleep(PollInterval)) {
        }
        return !m_link.IsStopped();
    }

    /// A camera that comes back on line is tried at once.
    void WaitForRetry()
    {
        const bool bWasOnline = m_media.IsOnline();
        const Clock::time_point until = Clock::now() + m_retry;
        while (Clock::now() < until && (bWasOnline || !m_media.IsOnline())
               && m_link.Sleep(PollInterval)) {
        }
    }

    /// Answers why it ended.
    int Play()
    {
        if (!m_media.IsOnline())
            return MediaCode::Unreachable;
        const std::string strAddress = m_media.GetLiveAddress(m_bSubStream);
        if (strAddress.empty()) {
            PlayScene();
            return MediaCode::StreamEnded;
        }
        CPacer pacer;
        int iError = MediaCode::None;
        while (iError == MediaCode::None)
            iError = PlayAddress(strAddress, pacer);
        return iError;
    }

    void PlayScene()
    {
        CPacer pacer;
        for (Millis time = 0; m_link.SleepUntil(pacer.GetDueTime(time, true)) && MayPlay();
             time += FrameInterval) {
            const QImage image = m_media.DrawScene(m_media.Now(), m_bSubStream);
            Present(Frame::FromImage(image, 0));
        }
    }

    /// `None` when a file has played to its end, and is to start over.
    int PlayAddress(const std::string& strAddress, CPacer& pacer)
    {
        CDecoder decoder(strAddress, m_link, CDecoder::Purpose::Live);
        if (const int iError = decoder.Open())
            return iError;
        const bool bFinite = decoder.IsFinite();
        for (bool bAnyPicture = false;; bAnyPicture = true) {
            Frame frame;
            const int iError = decoder.Read(frame);
            if (iError == MediaCode::StreamEnded && bFinite)
                return bAnyPicture ? MediaCode::None : MediaCode::BadData;
            if (iError != MediaCode::None)
                return iError;
            if (!m_link.SleepUntil(pacer.GetDueTime(frame.time, bFinite)) || !MayPlay())
                return MediaCode::StreamEnded;
            Present(std::move(frame));
        }
    }

    void Present(Frame frame)
    {
        if (!frame)
            return;
        // A step of the system's clock must not become a hole in a recording.
        const Millis now = QDateTime::currentMSecsSinceEpoch();
        const Clock::duration elapsed = Clock::now() - std::exchange(m_lastShown, Clock::now());
        frame.bJump =
            std::chrono::abs(milliseconds(now - m_lastTime) - elapsed) > SmallestClockStep;
        frame.time = m_lastTime = now;

        m_link.Tell([&](ILiveSink& sink) { sink.OnLiveFrame(frame); });
        if (std::exchange(m_size, frame.GetSize()) != frame.GetSize())
            Tell(PreviewCode::PictureSizeKnown);
    }

    JobLink<ILiveSink>& m_link;
    const ICameraMedia& m_media;
    const bool m_bSubStream;
    const bool m_bCloud;
    /// Invalid while no pictures arrive.
    QSize m_size;
    milliseconds m_retry{0};
    Clock::time_point m_lastShown;
    Millis m_lastTime = 0;
};

} // namespace

CLiveStream::CLiveStream(ILiveSink& sink, std::shared_ptr<ICameraMedia> pMedia, bool bSubStream,
                         bool bCloud)
    : m_job(sink, [pMedia = std::move(pMedia), bSubStream, bCloud](JobLink<ILiveSink>& link) {
          CLiveLoop(link, *pMedia, bSubStream, bCloud).Run();
      })
{}

} // namespace Livora
