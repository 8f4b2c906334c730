/*
 * Carries the news of a playback from its engine to an observer. A code says what happened, and
 * the parameter block around it holds the camera, the direction, two values and an error. What a
 * notice leaves unset keeps its default: -1 for the values, 0 for the error.
 */
#pragma once

#include "Sonavi/Types.h"
#include "ovraclient/Records.h"

namespace Replora {

enum class PlaybackCode : int {
    None = 0,
    /// A start was accepted.
    Opened = 1,
    /// The first picture is there.
    Started = 2,
    Opening = 3,
    FileSwitched = 4,
    Stopped = 5,
    /// Played to the end.
    Finished = 6,
    Failed = 7,
    Paused = 8,
    SyncPaused = 9,
    Resumed = 10,
    SpeedChanged = 11,
    SingleFrame = 12,
    Normal = 13,
    Buffering = 14,
    Buffered = 15,
    SnapshotTaken = 16,
    ClipStarted = 17,
    ClipStopped = 18,
    ClipSaved = 19,
    ClipPartSaved = 20,
    ClipFailed = 21,
    ClipWriteFailed = 22,
    SoundOpened = 23,
    SoundClosed = 24,
    VolumeChanged = 25,
    PictureSizeChanged = 26,
    StreamEncrypted = 27,
    PositionChanged = 28,
    CloudKeyNeeded = 29,
};

class CPlaybackObserver : public ovraclient::IBaseObserver
{
public:
    struct Param
    {
        PlaybackCode enumCode = PlaybackCode::None;
        int iFirstValue = -1;
        ovraclient::CameraStruct struCamera;
        bool bReverse = false;
        /// Of a saved clip.
        Sonavi::VideoFileInfo struFile;
        int iSecondValue = -1;
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    /// Called on the engine's thread.
    virtual void OnPlaybackNotify(const Param& param) = 0;

protected:
    // Protected and not virtual, so an observer cannot be deleted through this interface; its
    // owner destroys it.
    ~CPlaybackObserver() = default;
};

} // namespace Replora
