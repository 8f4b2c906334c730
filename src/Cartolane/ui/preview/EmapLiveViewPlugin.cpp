#include "Cartolane/ui/preview/EmapLiveViewPlugin.h"

#include "Strativa/LogicModel.h"
#include "Strativa/PublicClientController.h"

namespace Cartolane {

ovraclient::ICamera* CEmapLiveViewPlugin::GetCameraByID(ID idCamera)
{
    const Strativa::CLogicModel* pModel = Strativa::ClientController()->GetEncodeGroupMgrModel();
    return pModel ? pModel->FindCameraByCameraID(idCamera) : nullptr;
}

} // namespace Cartolane
