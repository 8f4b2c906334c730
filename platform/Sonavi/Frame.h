#pragma once

#include "Sonavi/Types.h"

#include <QImage>

#include <memory>

struct AVFrame;

namespace Sonavi {

/// The time between two pictures of a scene, and of a stream that does not say.
constexpr Millis FrameInterval = 40;

/// A picture and its time. Copies share the pixels.
struct Frame
{
    static Frame FromImage(const QImage& image, Millis time);

    explicit operator bool() const { return pPicture != nullptr; }
    QSize GetSize() const;

    std::shared_ptr<const AVFrame> pPicture;
    Millis time = 0;
    /// It does not follow on from the picture before: there was a seek or a gap.
    bool bJump = false;
};

} // namespace Sonavi
