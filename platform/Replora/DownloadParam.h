/*
 * Defines what a download notifies: a code with common fields, which each kind of download extends
 * with its own; -1 stands for an index or time not set.
 */
#pragma once

#include "ovraclient/Records.h"

#include <ctime>

namespace Replora {

enum class DownloadCode : int {
    None = 0,
    Started = 1,
    Progress = 2,
    FileSaved = 3,
    Stopped = 4,
    Finished = 5,
    Failed = 6,
};

/// What both kinds of download notify.
struct DownloadParam
{
    DownloadCode enumCode = DownloadCode::None;
    ovraclient::CameraStruct struCamera;
    int iFileIndex = -1;
    std::string strFileName;
    std::time_t tBegin = -1;
    std::time_t tEnd = -1;
    int iErrorModule = 0;
    int iErrorCode = 0;
};

struct PlaybackDownloadParam : DownloadParam
{
    // Starts at -1, unlike in EventDownloadParam, so progress not filled in differs from 0.
    int iProgress = -1;
    std::string strFilePath;
    std::string strPicturePath;
};

struct EventDownloadParam : DownloadParam
{
    int iProgress = 0;
    int iFileCount = 0;
    int iEventType = 0;
};

} // namespace Replora
