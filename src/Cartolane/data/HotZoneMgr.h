#pragma once

#include "Cartolane/data/EntityMgr.h"
#include "Cartolane/data/HotZone.h"

namespace Cartolane {

class CEmap;

/// One map's hot zones: at most one for each map that they lead to.
class CHotZoneMgr final : public CEntityMgr<CHotZone>
{
public:
    CHotZoneMgr(CEmap& owner, CHotZoneStateCallBack& callback)
        : m_owner(owner), m_callback(callback)
    {}

    /// Takes up the rows that are not in memory yet. The caller holds the edit lock.
    void Load(Loading enumLoading);

    /// The new hot zone's id, or `NoID`.
    int Add(int iLinkedEmapID, const ElementLook& look);

    /// Replaces a hot zone by one that leads to the map, all or nothing, and answers the new one's
    /// id or `NoID`. For the map that it already leads to, the hot zone is changed in place.
    int Rebind(int iID, int iLinkedEmapID, const ElementLook& look);

    CRefPtr<CHotZone> FindByLinkedEmap(int iEmapID) const;
    /// True also when none leads there.
    bool DeleteByLinkedEmap(int iEmapID);

private:
    bool DeleteRow(int iID) override;
    void OnAdded(CHotZone& hotZone) override;
    void OnDeleted(CHotZone& hotZone) override;
    void Announce(const CHotZone& hotZone, EmapState enumState,
                  CHotZoneStateCallBack::Change enumChange);

    CEmap& m_owner;
    CHotZoneStateCallBack& m_callback;
};

} // namespace Cartolane
