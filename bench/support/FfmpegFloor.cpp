/*
 * Takes a file through FFmpeg's libraries up to one scaled picture, drops the pixels and answers
 * only the picture's time. The order matters: the stream is chosen, its decoder opened, the file
 * positioned if a moment is asked for, and only then are packets read and decoded. Each FFmpeg
 * object belongs to a smart pointer, so an early return frees whatever exists by then.
 */
#include "support/FfmpegFloor.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace Bench {

namespace {

constexpr AVRational Millis{1, 1000};

// One overload for each FFmpeg type lets a single deleter serve them all. Most of the free
// functions want the address of a pointer to null it; here that is just the parameter's copy.
struct Deleter
{
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
    void operator()(AVFrame* p) const { av_frame_free(&p); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};

template <class T>
using Ptr = std::unique_ptr<T, Deleter>;

/// The stream's first time stamp counts as 0.
std::int64_t ToMillis(const AVStream& stream, std::int64_t iStamp)
{
    // With a time base of 1/12800 and a start of 1024, stamp 7424 is 6400 units in, which makes
    // 500 ms. A stream without a start carries a marker value that must not enter the subtraction.
    const std::int64_t iStart = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    return av_rescale_q(iStamp - iStart, stream.time_base, Millis);
}

/// The next picture; false at the end or on an error.
bool Decode(AVFormatContext& format, const AVStream& stream, AVCodecContext& codec,
            AVFrame& picture)
{
    const Ptr<AVPacket> pPacket(av_packet_alloc());
    // The decoder is asked first and fed only while it wants more input, since one packet need not
    // yield one picture.
    while (avcodec_receive_frame(&codec, &picture) == AVERROR(EAGAIN)) {
        const int iRead = av_read_frame(&format, pPacket.get());
        if (iRead < 0) {
            // An empty packet makes the decoder hand out the pictures it still holds back. After
            // that it reports the end instead of asking for input, which ends the loop.
            if (avcodec_send_packet(&codec, nullptr) < 0)
                return false;
            continue;
        }
        if (pPacket->stream_index == stream.index && avcodec_send_packet(&codec, pPacket.get()) < 0)
            return false;
        av_packet_unref(pPacket.get());
    }
    // Receiving clears the picture before anything else, so it has data only if the last call
    // succeeded.
    return picture.data[0] != nullptr;
}

} // namespace

std::optional<std::int64_t> DecodeFirstPicture(const std::string& strPath, const QSize& size,
                                               std::optional<std::int64_t> seekTo, int iThreads)
{
    AVFormatContext* pOpened = nullptr;
    if (avformat_open_input(&pOpened, strPath.c_str(), nullptr, nullptr) < 0)
        return std::nullopt;
    const Ptr<AVFormatContext> pFormat(pOpened);
    // Most files name their codec in their head, and analysing them would cost pictures.
    int iStream = av_find_best_stream(pFormat.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (iStream < 0 || pFormat->streams[iStream]->codecpar->codec_id == AV_CODEC_ID_NONE) {
        if (avformat_find_stream_info(pFormat.get(), nullptr) < 0)
            return std::nullopt;
        // Chosen anew, because the analysis may have found streams that the head did not name.
        iStream = av_find_best_stream(pFormat.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (iStream < 0)
            return std::nullopt;
    }
    const AVStream& stream = *pFormat->streams[iStream];

    const AVCodec* pDecoder = avcodec_find_decoder(stream.codecpar->codec_id);
    const Ptr<AVCodecContext> pCodec(avcodec_alloc_context3(pDecoder));
    if (!pDecoder || !pCodec || avcodec_parameters_to_context(pCodec.get(), stream.codecpar) < 0)
        return std::nullopt;
    // Has to be set before the decoder is opened, which is when its threads are made.
    pCodec->thread_count = iThreads;
    if (avcodec_open2(pCodec.get(), pDecoder, nullptr) < 0)
        return std::nullopt;

    if (seekTo) {
        const std::int64_t iStart = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
        // The reverse of ToMillis: the start is added back. For 1500 ms with key pictures at 0 and
        // 1000, reading resumes at 1000 and the loop below drops what comes before 1500.
        const std::int64_t iStamp = iStart + av_rescale_q(*seekTo, Millis, stream.time_base);
        if (av_seek_frame(pFormat.get(), stream.index, iStamp, AVSEEK_FLAG_BACKWARD) < 0)
            return std::nullopt;
    }
    const Ptr<AVFrame> pPicture(av_frame_alloc());
    std::int64_t iTime = 0;
    // Runs once when no moment is asked for. A moment past the last picture ends in nothing, as
    // Decode fails first.
    do {
        av_frame_unref(pPicture.get());
        if (!Decode(*pFormat, stream, *pCodec, *pPicture))
            return std::nullopt;
        iTime = ToMillis(stream, pPicture->best_effort_timestamp);
    } while (seekTo && iTime < *seekTo);

    const Ptr<SwsContext> pScaler(sws_getContext(
        pPicture->width, pPicture->height, AVPixelFormat(pPicture->format), size.width(),
        size.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const Ptr<AVFrame> pScaled(av_frame_alloc());
    if (!pScaler || !pScaled)
        return std::nullopt;
    pScaled->format = AV_PIX_FMT_RGB32;
    pScaled->width = size.width();
    pScaled->height = size.height();
    // The buffer is sized from the format, width and height set above. Scaling answers the number
    // of rows written, so anything but the full height is a failure.
    if (av_frame_get_buffer(pScaled.get(), 0) < 0
        || sws_scale(pScaler.get(), pPicture->data, pPicture->linesize, 0, pPicture->height,
                     pScaled->data, pScaled->linesize)
               != size.height()) {
        return std::nullopt;
    }
    return iTime;
}

} // namespace Bench
