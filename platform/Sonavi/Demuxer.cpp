#include "Sonavi/Demuxer.h"

#include "Sonavi/Frame.h"
#include "Sonavi/MediaError.h"

#include <algorithm>
#include <utility>

namespace Sonavi {

namespace {

/// A source that says nothing for so long counts as lost.
constexpr std::chrono::seconds Patience{5};
constexpr std::chrono::milliseconds SignOffPatience{300};
/// Seeking goes by decoding time, which for the first picture lies before its own.
constexpr Millis BeforeStart = -4 * Second;

} // namespace

CDemuxer::~CDemuxer()
{
    // A camera has few sessions, and keeps one that is not ended for up to a minute.
    m_bClosing = true;
    m_deadline = Clock::now() + SignOffPatience;
    avformat_close_input(&m_pFormat);
}

int CDemuxer::Open(const std::string& strAddress)
{
    InitFfmpeg();
    m_pFormat = avformat_alloc_context();
    m_pFormat->interrupt_callback = {IsInterrupted, this};
    COptions options{{"rtsp_flags", "prefer_tcp"},
                     {"allowed_media_types", "video"},
                     {"analyzeduration", "300000"}};
    Arm();
    if (const int iError =
            avformat_open_input(&m_pFormat, strAddress.c_str(), nullptr, options.Get());
        iError < 0) {
        return ToMediaCode(iError);
    }

    // Most sources name their codec at once, and analysing them would only delay the picture.
    if (!FindVideo()) {
        Arm();
        avformat_find_stream_info(m_pFormat, nullptr);
        if (!FindVideo())
            return ToMediaCode(AVERROR_INVALIDDATA);
    }
    m_iOrigin = m_pStream->start_time;
    m_bHeld = Fetch();
    return m_iError == MediaCode::StreamEnded && IsFinite() ? MediaCode::BadData : m_iError;
}

const AVPacket* CDemuxer::Read()
{
    return std::exchange(m_bHeld, false) || Fetch() ? m_pPacket.get() : nullptr;
}

void CDemuxer::SeekKey(Millis time)
{
    if (m_iOrigin == AV_NOPTS_VALUE)
        return;

    // A file without an index lands between two key pictures, so go back until one lies early
    // enough.
    for (Millis back = 0;; back = 2 * back + Second) {
        const Millis target = std::max<Millis>(time - back, BeforeStart);
        const std::int64_t iStamp =
            m_iOrigin + av_rescale_q(target, MillisTimeBase, m_pStream->time_base);
        Arm();
        if (av_seek_frame(m_pFormat, m_pStream->index, iStamp, AVSEEK_FLAG_BACKWARD) < 0
            && av_seek_frame(m_pFormat, m_pStream->index, m_iOrigin, 0) < 0) {
            return;
        }
        m_iError = MediaCode::None;
        m_readTime = 0;
        do {
            m_bHeld = Fetch();
        } while (m_bHeld && !(m_pPacket->flags & AV_PKT_FLAG_KEY));
        const bool bEarlyEnough = m_bHeld && ToMillis(m_pPacket->pts).value_or(0) <= time;
        if (bEarlyEnough || target == BeforeStart || m_stop.IsStopped())
            return;
    }
}

std::optional<Millis> CDemuxer::ToMillis(std::int64_t iStamp) const
{
    if (iStamp == AV_NOPTS_VALUE || m_iOrigin == AV_NOPTS_VALUE)
        return std::nullopt;
    return av_rescale_q(av_sat_sub64(iStamp, m_iOrigin), m_pStream->time_base, MillisTimeBase);
}

bool CDemuxer::IsFinite() const
{
    return m_pStream->duration > 0 || m_pFormat->duration > 0
           || (m_pFormat->pb && m_pFormat->pb->seekable);
}

std::optional<Millis> CDemuxer::GetDuration()
{
    if (m_pStream->duration <= 0 && m_pFormat->duration <= 0) {
        Arm();
        avformat_find_stream_info(m_pFormat, nullptr);
    }
    if (m_pStream->duration > 0)
        return av_rescale_q(m_pStream->duration, m_pStream->time_base, MillisTimeBase);
    if (m_pFormat->duration <= 0)
        return std::nullopt;

    // All containers but FLV name the time stamp at which they end, and a segment's stamps may run
    // on from the file before it.
    const Millis duration = m_pFormat->duration * Second / AV_TIME_BASE;
    const Millis fromFirstPicture = duration + ToMillis(0).value_or(0);
    const bool bNamesEnd = m_pFormat->iformat != av_find_input_format("flv");
    return bNamesEnd && fromFirstPicture > 0 ? fromFirstPicture : duration;
}

std::optional<Millis> CDemuxer::GetCreationTime() const
{
    const AVDictionaryEntry* pEntry = av_dict_get(m_pFormat->metadata, "creation_time", nullptr, 0);
    std::int64_t iMicros = 0;
    if (!pEntry || av_parse_time(&iMicros, pEntry->value, 0) < 0)
        return std::nullopt;
    return iMicros / (AV_TIME_BASE / Second);
}

int CDemuxer::IsInterrupted(void* pDemuxer)
{
    const auto& demuxer = *static_cast<const CDemuxer*>(pDemuxer);
    return (demuxer.m_stop.IsStopped() && !demuxer.m_bClosing) || Clock::now() > demuxer.m_deadline;
}

void CDemuxer::Arm()
{
    m_deadline = Clock::now() + Patience;
}

int CDemuxer::ToMediaCode(int iError) const
{
    if (Clock::now() > m_deadline)
        return MediaCode::TimedOut;
    switch (iError) {
    case AVERROR_EOF:
    case AVERROR(ECONNRESET):
        return MediaCode::StreamEnded;
    case AVERROR(ETIMEDOUT):
        return MediaCode::TimedOut;
    case AVERROR_HTTP_UNAUTHORIZED:
    case AVERROR_HTTP_FORBIDDEN:
        return MediaCode::LoginRefused;
    case AVERROR(ENOENT):
    case AVERROR_HTTP_NOT_FOUND:
        return MediaCode::FileMissing;
    case AVERROR_INVALIDDATA:
        return MediaCode::BadData;
    default:
        return MediaCode::Unreachable;
    }
}

bool CDemuxer::FindVideo()
{
    const int iStream = av_find_best_stream(m_pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    m_pStream = iStream < 0 ? nullptr : m_pFormat->streams[iStream];
    return m_pStream && m_pStream->codecpar->codec_id != AV_CODEC_ID_NONE;
}

bool CDemuxer::Fetch()
{
    Arm();
    while (m_iError == MediaCode::None) {
        av_packet_unref(m_pPacket.get());
        const int iError =
            IsInterrupted(this) ? AVERROR_EXIT : av_read_frame(m_pFormat, m_pPacket.get());
        if (iError < 0) {
            m_iError = ToMediaCode(iError);
        } else if (m_pPacket->stream_index == m_pStream->index) {
            if (m_pPacket->pts == AV_NOPTS_VALUE)
                m_pPacket->pts = m_pPacket->dts;
            if (m_iOrigin == AV_NOPTS_VALUE)
                m_iOrigin = m_pPacket->pts;
            const Millis time = ToMillis(m_pPacket->pts).value_or(m_readTime);
            m_readTime = std::max(m_readTime, time + FrameInterval);
            return true;
        }
    }
    return false;
}

} // namespace Sonavi
