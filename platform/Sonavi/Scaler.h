#pragma once

#include "Sonavi/Frame.h"

#include <QRectF>

#include <array>

struct AVBufferPool;
struct SwsContext;

namespace Sonavi {

/// Crops, scales and converts pictures in one pass. It is cheap while the sizes stay the same.
/// What cannot be converted gives a null result.
class CScaler
{
public:
    CScaler();

    /// `rcRegion` is given in fractions of the picture.
    QImage ToImage(const Frame& frame, const QSize& size, const QRectF& rcRegion = {0, 0, 1, 1});
    QImage ToImage(const Frame& frame) { return ToImage(frame, frame.GetSize()); }
    /// In the pixel format that video files have; `size` is even.
    Frame ToVideo(const Frame& frame, const QSize& size);

private:
    std::shared_ptr<AVFrame> Convert(const AVFrame& source, const QSize& size, int iFormat);

    std::unique_ptr<SwsContext, void (*)(SwsContext*)> m_pContext;
    /// Fresh memory for each picture would cost a page fault for each 4 KiB of it.
    std::unique_ptr<AVBufferPool, void (*)(AVBufferPool*)> m_pPool;
    std::array<int, 8> m_contextKey{};
};

} // namespace Sonavi
