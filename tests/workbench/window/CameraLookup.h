#pragma once

#include "OvraPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "Strativa/PublicClientController.h"

namespace Workbench {

/// Finds every camera of the site. There is one for the whole program, so it outlives all windows.
class CCameraLookup : public CLiveViewControllerPlugin,
                      public Tesselkit::CUiSingleton<CCameraLookup>
{
public:
    ovraclient::ICamera* GetCameraByID(ID idCamera) override
    {
        return Strativa::ClientController()->GetICameraByID(idCamera);
    }
};

} // namespace Workbench
