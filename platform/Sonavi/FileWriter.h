#pragma once

#include "Sonavi/Ffmpeg.h"
#include "Sonavi/Scaler.h"

namespace Sonavi {

/// Encodes pictures into an MP4 file. It is written in fragments of a second, so that a crash or a
/// full disk leaves a file that plays.
class CFileWriter
{
public:
    ~CFileWriter();

    /// The file takes the size and the time of `first`, which is not yet written.
    bool Open(const std::string& strPath, const Frame& first);
    /// `position` counts from the file's start, and grows with each picture.
    bool Write(const Frame& frame, Millis position);
    bool Close();

private:
    bool OpenEncoder(const Frame& first);
    bool Encode(const AVFrame* pPicture);

    AVFormatContext* m_pFormat = nullptr;
    FfmpegPtr<AVCodecContext> m_pCodec;
    CScaler m_scaler;
    bool m_bOpen = false;
    Millis m_nextKey = 0;
};

} // namespace Sonavi
