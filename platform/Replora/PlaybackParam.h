#pragma once

#include "ovraclient/Camera.h"

#include <ctime>

namespace Replora {

/// Speeds are powers of two: 1/16x to 16x.
namespace Speed {
constexpr int Slowest = -4;
constexpr int Normal = 0;
constexpr int Fastest = 4;
} // namespace Speed

struct PlaybackParam
{
    /// As a start time: where the records begin, or for reverse play where they end.
    static constexpr std::time_t Beginning = -1;
    static constexpr std::time_t End = 4294967295;
    /// As a stream type: the device's own choice.
    static constexpr int AnyStream = -1;

    /// A time without a record moves on to the next one.
    std::time_t tStartTime = Beginning;
    bool bSync = false;
    /// `AnyStream` or one of `ovraclient::Stream`.
    int iStreamType = AnyStream;

    /// Transcoded play; the three values are the device's codes.
    bool bConvert = false;
    int iResolution = -1;
    int iBitRate = -1;
    int iFrameRate = -1;

    /// The camera offers the panoramic view, and the view to start with.
    bool bPanoramic = false;
    ovraclient::IAbstractChannel::EagleEyePlayBackStruct struEagleEye;
};

/// Seconds since 1970.
struct TimeSpan
{
    std::time_t tBegin = 0;
    std::time_t tEnd = 0;
};

/// What smart play does between the spans of interest.
enum class SmartPlayMode { Hurry, Skip };

} // namespace Replora
