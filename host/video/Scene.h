#pragma once

#include "Sonavi/Types.h"
#include "host/devices/PtzPose.h"

#include <QImage>

namespace Host {

/// What a simulated camera sees: a street that goes all the way round it.
struct Scene
{
    /// Picks the houses and the traffic.
    unsigned int uSeed = 0;
    bool bThermal = false;
    /// The picture takes in the whole circle.
    bool bPanoramic = false;

    /// The same arguments give the same picture. Name and clock lie in its top left corner.
    QImage Draw(const QString& strName, Sonavi::Millis time, const PtzPose& pose,
                bool bSubStream) const;
};

} // namespace Host
