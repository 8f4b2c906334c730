#include "Sonavi/Scaler.h"

#include "Sonavi/Ffmpeg.h"

#include <QPainter>

#include <algorithm>

namespace Sonavi {

namespace {

/// For the vector code, which also writes beyond the end of a line.
constexpr int LineAlignment = 64;

/// Pictures still in use keep their memory.
void ReleasePool(AVBufferPool* pPool)
{
    av_buffer_pool_uninit(&pPool);
}

/// Qt's painting leaves the upper halves of the AVX registers in use, and until they are cleared
/// the scaler's SSE code on that thread takes nearly twice as long.
void ClearWideRegisters()
{
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

/// On even pixels, which share their colour samples, and never empty.
QRect ToPixels(const QRectF& rcRegion, const QSize& size)
{
    const auto span = [](double dFrom, double dTo, int iLength) {
        const int iFrom = std::clamp(qRound(dFrom * iLength), 0, std::max(iLength - 2, 0)) & ~1;
        return std::pair(iFrom, std::min(std::max(qRound(dTo * iLength), iFrom + 2), iLength));
    };
    const auto [iLeft, iRight] = span(rcRegion.left(), rcRegion.right(), size.width());
    const auto [iTop, iBottom] = span(rcRegion.top(), rcRegion.bottom(), size.height());
    return {iLeft, iTop, iRight - iLeft, iBottom - iTop};
}

/// The image keeps the picture alive.
QImage WrapInImage(const std::shared_ptr<AVFrame>& pPicture)
{
    using Owner = std::shared_ptr<AVFrame>;
    if (!pPicture)
        return {};
    return QImage(
        pPicture->data[0], pPicture->width, pPicture->height, pPicture->linesize[0],
        QImage::Format_RGB32, [](void* pOwner) { delete static_cast<Owner*>(pOwner); },
        new Owner(pPicture));
}

/// Several times as fast as FFmpeg, which takes RGB through YUV.
QImage ScaleRgb(const AVFrame& source, const QRect& rcSource, const QSize& size)
{
    const QImage whole(static_cast<const uchar*>(source.data[0]), source.width, source.height,
                       source.linesize[0], QImage::Format_RGB32);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(image.rect(), whole, rcSource);
    return image;
}

} // namespace

CScaler::CScaler() : m_pContext(nullptr, sws_freeContext), m_pPool(nullptr, ReleasePool)
{
    InitFfmpeg();
}

QImage CScaler::ToImage(const Frame& frame, const QSize& size, const QRectF& rcRegion)
{
    if (!frame || size.isEmpty())
        return {};
    const QRect rcSource = ToPixels(rcRegion, frame.GetSize());
    if (frame.pPicture->format == AV_PIX_FMT_RGB32 && frame.pPicture->linesize[0] > 0)
        return ScaleRgb(*frame.pPicture, rcSource, size);

    const FfmpegPtr<AVFrame> pPart(av_frame_clone(frame.pPicture.get()));
    if (!pPart)
        return {};
    pPart->crop_left = rcSource.x();
    pPart->crop_top = rcSource.y();
    pPart->crop_right = pPart->width - rcSource.x() - rcSource.width();
    pPart->crop_bottom = pPart->height - rcSource.y() - rcSource.height();
    if (av_frame_apply_cropping(pPart.get(), AV_FRAME_CROP_UNALIGNED) < 0)
        return {};
    return WrapInImage(Convert(*pPart, size, AV_PIX_FMT_RGB32));
}

Frame CScaler::ToVideo(const Frame& frame, const QSize& size)
{
    if (!frame || (frame.pPicture->format == AV_PIX_FMT_YUV420P && frame.GetSize() == size))
        return frame;
    return {Convert(*frame.pPicture, size, AV_PIX_FMT_YUV420P), frame.time, frame.bJump};
}

std::shared_ptr<AVFrame> CScaler::Convert(const AVFrame& source, const QSize& size, int iFormat)
{
    const bool bBt709 = source.colorspace == AVCOL_SPC_BT709;
    const bool bFullRange = source.color_range == AVCOL_RANGE_JPEG;
    const std::array<int, 8> key{source.width,  source.height, source.format, size.width(),
                                 size.height(), iFormat,       bBt709,        bFullRange};
    if (!m_pContext || !m_pPool || key != m_contextKey) {
        m_contextKey = key;
        m_pContext.reset(sws_getContext(source.width, source.height, AVPixelFormat(source.format),
                                        size.width(), size.height(), AVPixelFormat(iFormat),
                                        SWS_BILINEAR, nullptr, nullptr, nullptr));
        const int iBytes = av_image_get_buffer_size(AVPixelFormat(iFormat), size.width(),
                                                    size.height() + 1, LineAlignment);
        m_pPool.reset(iBytes > 0 ? av_buffer_pool_init(iBytes + LineAlignment, nullptr) : nullptr);
        if (!m_pContext || !m_pPool)
            return nullptr;
        if (iFormat == AV_PIX_FMT_RGB32) {
            constexpr int Unchanged = 1 << 16;
            const int* pMatrix = sws_getCoefficients(bBt709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
            sws_setColorspaceDetails(m_pContext.get(), pMatrix, bFullRange, pMatrix, 1, 0,
                                     Unchanged, Unchanged);
        }
    }

    FfmpegPtr<AVFrame> pTarget(av_frame_alloc());
    pTarget->format = iFormat;
    pTarget->width = size.width();
    pTarget->height = size.height();
    if (bBt709)
        pTarget->colorspace = AVCOL_SPC_BT709;
    pTarget->buf[0] = av_buffer_pool_get(m_pPool.get());
    if (!pTarget->buf[0])
        return nullptr;
    av_image_fill_arrays(pTarget->data, pTarget->linesize, pTarget->buf[0]->data,
                         AVPixelFormat(iFormat), size.width(), size.height(), LineAlignment);
    ClearWideRegisters();
    sws_scale(m_pContext.get(), source.data, source.linesize, 0, source.height, pTarget->data,
              pTarget->linesize);
    return pTarget;
}

} // namespace Sonavi
