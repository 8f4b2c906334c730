/*
 * Turns a QImage into an FFmpeg frame with its own buffer, so the image may go away afterwards. A
 * null image gives an empty frame, whose size is empty too.
 */
#include "Sonavi/Frame.h"

#include "Sonavi/Ffmpeg.h"

namespace Sonavi {

Frame Frame::FromImage(const QImage& image, Millis time)
{
    if (image.isNull())
        return {};
    // This layout matches AV_PIX_FMT_RGB32, so rows can be copied without conversion; only their
    // strides may differ.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    FfmpegPtr<AVFrame> pPicture(av_frame_alloc());
    pPicture->format = AV_PIX_FMT_RGB32;
    pPicture->width = pixels.width();
    pPicture->height = pixels.height();
    // A copy, as FFmpeg reads into the padding that its own buffers have.
    if (av_frame_get_buffer(pPicture.get(), 0) < 0)
        return {};
    av_image_copy_plane(pPicture->data[0], pPicture->linesize[0], pixels.constBits(),
                        pixels.bytesPerLine(), pixels.bytesPerLine(), pixels.height());
    return {std::move(pPicture), time};
}

QSize Frame::GetSize() const
{
    return pPicture ? QSize(pPicture->width, pPicture->height) : QSize();
}

} // namespace Sonavi
