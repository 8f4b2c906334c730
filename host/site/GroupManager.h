#pragma once

#include "host/site/Element.h"
#include "host/site/Group.h"

#include <array>
#include <atomic>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>

namespace Host {

/// The site's groups and elements. Any thread may read and change them; observers are told on that
/// thread, with no lock held. What is deleted lives on as long as the manager.
///
/// A change answers false when the id is taken or unknown.
class CGroupManager : public ovraclient::IGroupManager
{
public:
    bool AddGroup(std::shared_ptr<CGroup> pGroup);
    bool RenameGroup(ID idGroup, const std::string& strName);
    /// Its elements stay on the site.
    bool DeleteGroup(ID idGroup);

    /// The element stands in no group yet.
    bool AddElement(std::shared_ptr<CElement> pElement);
    bool AddToGroup(ID idGroup, ElementKind enumKind, ID idElement);
    bool RenameElement(ElementKind enumKind, ID idElement, const std::string& strName);
    /// Observers can still look the element up while they are told.
    bool DeleteElement(ElementKind enumKind, ID idElement);

    // The host's own look-ups, which need no handing back.
    CGroup* FindGroup(ID idGroup) const;
    CElement* Find(ElementKind enumKind, ID idElement) const;
    template <class Element>
    Element* Find(ID idElement) const
    {
        return static_cast<Element*>(Find(Element::Kind, idElement));
    }
    /// The element whose id `node` holds; throws `CInputError` when there is none.
    CElement& Get(ElementKind enumKind, const CJsonNode& node) const;
    /// By id.
    std::vector<CElement*> GetElements(ElementKind enumKind) const;
    ovraclient::GroupStruct FindFirstGroup(const CElement& element) const;
    /// How many look-ups through the interface have not been handed back.
    int CountHandOuts() const;
    /// Changes whenever a group, its name or what it lists does.
    int GetRevision() const { return m_iRevision; }

    std::vector<ID> GetGroupIDs() const override;
    bool GetGroupStruct(ID idGroup, ovraclient::GroupStruct& struGroup) const override;
    bool GetAlarmOutputStruct(ID idOutput,
                              ovraclient::AlarmOutputStruct& struOutput) const override;

    ovraclient::IGroup* GetGroup(ID idGroup) override;
    ovraclient::ICamera* GetCamera(ID idCamera) override;
    ovraclient::IAlarmInput* GetAlarmInput(ID idInput) override;
    ovraclient::IRegion* GetRegion(ID idRegion) override;
    ovraclient::IDoor* GetDoor(ID idDoor) override;
    ovraclient::IAlarmOutput* GetAlarmOutput(ID idOutput) override;

    bool ReleaseGroup(ovraclient::IGroup* pGroup) override { return TakeBack(pGroup); }
    bool ReleaseCamera(ovraclient::ICamera* pCamera) override { return TakeBack(pCamera); }
    bool ReleaseAlarmInput(ovraclient::IAlarmInput* pInput) override { return TakeBack(pInput); }
    bool ReleaseRegion(ovraclient::IRegion* pRegion) override { return TakeBack(pRegion); }
    bool ReleaseDoor(ovraclient::IDoor* pDoor) override { return TakeBack(pDoor); }
    bool ReleaseAlarmOutput(ovraclient::IAlarmOutput* pOut) override { return TakeBack(pOut); }

    void RegisterObserver(ovraclient::IGroupManagerObserver* pObserver) override;
    void UnregisterObserver(ovraclient::IGroupManagerObserver* pObserver) override;

private:
    std::vector<CGroup*> GetGroups() const;
    void Notify(const ovraclient::GroupManagerEvent& event);
    void Notify(CGroup& group, const ovraclient::GroupEvent& event);
    template <class Interface>
    Interface* HandOut(Interface* pObject);
    bool TakeBack(const void* pObject);

    std::atomic<int> m_iRevision = 0;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<void>> m_vcOwned;
    std::vector<CGroup*> m_vcGroups;
    /// The same groups by id, so that a site of many groups finds one at once.
    std::unordered_map<ID, CGroup*> m_mapGroups;
    /// By kind, then by id. A table rather than a tree, as a large site looks its elements up
    /// one by one while it is read and while the plug-in builds its tree.
    std::array<std::unordered_map<ID, CElement*>, std::size(ElementKinds)> m_mapElements;
    std::size_t m_nElements = 0;
    /// How many times each object has been handed out and not back: the plug-in's models ask for
    /// the same elements over and over.
    std::unordered_map<const void*, int> m_mapHandOuts;
    int m_iHandOuts = 0;
    Fundix::CSyncObserverList<ovraclient::IGroupManagerObserver> m_observers;
};

} // namespace Host
