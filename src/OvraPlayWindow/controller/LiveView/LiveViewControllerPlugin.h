#pragma once

#include "ovraclient/Types.h"

namespace ovraclient {
class ICamera;
}

/// How a play window finds cameras. Its owner implements it, and has the window forget it before
/// deleting it.
class CLiveViewControllerPlugin
{
public:
    virtual ~CLiveViewControllerPlugin() = default;

    /// Null when there is no such camera.
    virtual ovraclient::ICamera* GetCameraByID(ID idCamera) = 0;
};
