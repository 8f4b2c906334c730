#include "host/site/GroupManager.h"

#include "host/site/Camera.h"
#include "host/site/Elements.h"
#include "host/site/JsonNode.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

CGroup* CGroupManager::FindGroup(ID idGroup) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapGroups.find(idGroup);
    return it == m_mapGroups.end() ? nullptr : it->second;
}

CElement* CGroupManager::Find(ElementKind enumKind, ID idElement) const
{
    const std::lock_guard lock(m_mutex);
    const auto& mapElements = m_mapElements[static_cast<std::size_t>(enumKind)];
    const auto it = mapElements.find(idElement);
    return it == mapElements.end() ? nullptr : it->second;
}

CElement& CGroupManager::Get(ElementKind enumKind, const CJsonNode& node) const
{
    CElement* pElement = Find(enumKind, node.ToID());
    if (!pElement)
        node.Fail(QString("there is no %1 %2").arg(InfoOf(enumKind).pName).arg(node.ToID()));
    return *pElement;
}

std::vector<CElement*> CGroupManager::GetElements(ElementKind enumKind) const
{
    std::vector<std::pair<ID, CElement*>> vcByID;
    {
        const std::lock_guard lock(m_mutex);
        const auto& mapElements = m_mapElements[static_cast<std::size_t>(enumKind)];
        vcByID.assign(mapElements.begin(), mapElements.end());
    }
    std::sort(vcByID.begin(), vcByID.end());
    std::vector<CElement*> vcElements;
    vcElements.reserve(vcByID.size());
    for (const auto& [idElement, pElement] : vcByID)
        vcElements.push_back(pElement);
    return vcElements;
}

GroupStruct CGroupManager::FindFirstGroup(const CElement& element) const
{
    for (const CGroup* pGroup : GetGroups()) {
        if (pGroup->Holds(element.GetKind(), element.GetView().GetID()))
            return {pGroup->GetID(), pGroup->GetName()};
    }
    return {};
}

int CGroupManager::CountHandOuts() const
{
    const std::lock_guard lock(m_mutex);
    return m_iHandOuts;
}

std::vector<ID> CGroupManager::GetGroupIDs() const
{
    std::vector<ID> vcIDs;
    for (const CGroup* pGroup : GetGroups())
        vcIDs.push_back(pGroup->GetID());
    return vcIDs;
}

bool CGroupManager::GetGroupStruct(ID idGroup, GroupStruct& struGroup) const
{
    const CGroup* pGroup = FindGroup(idGroup);
    if (pGroup)
        struGroup = {idGroup, pGroup->GetName()};
    return pGroup != nullptr;
}

bool CGroupManager::GetAlarmOutputStruct(ID idOutput, AlarmOutputStruct& struOutput) const
{
    const auto* pOutput = Find<CAlarmOutput>(idOutput);
    if (pOutput)
        struOutput = pOutput->GetAlarmOutputStruct();
    return pOutput != nullptr;
}

IGroup* CGroupManager::GetGroup(ID idGroup)
{
    return HandOut<IGroup>(FindGroup(idGroup));
}

ICamera* CGroupManager::GetCamera(ID idCamera)
{
    return HandOut<ICamera>(Find<CCamera>(idCamera));
}

IAlarmInput* CGroupManager::GetAlarmInput(ID idInput)
{
    return HandOut<IAlarmInput>(Find<CAlarmInput>(idInput));
}

IRegion* CGroupManager::GetRegion(ID idRegion)
{
    return HandOut<IRegion>(Find<CRegion>(idRegion));
}

IDoor* CGroupManager::GetDoor(ID idDoor)
{
    return HandOut<IDoor>(Find<CDoor>(idDoor));
}

IAlarmOutput* CGroupManager::GetAlarmOutput(ID idOutput)
{
    return HandOut<IAlarmOutput>(Find<CAlarmOutput>(idOutput));
}

std::vector<CGroup*> CGroupManager::GetGroups() const
{
    const std::lock_guard lock(m_mutex);
    return m_vcGroups;
}

template <class Interface>
Interface* CGroupManager::HandOut(Interface* pObject)
{
    const std::lock_guard lock(m_mutex);
    if (pObject) {
        // The plug-in asks for every group and element as it builds its tree: room for all of
        // them at once spares growing the table step by step.
        const std::size_t nObjects = m_nElements + m_vcGroups.size();
        if (m_mapHandOuts.bucket_count() < nObjects
            && m_mapHandOuts.size() >= m_mapHandOuts.bucket_count() / 2)
            m_mapHandOuts.reserve(nObjects);
        ++m_mapHandOuts[pObject];
        ++m_iHandOuts;
    }
    return pObject;
}

bool CGroupManager::TakeBack(const void* pObject)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapHandOuts.find(pObject);
    if (it == m_mapHandOuts.end())
        return false;
    if (--it->second == 0)
        m_mapHandOuts.erase(it);
    --m_iHandOuts;
    return true;
}

} // namespace Host
