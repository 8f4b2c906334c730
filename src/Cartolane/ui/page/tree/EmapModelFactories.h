#pragma once

#include "Strativa/CameraNickNameItem.h"
#include "Strativa/LogicModelFactory.h"

// How the map tree gets its own classes into the client's resource tree.
namespace Cartolane {

class CEmapCameraItem : public Strativa::CCameraNickNameItem
{
public:
    using CCameraNickNameItem::CCameraNickNameItem;
};

class CEmapCameraModelFactory : public Strativa::CCameraModelFactory
{
public:
    Strativa::CCameraNickNameItem* CreateCameraItem(ovraclient::ICamera* pCamera) override;
};

class CEmapAreaModelFactory : public Strativa::CAreaModelFactory
{
public:
    Strativa::CAreaModel* CreateAreaModel(const Strativa::LogicNodeParam& param,
                                          ovraclient::IGroupManager* pGroupMgr, ID idArea,
                                          Strativa::CLogicModelFactory* pFactory,
                                          QObject* pParent) override;
};

class CEmapLogicModelFactory : public Strativa::CLogicModelFactory
{
public:
    Strativa::CAreaModelFactory* GetAreaModelFactory() override { return &m_areaFactory; }
    Strativa::CCameraModelFactory* GetCameraModelFactory() override { return &m_cameraFactory; }

private:
    CEmapCameraModelFactory m_cameraFactory;
    CEmapAreaModelFactory m_areaFactory;
};

} // namespace Cartolane
