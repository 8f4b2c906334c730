#include "host/site/GroupManager.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

bool CGroupManager::AddGroup(std::shared_ptr<CGroup> pGroup)
{
    const ID idGroup = pGroup->GetID();
    {
        const std::lock_guard lock(m_mutex);
        if (!m_mapGroups.emplace(idGroup, pGroup.get()).second)
            return false;
        m_vcGroups.push_back(pGroup.get());
        m_vcOwned.push_back(std::move(pGroup));
    }
    Notify({GroupManagerEvent::GroupAdded, idGroup});
    return true;
}

bool CGroupManager::RenameGroup(ID idGroup, const std::string& strName)
{
    CGroup* pGroup = FindGroup(idGroup);
    if (!pGroup)
        return false;
    pGroup->SetName(strName);
    Notify({GroupManagerEvent::GroupRenamed, idGroup});
    return true;
}

bool CGroupManager::DeleteGroup(ID idGroup)
{
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_mapGroups.find(idGroup);
        if (it == m_mapGroups.end())
            return false;
        m_vcGroups.erase(std::find(m_vcGroups.begin(), m_vcGroups.end(), it->second));
        m_mapGroups.erase(it);
    }
    Notify({GroupManagerEvent::GroupDeleted, idGroup});
    return true;
}

bool CGroupManager::AddElement(std::shared_ptr<CElement> pElement)
{
    const std::lock_guard lock(m_mutex);
    auto& mapElements = m_mapElements[static_cast<std::size_t>(pElement->GetKind())];
    if (!mapElements.emplace(pElement->GetView().GetID(), pElement.get()).second)
        return false;
    ++m_nElements;
    m_vcOwned.push_back(std::move(pElement));
    return true;
}

bool CGroupManager::AddToGroup(ID idGroup, ElementKind enumKind, ID idElement)
{
    CGroup* pGroup = FindGroup(idGroup);
    if (!pGroup || !Find(enumKind, idElement) || !pGroup->Insert(enumKind, idElement))
        return false;
    Notify(*pGroup, {InfoOf(enumKind).enumAdded, idElement});
    return true;
}

bool CGroupManager::RenameElement(ElementKind enumKind, ID idElement, const std::string& strName)
{
    CElement* pElement = Find(enumKind, idElement);
    if (!pElement)
        return false;
    pElement->SetName(strName);
    for (CGroup* pGroup : GetGroups()) {
        if (pGroup->Holds(enumKind, idElement))
            Notify(*pGroup, {InfoOf(enumKind).enumRenamed, idElement});
    }
    return true;
}

bool CGroupManager::DeleteElement(ElementKind enumKind, ID idElement)
{
    for (CGroup* pGroup : GetGroups()) {
        if (pGroup->Erase(enumKind, idElement))
            Notify(*pGroup, {InfoOf(enumKind).enumDeleted, idElement});
    }
    const std::lock_guard lock(m_mutex);
    if (m_mapElements[static_cast<std::size_t>(enumKind)].erase(idElement) == 0)
        return false;
    --m_nElements;
    return true;
}

void CGroupManager::RegisterObserver(IGroupManagerObserver* pObserver)
{
    m_observers.Add(pObserver);
}

void CGroupManager::UnregisterObserver(IGroupManagerObserver* pObserver)
{
    m_observers.Remove(pObserver);
}

void CGroupManager::Notify(const GroupManagerEvent& event)
{
    ++m_iRevision;
    m_observers.Notify(
        [&](IGroupManagerObserver& observer) { observer.HandleGroupManagerEvent(event); });
}

void CGroupManager::Notify(CGroup& group, const GroupEvent& event)
{
    ++m_iRevision;
    group.Notify(event);
}

} // namespace Host
