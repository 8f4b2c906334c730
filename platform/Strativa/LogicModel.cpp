#include "Strativa/LogicModel.h"

#include "Strativa/AreaModel.h"
#include "Strativa/ElementListModel.h"
#include "ovraclient/Camera.h"

using namespace ovraclient;

namespace Strativa {

CLogicModel::CLogicModel(LogicNodeParam param, IGroupManager* pGroupMgr,
                         std::unique_ptr<CLogicModelFactory> pFactory, QObject* pParent)
    : CCombination_Model(pParent),
      m_param(std::move(param)),
      m_pGroupMgr(pGroupMgr),
      m_pFactory(std::move(pFactory))
{
    // Before the groups are read, so that no change falls in between.
    m_pGroupMgr->RegisterObserver(&m_observer);
    for (ID idArea : m_pGroupMgr->GetGroupIDs())
        AddArea(idArea);
}

CLogicModel::~CLogicModel()
{
    m_pGroupMgr->UnregisterObserver(&m_observer);
}

CAreaModel* CLogicModel::FindAreaModelByAreaID(ID idArea) const
{
    return m_hashAreas.value(idArea);
}

IGroup* CLogicModel::FindAreaByAreaID(ID idArea) const
{
    const CAreaModel* pArea = FindAreaModelByAreaID(idArea);
    return pArea ? pArea->GetGroup() : nullptr;
}

CAreaModel* CLogicModel::GetAreaModel(const QModelIndex& miGroup) const
{
    const QVariant id = miGroup.data(AreaIDRole);
    return id.isValid() ? FindAreaModelByAreaID(id.toUInt()) : nullptr;
}

CAreaModel* CLogicModel::FindAreaModelOfElement(ElementKind enumKind, ID idElement) const
{
    for (CAreaModel* pArea : m_listAreas) {
        const CElementListModel* pList = pArea->GetChildListModel(enumKind);
        if (pList && pList->GetElement(idElement))
            return pArea;
    }
    return nullptr;
}

QModelIndex CLogicModel::FindElementIndex(ElementKind enumKind, ID idElement,
                                          const QModelIndex& miGroup) const
{
    const CAreaModel* pArea =
        miGroup.isValid() ? GetAreaModel(miGroup) : FindAreaModelOfElement(enumKind, idElement);
    const CElementListModel* pList = pArea ? pArea->GetChildListModel(enumKind) : nullptr;
    return pList ? MapFromSource(pArea->MapFromSource(pList->GetElementIndex(idElement)))
                 : QModelIndex();
}

IElement* CLogicModel::FindElement(ElementKind enumKind, ID idElement) const
{
    const CAreaModel* pArea = FindAreaModelOfElement(enumKind, idElement);
    return pArea ? pArea->GetChildListModel(enumKind)->GetElement(idElement) : nullptr;
}

ICamera* CLogicModel::FindCameraByCameraID(ID idCamera) const
{
    return static_cast<ICamera*>(FindElement(ElementKind::Camera, idCamera));
}

IAlarmInput* CLogicModel::FindAlarmInputByAlarmInputID(ID idInput) const
{
    return static_cast<IAlarmInput*>(FindElement(ElementKind::AlarmInput, idInput));
}

IRegion* CLogicModel::FindRegionInputByRegionInputID(ID idRegion) const
{
    return static_cast<IRegion*>(FindElement(ElementKind::Region, idRegion));
}

IDoor* CLogicModel::FindDoorByDoorID(ID idDoor) const
{
    return static_cast<IDoor*>(FindElement(ElementKind::Door, idDoor));
}

IAlarmOutput* CLogicModel::FindAlarmOutputByAlarmOutputID(ID idOutput) const
{
    return static_cast<IAlarmOutput*>(FindElement(ElementKind::AlarmOutput, idOutput));
}

void CLogicModel::OnGroupManagerEvent(const GroupManagerEvent& event)
{
    switch (event.enumKind) {
    case GroupManagerEvent::GroupAdded:
        AddArea(event.nGroupID);
        break;
    case GroupManagerEvent::GroupDeleted:
        RemoveArea(event.nGroupID);
        break;
    case GroupManagerEvent::GroupRenamed:
        if (CAreaModel* pArea = FindAreaModelByAreaID(event.nGroupID))
            pArea->UpdateName();
        break;
    }
}

void CLogicModel::AddArea(ID idArea)
{
    GroupStruct struGroup;
    if (FindAreaModelByAreaID(idArea) || !m_pGroupMgr->GetGroupStruct(idArea, struGroup))
        return;

    CAreaModel* pArea = nullptr;
    if (CAreaModelFactory* pFactory = m_pFactory ? m_pFactory->GetAreaModelFactory() : nullptr)
        pArea = pFactory->CreateAreaModel(m_param, m_pGroupMgr, idArea, m_pFactory.get(), this);
    if (!pArea)
        pArea = new CAreaModel(m_param, m_pGroupMgr, idArea, m_pFactory.get(), this);
    m_listAreas.append(pArea);
    m_hashAreas.insert(pArea->GetAreaID(), pArea);
    AddModel(pArea);
}

void CLogicModel::RemoveArea(ID idArea)
{
    if (CAreaModel* pArea = FindAreaModelByAreaID(idArea)) {
        RemoveModel(pArea);
        m_listAreas.removeOne(pArea);
        m_hashAreas.remove(idArea);
        delete pArea;
    }
}

} // namespace Strativa
