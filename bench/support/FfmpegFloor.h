#pragma once

#include <QSize>

#include <cstdint>
#include <optional>
#include <string>

namespace Bench {

/// The least that FFmpeg's own libraries do, in this process, to show a file's picture in a window
/// of `size`: open the file, find its video stream, decode the picture and scale it bilinearly to
/// the pixel format of our video surface. With `seekTo` (milliseconds from the file's first
/// picture), the picture is the first at or after that moment, decoded from the key picture before
/// it. `iThreads` goes to the decoder as FFmpeg's "threads" option, 0 meaning one for each core.
/// Answers the picture's time in milliseconds, and nothing when a step failed.
std::optional<std::int64_t> DecodeFirstPicture(const std::string& strPath, const QSize& size,
                                               std::optional<std::int64_t> seekTo, int iThreads);

} // namespace Bench
