#include "host/site/Group.h"

#include <algorithm>

using namespace ovraclient;

namespace Host {

namespace {

bool Contains(const std::vector<ID>& vcIDs, ID id)
{
    return std::find(vcIDs.begin(), vcIDs.end(), id) != vcIDs.end();
}

} // namespace

bool CGroup::Holds(ElementKind enumKind, ID idElement) const
{
    return Members(enumKind).With([&](const auto& vcIDs) { return Contains(vcIDs, idElement); });
}

bool CGroup::Insert(ElementKind enumKind, ID idElement)
{
    return Members(enumKind).With([&](std::vector<ID>& vcIDs) {
        if (Contains(vcIDs, idElement))
            return false;
        vcIDs.push_back(idElement);
        return true;
    });
}

bool CGroup::Erase(ElementKind enumKind, ID idElement)
{
    return Members(enumKind).With([&](std::vector<ID>& vcIDs) {
        const auto it = std::find(vcIDs.begin(), vcIDs.end(), idElement);
        if (it == vcIDs.end())
            return false;
        vcIDs.erase(it);
        return true;
    });
}

void CGroup::Notify(const GroupEvent& event)
{
    m_observers.Notify([&](IGroupObserver& observer) { observer.HandleGroupEvent(event); });
}

std::vector<ID> CGroup::GetElementIDs(ElementKind enumKind) const
{
    return Members(enumKind).Get();
}

void CGroup::RegisterObserver(IGroupObserver* pObserver)
{
    m_observers.Add(pObserver);
}

void CGroup::UnregisterObserver(IGroupObserver* pObserver)
{
    m_observers.Remove(pObserver);
}

const CGuarded<std::vector<ID>>& CGroup::Members(ElementKind enumKind) const
{
    return m_members[static_cast<int>(enumKind)];
}

CGuarded<std::vector<ID>>& CGroup::Members(ElementKind enumKind)
{
    return m_members[static_cast<int>(enumKind)];
}

} // namespace Host
