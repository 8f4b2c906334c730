#pragma once

#include "Fundix/ObserverList.h"
#include "host/site/ElementKinds.h"

#include <memory>
#include <mutex>
#include <unordered_set>

namespace Host {

/// Any thread may use it. `CGroupManager` changes it and has it notify.
class CGroup : public ovraclient::IGroup
{
public:
    CGroup(ID idGroup, const std::string& strName) : m_nID(idGroup), m_strName(strName) {}

    void SetName(const std::string& strName);
    bool Holds(ElementKind enumKind, ID idElement) const;
    /// Both answer whether the group changed.
    bool Insert(ElementKind enumKind, ID idElement);
    bool Erase(ElementKind enumKind, ID idElement);
    void Notify(const ovraclient::GroupEvent& event);

    ID GetID() const override { return m_nID; }
    std::string GetName() const override;
    std::vector<ID> GetElementIDs(ElementKind enumKind) const override;
    void RegisterObserver(ovraclient::IGroupObserver* pObserver) override;
    void UnregisterObserver(ovraclient::IGroupObserver* pObserver) override;

private:
    /// The elements of one kind in the order in which they were listed. Once there are many, they
    /// are kept as a set too, so that a large group answers at once whether it holds one; a site
    /// of many small groups pays for no set.
    struct MemberList
    {
        std::vector<ID> vcIDs;
        std::unique_ptr<std::unordered_set<ID>> pSet;
    };

    static bool Holds(const MemberList& members, ID idElement);

    const ID m_nID;
    /// Guards the name and the members.
    mutable std::mutex m_mutex;
    std::string m_strName;
    MemberList m_members[std::size(ElementKinds)];
    Fundix::CSyncObserverList<ovraclient::IGroupObserver> m_observers;
};

} // namespace Host
