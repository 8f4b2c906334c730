#pragma once

#include "Fundix/ObserverList.h"
#include "host/site/ElementKinds.h"
#include "host/site/Guarded.h"

#include <unordered_set>

namespace Host {

/// Any thread may use it. `CGroupManager` changes it and has it notify.
class CGroup : public ovraclient::IGroup
{
public:
    CGroup(ID idGroup, const std::string& strName) : m_nID(idGroup), m_name(strName) {}

    void SetName(const std::string& strName) { m_name.Set(strName); }
    bool Holds(ElementKind enumKind, ID idElement) const;
    /// Both answer whether the group changed.
    bool Insert(ElementKind enumKind, ID idElement);
    bool Erase(ElementKind enumKind, ID idElement);
    void Notify(const ovraclient::GroupEvent& event);

    ID GetID() const override { return m_nID; }
    std::string GetName() const override { return m_name.Get(); }
    std::vector<ID> GetElementIDs(ElementKind enumKind) const override;
    void RegisterObserver(ovraclient::IGroupObserver* pObserver) override;
    void UnregisterObserver(ovraclient::IGroupObserver* pObserver) override;

private:
    /// In the order in which they were listed, and as a set, so that a large group answers at once
    /// whether it holds an element.
    struct MemberList
    {
        std::vector<ID> vcIDs;
        std::unordered_set<ID> setIDs;
    };

    const CGuarded<MemberList>& Members(ElementKind enumKind) const;
    CGuarded<MemberList>& Members(ElementKind enumKind);

    const ID m_nID;
    CGuarded<std::string> m_name;
    CGuarded<MemberList> m_members[std::size(ElementKinds)];
    Fundix::CSyncObserverList<ovraclient::IGroupObserver> m_observers;
};

} // namespace Host
