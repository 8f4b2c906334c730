#pragma once

#include "Sonavi/Frame.h"

#include <QRectF>

#include <array>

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
    std::array<int, 8> m_contextKey{};
};

} // namespace Sonavi
