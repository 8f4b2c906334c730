/*
 * Turns frames into an H.264 stream inside a fragmented MP4 file. Open builds the encoder from the
 * first frame, then the stream and the file's header; Write scales each frame to that fixed size
 * and encodes it; Close drains the encoder and ends the file. All times are in milliseconds until
 * Encode converts them for the muxer. The calls have to come in that order, and Write answers
 * false unless Open succeeded.
 */
#include "Sonavi/FileWriter.h"

#include <QDateTime>

#include <utility>

namespace Sonavi {

CFileWriter::~CFileWriter()
{
    Close();
    avformat_free_context(m_pFormat);
}

bool CFileWriter::Open(const std::string& strPath, const Frame& first)
{
    // The encoder is opened before the stream is made, because the stream's parameters, with the
    // headers the encoder produces on opening, are copied from it.
    if (avformat_alloc_output_context2(&m_pFormat, nullptr, "mp4", nullptr) < 0
        || !OpenEncoder(first)) {
        return false;
    }
    AVStream* pStream = avformat_new_stream(m_pFormat, nullptr);
    if (!pStream || avcodec_parameters_from_context(pStream->codecpar, m_pCodec.get()) < 0)
        return false;
    pStream->time_base = MillisTimeBase;

    const QString strTime =
        QDateTime::fromMSecsSinceEpoch(first.time, Qt::UTC).toString(Qt::ISODate);
    av_dict_set(&m_pFormat->metadata, "creation_time", qPrintable(strTime), 0);
    // The file's index starts out empty and each key picture begins a new fragment, so the key
    // pictures that Write forces set how much a crash can lose.
    COptions options{{"movflags", "frag_keyframe+empty_moov+default_base_moof"},
                     {"flush_packets", "1"}};
    m_bOpen = avio_open(&m_pFormat->pb, ("file:" + strPath).c_str(), AVIO_FLAG_WRITE) >= 0
              && avformat_write_header(m_pFormat, options.Get()) >= 0;
    return m_bOpen;
}

bool CFileWriter::Write(const Frame& frame, Millis position)
{
    if (!m_bOpen)
        return false;
    const Frame converted = m_scaler.ToVideo(frame, {m_pCodec->width, m_pCodec->height});
    // The clone shares the pixels but has its own time and type, so the caller's frame stays as it
    // was.
    const FfmpegPtr<AVFrame> pPicture(converted ? av_frame_clone(converted.pPicture.get())
                                                : nullptr);
    if (!pPicture)
        return false;
    pPicture->pts = position;
    // A type left over from decoding would be taken by the encoder as an order.
    pPicture->pict_type = AV_PICTURE_TYPE_NONE;
    // Counted from the last key picture: one at 1030 puts the next at 2030 or the first picture
    // after it.
    if (position >= m_nextKey) {
        pPicture->pict_type = AV_PICTURE_TYPE_I;
        m_nextKey = position + Second;
    }
    return Encode(pPicture.get());
}

bool CFileWriter::Close()
{
    // The destructor closes too, so the flag is cleared first and the trailer is not written
    // twice.
    bool bWritten = std::exchange(m_bOpen, false);
    if (bWritten) {
        bWritten = Encode(nullptr);
        // The trailer comes first in the condition, so that it is written even if draining the
        // encoder failed.
        bWritten = av_write_trailer(m_pFormat) >= 0 && bWritten;
    }
    return m_pFormat && avio_closep(&m_pFormat->pb) >= 0 && bWritten;
}

bool CFileWriter::OpenEncoder(const Frame& first)
{
    const AVCodec* pEncoder = avcodec_find_encoder_by_name("libx264");
    m_pCodec.reset(avcodec_alloc_context3(pEncoder));
    // YUV420P halves the colour planes both ways, so odd sides are rounded down: 641 becomes 640.
    m_pCodec->width = first.GetSize().width() & ~1;
    m_pCodec->height = first.GetSize().height() & ~1;
    m_pCodec->pix_fmt = AV_PIX_FMT_YUV420P;
    if (first.pPicture->colorspace == AVCOL_SPC_BT709)
        m_pCodec->colorspace = AVCOL_SPC_BT709;
    if (first.pPicture->format == AV_PIX_FMT_YUV420P)
        m_pCodec->color_range = first.pPicture->color_range;
    m_pCodec->time_base = MillisTimeBase;
    m_pCodec->framerate = {Second, FrameInterval};
    m_pCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    COptions options{
        {"preset", "ultrafast"}, {"tune", "zerolatency"}, {"crf", "22"}, {"threads", "2"}};
    return pEncoder && avcodec_open2(m_pCodec.get(), pEncoder, options.Get()) >= 0;
}

bool CFileWriter::Encode(const AVFrame* pPicture)
{
    if (avcodec_send_frame(m_pCodec.get(), pPicture) < 0)
        return false;
    const FfmpegPtr<AVPacket> pPacket(av_packet_alloc());
    // One picture may yield no packet or several. A null picture drains what the encoder still
    // holds.
    while (avcodec_receive_packet(m_pCodec.get(), pPacket.get()) >= 0) {
        pPacket->duration = FrameInterval;
        // The muxer may have replaced the stream's time base while writing the header.
        av_packet_rescale_ts(pPacket.get(), MillisTimeBase, m_pFormat->streams[0]->time_base);
        if (av_write_frame(m_pFormat, pPacket.get()) < 0)
            return false;
    }
    return true;
}

} // namespace Sonavi
