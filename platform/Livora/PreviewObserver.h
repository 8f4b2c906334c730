#pragma once

#include "ovraclient/Types.h"

namespace Livora {

enum class PreviewCode : int {
    Started = 0,
    Stopped = 1,
    RecordStarted = 2,
    RecordStopped = 3,
    /// The text is the path of the closed file.
    RecordFileFinished = 4,
    DiskFull = 5,
    Reconnected = 6,
    StreamLost = 7,
    /// One for each attempt that fails.
    ConnectFailed = 8,
    SoundOpened = 9,
    SoundClosed = 10,
    VolumeChanged = 11,
    PictureSizeKnown = 12,
    StreamEncrypted = 13,
    VoiceTalkStarted = 14,
    VoiceTalkException = 15,
    PtzException = 16,
    PtzControlFailed = 17,
    CloudVoiceMessage1 = 18,
    CloudVoiceMessage2 = 19,
    StreamTypeChanged = 20,
    RestartRequested = 21,
};

class CPreviewObserver : public ovraclient::IBaseObserver
{
public:
    struct Param
    {
        PreviewCode enumCode = PreviewCode::Stopped;
        ID nCameraID = ovraclient::InvalidID;
        std::string strText;
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    /// Called on the engine's thread.
    virtual void OnPreviewNotify(const Param& param) = 0;

protected:
    ~CPreviewObserver() = default;
};

} // namespace Livora
