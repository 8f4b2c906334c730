#pragma once

#include "Sonavi/Recording.h"

#include <QString>

#include <vector>

namespace Sonavi {
class CStopToken;
}

/// Where a camera's records come from. Each function answers those that touch a span, oldest first.
namespace Host::Archive {

/// The day before `tNow` without a gap, in records of several types; the last hour is in one piece.
std::vector<Sonavi::Recording> FindSimulated(std::time_t tBegin, std::time_t tEnd,
                                             std::time_t tNow);

/// The video files whose names hold their start time: year to second in local time, with or without
/// separators, or seconds since 1970. A file that is followed after the folder's usual time is
/// taken to last until then; only the others are opened for their length.
std::vector<Sonavi::Recording> FindInFolder(const QString& strFolder, std::time_t tBegin,
                                            std::time_t tEnd, const Sonavi::CStopToken& stop);

} // namespace Host::Archive
