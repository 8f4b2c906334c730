#pragma once

// For this library's sources only: nothing else sees FFmpeg.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/parseutils.h>
#include <libswscale/swscale.h>
}

#include <initializer_list>
#include <memory>

namespace Sonavi {

constexpr AVRational MillisTimeBase{1, 1000};

struct FfmpegDeleter
{
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
    void operator()(AVFrame* p) const { av_frame_free(&p); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

template <class T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

class COptions
{
public:
    COptions(std::initializer_list<std::pair<const char*, const char*>> options)
    {
        for (const auto& [pKey, pValue] : options)
            av_dict_set(&m_pOptions, pKey, pValue, 0);
    }
    COptions(const COptions&) = delete;
    ~COptions() { av_dict_free(&m_pOptions); }

    AVDictionary** Get() { return &m_pOptions; }

private:
    AVDictionary* m_pOptions = nullptr;
};

/// Call before any use of FFmpeg. It silences FFmpeg's log, which quotes addresses with their
/// logins.
void InitFfmpeg();

} // namespace Sonavi
