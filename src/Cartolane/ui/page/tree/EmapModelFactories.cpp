#include "Cartolane/ui/page/tree/EmapModelFactories.h"

#include "Cartolane/ui/page/tree/EmapAreaModel.h"

namespace Cartolane {

Strativa::CCameraNickNameItem*
CEmapCameraModelFactory::CreateCameraItem(ovraclient::ICamera* pCamera)
{
    return new CEmapCameraItem(pCamera);
}

Strativa::CAreaModel* CEmapAreaModelFactory::CreateAreaModel(const Strativa::LogicNodeParam& param,
                                                             ovraclient::IGroupManager* pGroupMgr,
                                                             ID idArea,
                                                             Strativa::CLogicModelFactory* pFactory,
                                                             QObject* pParent)
{
    return new CEmapAreaModel(param, pGroupMgr, idArea, pFactory, pParent);
}

} // namespace Cartolane
