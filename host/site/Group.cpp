#include "host/site/Group.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

bool CGroup::Holds(ElementKind enumKind, ID idElement) const
{
    return Members(enumKind).With(
        [&](const MemberList& members) { return members.setIDs.count(idElement) > 0; });
}

bool CGroup::Insert(ElementKind enumKind, ID idElement)
{
    return Members(enumKind).With([&](MemberList& members) {
        if (!members.setIDs.insert(idElement).second)
            return false;
        members.vcIDs.push_back(idElement);
        return true;
    });
}

bool CGroup::Erase(ElementKind enumKind, ID idElement)
{
    return Members(enumKind).With([&](MemberList& members) {
        if (members.setIDs.erase(idElement) == 0)
            return false;
        members.vcIDs.erase(std::find(members.vcIDs.begin(), members.vcIDs.end(), idElement));
        return true;
    });
}

void CGroup::Notify(const GroupEvent& event)
{
    m_observers.Notify([&](IGroupObserver& observer) { observer.HandleGroupEvent(event); });
}

std::vector<ID> CGroup::GetElementIDs(ElementKind enumKind) const
{
    return Members(enumKind).With([](const MemberList& members) { return members.vcIDs; });
}

void CGroup::RegisterObserver(IGroupObserver* pObserver)
{
    m_observers.Add(pObserver);
}

void CGroup::UnregisterObserver(IGroupObserver* pObserver)
{
    m_observers.Remove(pObserver);
}

const CGuarded<CGroup::MemberList>& CGroup::Members(ElementKind enumKind) const
{
    return m_members[static_cast<int>(enumKind)];
}

CGuarded<CGroup::MemberList>& CGroup::Members(ElementKind enumKind)
{
    return m_members[static_cast<int>(enumKind)];
}

} // namespace Host
