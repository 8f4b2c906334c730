#include "host/site/Group.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

namespace {

/// From here on a look-up in the set beats a walk along the list.
constexpr std::size_t SetFrom = 32;

} // namespace

void CGroup::SetName(const std::string& strName)
{
    const std::lock_guard lock(m_mutex);
    m_strName = strName;
}

bool CGroup::Holds(ElementKind enumKind, ID idElement) const
{
    const std::lock_guard lock(m_mutex);
    return Holds(m_members[static_cast<int>(enumKind)], idElement);
}

bool CGroup::Insert(ElementKind enumKind, ID idElement)
{
    const std::lock_guard lock(m_mutex);
    MemberList& members = m_members[static_cast<int>(enumKind)];
    if (Holds(members, idElement))
        return false;
    members.vcIDs.push_back(idElement);
    if (members.pSet)
        members.pSet->insert(idElement);
    else if (members.vcIDs.size() >= SetFrom)
        members.pSet =
            std::make_unique<std::unordered_set<ID>>(members.vcIDs.begin(), members.vcIDs.end());
    return true;
}

bool CGroup::Erase(ElementKind enumKind, ID idElement)
{
    const std::lock_guard lock(m_mutex);
    MemberList& members = m_members[static_cast<int>(enumKind)];
    const auto it = std::find(members.vcIDs.begin(), members.vcIDs.end(), idElement);
    if (it == members.vcIDs.end())
        return false;
    members.vcIDs.erase(it);
    if (members.pSet)
        members.pSet->erase(idElement);
    return true;
}

void CGroup::Notify(const GroupEvent& event)
{
    m_observers.Notify([&](IGroupObserver& observer) { observer.HandleGroupEvent(event); });
}

std::string CGroup::GetName() const
{
    const std::lock_guard lock(m_mutex);
    return m_strName;
}

std::vector<ID> CGroup::GetElementIDs(ElementKind enumKind) const
{
    const std::lock_guard lock(m_mutex);
    return m_members[static_cast<int>(enumKind)].vcIDs;
}

void CGroup::RegisterObserver(IGroupObserver* pObserver)
{
    m_observers.Add(pObserver);
}

void CGroup::UnregisterObserver(IGroupObserver* pObserver)
{
    m_observers.Remove(pObserver);
}

bool CGroup::Holds(const MemberList& members, ID idElement)
{
    if (members.pSet)
        return members.pSet->count(idElement) > 0;
    return std::find(members.vcIDs.begin(), members.vcIDs.end(), idElement) != members.vcIDs.end();
}

} // namespace Host
