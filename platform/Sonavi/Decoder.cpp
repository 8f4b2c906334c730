#include "Sonavi/Decoder.h"

#include "Sonavi/Demuxer.h"
#include "Sonavi/MediaError.h"

namespace Sonavi {

namespace {

/// Data that gives no picture for so long is garbage. A stream may be joined just after a key
/// picture, so this is longer than cameras leave between two.
constexpr std::chrono::seconds PicturePatience{20};
constexpr int LiveThreads = 2;
constexpr int AllCores = 0;

} // namespace

struct CDecoder::State
{
    explicit State(const CStopToken& stop) : demuxer(stop) {}

    CDemuxer demuxer;
    FfmpegPtr<AVCodecContext> pCodec;
    Millis lastTime = -FrameInterval;
};

CDecoder::CDecoder(std::string strAddress, const CStopToken& stop, Purpose enumPurpose,
                   Millis origin)
    : m_strAddress(std::move(strAddress)),
      m_enumPurpose(enumPurpose),
      m_origin(origin),
      m_pState(std::make_unique<State>(stop))
{}

CDecoder::~CDecoder() = default;

int CDecoder::Open()
{
    if (const int iError = m_pState->demuxer.Open(m_strAddress))
        return iError;

    const AVCodecParameters& parameters = m_pState->demuxer.GetCodec();
    const AVCodec* pDecoder = avcodec_find_decoder(parameters.codec_id);
    m_pState->pCodec.reset(avcodec_alloc_context3(pDecoder));
    AVCodecContext* pCodec = m_pState->pCodec.get();
    if (!pDecoder || avcodec_parameters_to_context(pCodec, &parameters) < 0)
        return MediaCode::BadData;
    pCodec->thread_count = m_enumPurpose == Purpose::Live ? LiveThreads : AllCores;
    return avcodec_open2(pCodec, pDecoder, nullptr) < 0 ? MediaCode::BadData : MediaCode::None;
}

int CDecoder::Read(Frame& frame)
{
    CDemuxer& demuxer = m_pState->demuxer;
    const Clock::time_point deadline = Clock::now() + PicturePatience;
    while (!Receive(frame)) {
        if (Clock::now() > deadline)
            return MediaCode::BadData;
        // A damaged packet costs its picture only. No packet asks for the pictures held back.
        const AVPacket* pPacket = demuxer.Read();
        if (avcodec_send_packet(m_pState->pCodec.get(), pPacket) < 0 && !pPacket)
            return demuxer.GetError();
    }
    return MediaCode::None;
}

int CDecoder::ReadKey(Frame& frame, Millis earliest)
{
    CDemuxer& demuxer = m_pState->demuxer;
    AVCodecContext* pCodec = m_pState->pCodec.get();
    while (const AVPacket* pPacket = demuxer.Read()) {
        const Millis time =
            demuxer.ToMillis(pPacket->pts).value_or(demuxer.GetReadTime() - FrameInterval);
        if (!(pPacket->flags & AV_PKT_FLAG_KEY) || m_origin + time < earliest)
            continue;
        m_pState->lastTime = time - FrameInterval;
        avcodec_flush_buffers(pCodec);
        avcodec_send_packet(pCodec, pPacket);
        avcodec_send_packet(pCodec, nullptr);
        if (Receive(frame))
            return MediaCode::None;
    }
    return demuxer.GetError();
}

void CDecoder::SeekKey(Millis time)
{
    m_pState->demuxer.SeekKey(time - m_origin);
    avcodec_flush_buffers(m_pState->pCodec.get());
}

Millis CDecoder::GetReadTime() const
{
    return m_origin + m_pState->demuxer.GetReadTime();
}

bool CDecoder::IsFinite() const
{
    return m_pState->demuxer.IsFinite();
}

bool CDecoder::Receive(Frame& frame)
{
    FfmpegPtr<AVFrame> pPicture(av_frame_alloc());
    if (avcodec_receive_frame(m_pState->pCodec.get(), pPicture.get()) < 0)
        return false;
    m_pState->lastTime = m_pState->demuxer.ToMillis(pPicture->best_effort_timestamp)
                             .value_or(m_pState->lastTime + FrameInterval);
    frame = {std::move(pPicture), m_origin + m_pState->lastTime};
    return true;
}

std::optional<FileTimes> ReadFileTimes(const std::string& strPath, const CStopToken& stop)
{
    CDemuxer demuxer(stop);
    if (demuxer.Open(strPath) != MediaCode::None)
        return std::nullopt;
    const std::optional<Millis> duration = demuxer.GetDuration();
    if (!duration)
        return std::nullopt;
    return FileTimes{*duration, demuxer.GetCreationTime()};
}

} // namespace Sonavi
