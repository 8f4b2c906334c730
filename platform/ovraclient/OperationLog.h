#pragma once

namespace ovraclient {

struct OperationLogStruct
{
    enum LogType : int {
        LiveViewStarted = 200,
        LiveViewStopped = 201,
        CycleStarted = 202,
        CyclePaused = 203,
        LiveSnapshot = 204,
        RecordStarted = 205,
        RecordStopped = 206,
        CycleStopped = 207,
        CycleResumed = 208,
        PtzControl = 300,
        PlaybackStarted = 802,
        PlaybackStopped = 803,
        PlaybackSnapshot = 806,
        ClipStarted = 807,
        ClipStopped = 808,
        MapAdded = 1500,
        MapModified = 1501,
        MapDeleted = 1502,
        HotspotAdded = 1503,
        HotspotModified = 1504,
        HotspotDeleted = 1505,
        HotZoneAdded = 1506,
        HotZoneModified = 1507,
        HotZoneDeleted = 1508,
    };
};

using LogType = OperationLogStruct::LogType;

} // namespace ovraclient
