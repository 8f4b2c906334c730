#pragma once

#include "Cartolane/data/EntityMgr.h"
#include "Cartolane/data/HotSpot.h"

#include <set>

namespace Cartolane {

class CEmap;

/// One map's hotspots of one kind: at most one for each element of the host.
class CHotSpotMgr final : public CEntityMgr<CHotSpot>
{
public:
    CHotSpotMgr(CEmap& owner, HotSpotKind enumKind) : m_owner(owner), m_enumKind(enumKind) {}

    /// Takes up the rows that are not in memory yet. The caller holds the edit lock.
    void Load(Loading enumLoading);

    /// The new hotspot's id, or `NoID`. It gets the element's name unless the look has one, and
    /// asks the host for a reference of its own to the element. For a kind that needs its element,
    /// one that the map's group has reported gone, and not back, counts as unknown.
    int Add(const ovraclient::IElement* pElement, const ElementLook& look = {});

    /// The group's news of an element, under the edit lock. One that leaves takes its hotspot.
    void OnElementLeftGroup(int iElementID);
    void OnElementJoinedGroup(int iElementID);

    /// Replaces a hotspot by one for the element, all or nothing, and answers the new one's id or
    /// `NoID`. For the element that it already stands for, the hotspot is changed in place.
    int Rebind(int iID, const ovraclient::IElement* pElement, const ElementLook& look);

    /// A hotspot without an element of the host is never found.
    CRefPtr<CHotSpot> FindByElement(const ovraclient::IElement* pElement) const;
    CRefPtr<CHotSpot> FindByElementId(int iElementID) const;

private:
    bool DeleteRow(int iID) override;
    void OnAdded(CHotSpot& hotSpot) override;
    void OnDeleted(CHotSpot& hotSpot) override;

    CEmap& m_owner;
    const HotSpotKind m_enumKind;
    /// The host still hands an element out for a while after the group has reported it gone; an
    /// add in that while would outlive the deletion that was meant to take it. Under the edit lock.
    std::set<int> m_setLeftGroup;
};

} // namespace Cartolane
