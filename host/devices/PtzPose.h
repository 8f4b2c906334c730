#pragma once

namespace Host {

/// Where a camera looks. The default is its home position.
struct PtzPose
{
    /// What the picture covers at zoom 1, in degrees.
    static constexpr double ViewWidth = 64;
    static constexpr double ViewHeight = 36;
    static constexpr double MaxTilt = 30;
    static constexpr double MaxZoom = 16;

    /// In degrees to the right, from -180 to 180; it turns endlessly.
    double dPan = 0;
    /// In degrees upwards, from `-MaxTilt` to `MaxTilt`.
    double dTilt = 0;
    /// From 1 to `MaxZoom`.
    double dZoom = 1;
};

} // namespace Host
