#pragma once

#include "Strativa/LogicRoles.h"

class QObject;

namespace Strativa {

class CAreaModel;
class CCameraNickNameItem;
class CLogicModelFactory;

// The hooks by which a plug-in puts its own classes into a resource tree. Wherever one answers
// null, the tree uses its default.

class CAreaModelFactory
{
public:
    virtual ~CAreaModelFactory() = default;

    /// The new model is a child of `pParent`.
    virtual CAreaModel* CreateAreaModel(const LogicNodeParam& param,
                                        ovraclient::IGroupManager* pGroupMgr, ID idArea,
                                        CLogicModelFactory* pFactory, QObject* pParent) = 0;
};

class CCameraModelFactory
{
public:
    virtual ~CCameraModelFactory() = default;

    /// The caller takes the item over.
    virtual CCameraNickNameItem* CreateCameraItem(ovraclient::ICamera* pCamera) = 0;
};

class CLogicModelFactory
{
public:
    virtual ~CLogicModelFactory() = default;

    virtual CAreaModelFactory* GetAreaModelFactory() { return nullptr; }
    virtual CCameraModelFactory* GetCameraModelFactory() { return nullptr; }
};

} // namespace Strativa
