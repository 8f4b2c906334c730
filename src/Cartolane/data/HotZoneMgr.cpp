#include "Cartolane/data/HotZoneMgr.h"

#include "Cartolane/data/Emap.h"

namespace Cartolane {

namespace {

auto LeadsTo(int iEmapID)
{
    return [iEmapID](const CHotZone& hotZone) { return hotZone.GetLinkedEmapID() == iEmapID; };
}

} // namespace

void CHotZoneMgr::Load(Loading enumLoading)
{
    std::vector<HotZoneRecord> vcRecords;
    SelectHotZonesByEmap(vcRecords, m_owner.GetID());
    for (const HotZoneRecord& record : vcRecords) {
        if (!FindById(record.ID))
            Adopt(CRefPtr(new CHotZone(record)), enumLoading);
    }
}

int CHotZoneMgr::Add(int iLinkedEmapID, const ElementLook& look)
{
    const auto editLock = LockEdits();
    if (!m_owner.IsAlive() || FindByLinkedEmap(iLinkedEmapID))
        return NoID;
    const std::optional<int> maxID = SelectMaxHotZoneId();
    if (!maxID)
        return NoID;

    HotZoneRecord record;
    record.ID = *maxID + 1;
    record.LocationEMapID = m_owner.GetID();
    record.AssociatedEMapID = iLinkedEmapID;
    ApplyLook(record, look);
    if (!InsertHotZone(record))
        return NoID;

    AfterCommit([this, record] { Adopt(CRefPtr(new CHotZone(record)), Loading::Announced); });
    return record.ID;
}

int CHotZoneMgr::Rebind(int iID, int iLinkedEmapID, const ElementLook& look)
{
    const auto editLock = LockEdits();
    const CRefPtr<CHotZone> pOld = FindById(iID);
    if (!pOld)
        return NoID;
    if (pOld->GetLinkedEmapID() == iLinkedEmapID)
        return pOld->SetLook(look) ? iID : NoID;
    return Replace(iID, [&] { return Add(iLinkedEmapID, look); });
}

CRefPtr<CHotZone> CHotZoneMgr::FindByLinkedEmap(int iEmapID) const
{
    return m_elements.FindFirst(LeadsTo(iEmapID));
}

bool CHotZoneMgr::DeleteByLinkedEmap(int iEmapID)
{
    return DeleteIf(LeadsTo(iEmapID));
}

bool CHotZoneMgr::DeleteRow(int iID)
{
    return DeleteHotZoneById(iID);
}

void CHotZoneMgr::OnAdded(CHotZone& hotZone)
{
    Announce(hotZone, EmapState::HotZoneAdded, CHotZoneStateCallBack::Added);
}

void CHotZoneMgr::OnDeleted(CHotZone& hotZone)
{
    Announce(hotZone, EmapState::HotZoneDeleted, CHotZoneStateCallBack::Deleted);
}

void CHotZoneMgr::Announce(const CHotZone& hotZone, EmapState enumState,
                           CHotZoneStateCallBack::Change enumChange)
{
    m_owner.PostState({m_owner.GetID(), enumState, {}, hotZone.GetID(), hotZone.GetLinkedEmapID()});
    m_callback.OnHotZoneStateChanged(hotZone.GetLinkedEmapID(), enumChange);
}

} // namespace Cartolane
