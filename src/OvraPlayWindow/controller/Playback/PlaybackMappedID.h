#pragma once

/// The ids under which a playback controller keeps the "enabled" and "visible" of its actions.
namespace OvraPlayWindow::PlaybackMappedID {

enum Type : int {
    ReverseEnabled = 1,
    ReverseVisible = 2,
    SequenceEnabled = 3,
    SequenceVisible = 4,
    PauseEnabled = 5,
    PauseVisible = 6,
    StopEnabled = 7,
    StopVisible = 8,
    FrameEnabled = 9,
    FrameVisible = 10,
    ReverseFrameEnabled = 11,
    ReverseFrameVisible = 12,
    FastEnabled = 15,
    FastVisible = 16,
    SlowEnabled = 17,
    SlowVisible = 18,
    SoundEnabled = 40,
    TemperatureEnabled = 41,
    TemperatureVisible = 42,
};

} // namespace OvraPlayWindow::PlaybackMappedID
