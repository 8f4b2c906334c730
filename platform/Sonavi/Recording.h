#pragma once

#include "Sonavi/Types.h"

namespace Sonavi {

/// Where a recording is kept, or by which search it was found.
namespace FileKind {
constexpr int None = 0;
constexpr int DvrContinuous = 1;
constexpr int DvrEvent = 2;
constexpr int Label = 3;
constexpr int NasContinuous = 4;
constexpr int NvrContinuous = 5;
constexpr int DvrSmart = 6;
constexpr int NvrSmart = 7;
constexpr int Skylume = 8;
} // namespace FileKind

/// Why a recording was made. Devices know many more codes.
namespace RecordType {
constexpr int Schedule = 0;
constexpr int Motion = 1;
constexpr int Alarm = 2;
constexpr int Command = 5;
constexpr int Manual = 6;
constexpr int All = 255;
} // namespace RecordType

/// An unbroken stretch of a camera's past.
struct Recording
{
    std::time_t tBegin = 0;
    std::time_t tEnd = 0;
    /// Empty when the pictures are those of the camera's scene.
    std::string strPath;
    /// The time of the file's first picture, which may lie before `tBegin`.
    std::time_t tFileBegin = 0;
    std::uint64_t uBytesPerSecond = 0;
    int iKind = FileKind::DvrContinuous;
    int iRecordType = RecordType::Schedule;
    /// The recorder of a cash machine numbers its record types in its own way.
    bool bCashDevice = false;
};

} // namespace Sonavi
