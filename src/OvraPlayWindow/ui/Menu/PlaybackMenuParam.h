#pragma once

#include <QDateTime>
#include <QMetaType>

namespace OvraPlayWindow {

enum class PlaybackActionType : unsigned int {
    None = 0,
    ReversePlay = 1,
    SequencePlay = 2,
    Pause = 3,
    Stop = 4,
    Fast = 5,
    Slow = 6,
    ReverseSingleFrame = 7,
    SingleFrame = 8,
    DigitalZoom = 9,
    /// The submenu of the next three, which are built only with it.
    TagControl = 10,
    QuickAddTag = 11,
    CustomAddTag = 12,
    EditTag = 13,
    ConvertPlay = 14,
    TemperatureDisplay = 15,
    PrecisePosition = 16,
    Snapshot = 17,
    /// The submenu of the next three, which are built only with it.
    OtherSnapshot = 18,
    PrintSnapshot = 19,
    EmailSnapshot = 20,
    CustomSnapshot = 21,
    Record = 22,
    Download = 23,
    Sound = 24,
    SwitchChannel = 25,
    FishEyeExpansion = 26,
    PanoramicView = 27,
    Preview = 28,
};

/// One choice from the playback menu.
struct PlaybackMenuParam
{
    /// Set in a bit rate that was typed: the other bits are then Kbps, not a code of the list.
    static constexpr int FreeBitRateFlag = 1 << 30;

    PlaybackActionType uiType = PlaybackActionType::None;
    /// For `PrecisePosition`.
    QDateTime dtPrecisePosition;
    /// The devices' codes, for `ConvertPlay`.
    int iResolution = 0;
    int iBitRate = 0;
    int iFrameRate = 0;
};

} // namespace OvraPlayWindow

Q_DECLARE_METATYPE(OvraPlayWindow::PlaybackMenuParam)
