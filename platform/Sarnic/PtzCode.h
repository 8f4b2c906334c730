#pragma once

/// The devices' PTZ command numbers.
namespace Sarnic::PtzCode {

// Started and stopped.
constexpr int Light = 2;
constexpr int Wiper = 3;
constexpr int ZoomIn = 11;
constexpr int ZoomOut = 12;
constexpr int FocusNear = 13;
constexpr int FocusFar = 14;
constexpr int IrisOpen = 15;
constexpr int IrisClose = 16;
constexpr int Up = 21;
constexpr int Down = 22;
constexpr int Left = 23;
constexpr int Right = 24;
constexpr int UpLeft = 25;
constexpr int UpRight = 26;
constexpr int DownLeft = 27;
constexpr int DownRight = 28;
constexpr int AutoPan = 29;
constexpr int OpenMenu = 56;

// Presets.
constexpr int StorePreset = 8;
constexpr int ClearPreset = 9;
constexpr int GotoPreset = 39;

// Patrols.
constexpr int SetPointPreset = 30;
constexpr int SetPointDwell = 31;
constexpr int SetPointSpeed = 32;
constexpr int ClearPoint = 33;
constexpr int RunPatrol = 37;
constexpr int StopPatrol = 38;
constexpr int BeginPoint = 41;
constexpr int EndPoint = 42;

// Patterns.
constexpr int StartPatternRecording = 34;
constexpr int EndPatternRecording = 35;
constexpr int RunPattern = 36;
constexpr int StopPattern = 44;
constexpr int ClearPattern = 45;
constexpr int ClearAllPatterns = 46;

constexpr bool IsDirection(int iCode)
{
    return iCode >= Up && iCode <= DownRight;
}

constexpr bool IsZoom(int iCode)
{
    return iCode == ZoomIn || iCode == ZoomOut;
}

/// Zoom, focus and iris.
constexpr bool IsLens(int iCode)
{
    return iCode >= ZoomIn && iCode <= IrisClose;
}

} // namespace Sarnic::PtzCode
