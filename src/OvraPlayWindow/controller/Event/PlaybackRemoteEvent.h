#pragma once

#include "OvraPlayWindow/controller/Event/PlayWindowEvent.h"
#include "Replora/PlaybackObserver.h"

namespace OvraPlayWindow {

/// Not the engine's codes: from 14 on the numbers differ.
enum class PlaybackEventType : int {
    None = 0,
    Opened = 1,
    Started = 2,
    Opening = 3,
    FileSwitched = 4,
    Stopped = 5,
    Finished = 6,
    Failed = 7,
    Paused = 8,
    SyncPaused = 9,
    Resumed = 10,
    SpeedChanged = 11,
    SingleFrame = 12,
    Normal = 13,
    PositionChanged = 14,
    ClipStarted = 15,
    ClipStopped = 16,
    ClipSaved = 17,
    ClipFailed = 18,
    ClipWriteFailed = 19,
    SoundOpened = 20,
    SoundClosed = 21,
    VolumeChanged = 22,
    /// Made by the controller, not by the engine.
    SoundEnableChanged = 23,
    PictureSizeChanged = 24,
    SnapshotTaken = 25,
    Buffering = 26,
    Buffered = 27,
    StreamEncrypted = 28,
    CloudKeyNeeded = 31,
};

/// One notification of a playback, or a change that its controller made itself.
class CPlaybackRemoteEvent : public CPlayWindowEvent<CPlaybackRemoteEvent>
{
public:
    explicit CPlaybackRemoteEvent(PlaybackEventType enumType = PlaybackEventType::None);
    explicit CPlaybackRemoteEvent(const Replora::CPlaybackObserver::Param& param);

    PlaybackEventType GetEventType() const { return m_enumType; }
    bool IsReversePlayback() const { return m_param.bReverse; }
    ovraclient::CameraStruct GetCameraStruct() const { return m_param.struCamera; }

    // Of the clip or snapshot concerned.
    std::string GetVideoFilePath() const { return m_param.struFile.strFilePath; }
    std::string GetFileName() const { return m_param.struFile.strFileName; }
    std::time_t GetStartTime() const { return m_param.struFile.tStartTime; }
    std::time_t GetStopTime() const { return m_param.struFile.tStopTime; }

    /// For `SoundEnableChanged`.
    bool IsSoundEnable() const { return m_bSoundEnable; }
    void SetSoundEnable(bool bEnable) { m_bSoundEnable = bEnable; }

private:
    PlaybackEventType m_enumType;
    Replora::CPlaybackObserver::Param m_param;
    bool m_bSoundEnable = false;
};

} // namespace OvraPlayWindow

Q_DECLARE_METATYPE(OvraPlayWindow::CPlaybackRemoteEvent)
