#include "Cartolane/data/EmapMgr.h"

#include "Cartolane/PluginContext.h"

namespace Cartolane {

CEmapMgr::CEmapMgr()
{
    // Singletons end in the reverse order of their making, and the destructor needs the loop.
    Fundix::CMessageLoopForNotify::Instance();
}

CEmapMgr::~CEmapMgr()
{
    WaitForNotices();
}

bool CEmapMgr::Init()
{
    ovraclient::IGroupManager* pHost = CPluginContext::Instance()->GetHostClient();
    if (!pHost)
        return false;

    const auto editLock = LockEdits();
    if (m_pHost)
        return true;
    m_pHost = pHost;
    pHost->RegisterObserver(this);
    List vcLoaded;
    return LoadNewEmaps(vcLoaded);
}

void CEmapMgr::Uninit()
{
    if (ovraclient::IGroupManager* pHost = m_pHost) {
        pHost->UnregisterObserver(this);
        for (const CRefPtr<CEmap>& pEmap : m_maps.GetAll()) {
            pEmap->LeaveGroup(*pHost);
            m_maps.Take(pEmap->GetID());
        }
        m_pHost = nullptr;
    }
    CloseEmapDatabase();
}

void CEmapMgr::LoadImported()
{
    const auto editLock = LockEdits();
    if (!m_pHost)
        return;

    const List vcOld = m_maps.GetAll();
    List vcNew;
    LoadNewEmaps(vcNew);
    // Observers learn of every map before they learn of a hot zone that leads to one.
    for (const CRefPtr<CEmap>& pEmap : vcNew)
        PostState({pEmap->GetID(), EmapMgrState::EmapAdded});
    for (const CRefPtr<CEmap>& pEmap : vcNew) {
        for (const CRefPtr<CHotZone>& pHotZone : pEmap->HotZones().Snapshot())
            OnHotZoneStateChanged(pHotZone->GetLinkedEmapID(), Added);
    }
    for (const CRefPtr<CEmap>& pEmap : vcOld)
        pEmap->LoadElements(Loading::Announced);
}

bool CEmapMgr::LoadNewEmaps(List& vcLoaded)
{
    std::vector<EmapRecord> vcRecords;
    // One read transaction spares each of the many queries the locking of the file.
    const bool bBegun = ExecuteSql("BEGIN;");
    const bool bRead = SelectAllEmaps(vcRecords);
    for (const EmapRecord& record : vcRecords) {
        if (GetEmap(record.ID))
            continue;
        if (ovraclient::IGroup* pGroup = m_pHost.load()->GetGroup(record.GroupID))
            vcLoaded.push_back(Adopt(record, *pGroup));
    }
    if (bBegun)
        ExecuteSql("COMMIT;");
    return bRead;
}

CRefPtr<CEmap> CEmapMgr::Adopt(const EmapRecord& record, ovraclient::IGroup& group)
{
    CRefPtr pEmap(new CEmap(record, group, *this));
    m_maps.Insert(pEmap);
    m_bLinksStale = true;
    return pEmap;
}

CRefPtr<CEmap> CEmapMgr::GetEmap(int iEmapID) const
{
    return m_maps.Find(iEmapID);
}

CRefPtr<CEmap> CEmapMgr::GetEmapByGroup(const ovraclient::IGroup* pGroup) const
{
    return pGroup ? FindByGroupId(static_cast<int>(pGroup->GetID())) : nullptr;
}

CRefPtr<CEmap> CEmapMgr::FindByGroupId(int iGroupID) const
{
    return m_maps.FindFirst([&](const CEmap& emap) { return emap.GetGroupID() == iGroupID; });
}

CRefPtr<CEmap> CEmapMgr::GetParentEmap(int iEmapID) const
{
    const CRefPtr<CEmap> pEmap = GetEmap(iEmapID);
    return pEmap ? GetEmap(pEmap->GetParentID()) : nullptr;
}

bool CEmapMgr::GetChildEmaps(int iEmapID, List& vcChildren) const
{
    vcChildren.clear();
    for (const CRefPtr<CEmap>& pEmap : m_maps.GetAll()) {
        if (pEmap->GetParentID() == iEmapID)
            vcChildren.push_back(pEmap);
    }
    return true;
}

bool CEmapMgr::GetAllEmaps(List& vcEmaps) const
{
    vcEmaps = m_maps.GetAll();
    return true;
}

CRefPtr<CHotZone> CEmapMgr::GetLinkedHotZone(int iEmapID) const
{
    const CRefPtr<CEmap> pLinking = GetEmap(GetLinkingEmapID(iEmapID));
    return pLinking ? pLinking->GetHotZoneLeadingTo(iEmapID) : nullptr;
}

int CEmapMgr::GetLinkingEmapID(int iEmapID) const
{
    const std::lock_guard lock(m_linksMutex);
    if (m_bLinksStale.exchange(false)) {
        m_linkingEmapIDs.clear();
        for (const CRefPtr<CEmap>& pEmap : m_maps.GetAll()) {
            for (const CRefPtr<CHotZone>& pHotZone : pEmap->HotZones().Snapshot()) {
                if (pHotZone->GetLinkedEmapID() != pEmap->GetID())
                    m_linkingEmapIDs.emplace(pHotZone->GetLinkedEmapID(), pEmap->GetID());
            }
        }
    }
    const auto it = m_linkingEmapIDs.find(iEmapID);
    return it == m_linkingEmapIDs.end() ? NoID : it->second;
}

void CEmapMgr::OnHotZoneStateChanged(int iLinkedEmapID, Change enumChange)
{
    m_bLinksStale = true;
    if (enumChange == Added)
        PostState({iLinkedEmapID, EmapMgrState::HotZoneAdded});
    else if (enumChange == Deleted)
        PostState({iLinkedEmapID, EmapMgrState::HotZoneDeleted});
}

} // namespace Cartolane
