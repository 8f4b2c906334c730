#pragma once

#include "OvraPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"

namespace Cartolane {

/// Finds the cameras of the client's groups for the map's play windows.
class CEmapLiveViewPlugin : public CLiveViewControllerPlugin
{
public:
    ovraclient::ICamera* GetCameraByID(ID idCamera) override;
};

} // namespace Cartolane
