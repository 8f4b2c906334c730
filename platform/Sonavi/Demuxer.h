#pragma once

#include "Sonavi/Ffmpeg.h"
#include "Sonavi/StopToken.h"
#include "Sonavi/Types.h"

#include <optional>

namespace Sonavi {

/// The video packets of a file or an address. Every call has a deadline and ends on a stop. Times
/// count from the first picture; ints are `MediaCode`s.
class CDemuxer
{
public:
    explicit CDemuxer(const CStopToken& stop) : m_stop(stop) {}
    ~CDemuxer();

    int Open(const std::string& strAddress);
    /// Null at the end or after a failure, which `GetError` tells apart. Valid until the next call.
    const AVPacket* Read();
    int GetError() const { return m_iError; }
    void SeekKey(Millis time);

    const AVCodecParameters& GetCodec() const { return *m_pStream->codecpar; }
    /// Empty for a time stamp that is not known.
    std::optional<Millis> ToMillis(std::int64_t iStamp) const;
    Millis GetReadTime() const { return m_readTime; }
    /// A file, or something else that has an end.
    bool IsFinite() const;
    /// May read on into the file.
    std::optional<Millis> GetDuration();
    /// Since 1970.
    std::optional<Millis> GetCreationTime() const;

private:
    static int IsInterrupted(void* pDemuxer);
    void Arm();
    int ToMediaCode(int iError) const;
    bool FindVideo();
    bool Fetch();

    const CStopToken& m_stop;
    Clock::time_point m_deadline;
    bool m_bClosing = false;
    AVFormatContext* m_pFormat = nullptr;
    AVStream* m_pStream = nullptr;
    const FfmpegPtr<AVPacket> m_pPacket{av_packet_alloc()};
    /// `m_pPacket` has been fetched but not yet handed out.
    bool m_bHeld = false;
    std::int64_t m_iOrigin = AV_NOPTS_VALUE;
    Millis m_readTime = 0;
    int m_iError = 0;
};

} // namespace Sonavi
