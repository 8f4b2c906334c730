#pragma once

namespace ovraclient {

/// What an operator may be allowed to do; the rights below `SendEmail` are given per camera.
enum class Right {
    LiveView = 1,
    Ptz = 2,
    Snapshot = 3,
    Record = 4,
    Playback = 7,
    Download = 8,
    Clip = 9,
    VoiceTalk = 10,
    SendEmail = 200,
    EditMap = 402,
};

enum class ShowNoPrivilegeWay { Silent = 0, Message = 1 };

} // namespace ovraclient
