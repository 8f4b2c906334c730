#include "Cartolane/data/EmapMgr.h"

namespace Cartolane {

CRefPtr<CEmap> CEmapMgr::CreateEmap(const ovraclient::IGroup* pGroup, const std::string& strName,
                                    const std::string& strPath)
{
    if (!pGroup)
        return nullptr;
    const auto editLock = LockEdits();
    if (CRefPtr<CEmap> pExisting = GetEmapByGroup(pGroup))
        return pExisting;
    return Create(static_cast<int>(pGroup->GetID()), NoID, strName, strPath);
}

CRefPtr<CEmap> CEmapMgr::CreateSubEmap(int iParentID, const std::string& strName,
                                       const std::string& strPath)
{
    const auto editLock = LockEdits();
    const CRefPtr<CEmap> pParent = GetEmap(iParentID);
    return pParent ? Create(pParent->GetGroupID(), iParentID, strName, strPath) : nullptr;
}

CRefPtr<CEmap> CEmapMgr::Create(int iGroupID, int iParentID, const std::string& strName,
                                const std::string& strPath)
{
    ovraclient::IGroupManager* pHost = m_pHost;
    if (!pHost || !IsStorablePath(strPath))
        return nullptr;
    const std::optional<int> maxID = SelectMaxEmapId();
    if (!maxID)
        return nullptr;

    EmapRecord record;
    record.ID = *maxID + 1;
    record.Name = ToStoredName(strName);
    record.GroupID = iGroupID;
    record.MapFilePath = strPath;
    record.ParentEmapID = iParentID;

    ovraclient::IGroup* pGroup = pHost->GetGroup(iGroupID);
    if (!pGroup)
        return nullptr;
    if (!InsertEmap(record)) {
        pHost->ReleaseGroup(pGroup);
        return nullptr;
    }

    CRefPtr<CEmap> pEmap = Adopt(record, *pGroup);
    PostState({record.ID, EmapMgrState::EmapAdded});
    return pEmap;
}

bool CEmapMgr::DeleteEmap(int iEmapID)
{
    return DeleteFound([&] { return GetEmap(iEmapID); });
}

void CEmapMgr::HandleGroupManagerEvent(const ovraclient::GroupManagerEvent& event)
{
    if (event.enumKind != ovraclient::GroupManagerEvent::GroupDeleted)
        return;
    // An import may have given the group more than one top map.
    while (DeleteFound([&] { return FindByGroupId(static_cast<int>(event.nGroupID)); })) {
    }
}

/// The map is looked for under the lock, because its id may pass to another map before.
bool CEmapMgr::DeleteFound(const std::function<CRefPtr<CEmap>()>& find)
{
    auto editLock = LockEdits();
    const CRefPtr<CEmap> pEmap = find();
    List vcDeleted;
    if (!pEmap || !InTransaction([&] { return DeleteTree(pEmap, vcDeleted); }))
        return false;
    editLock.unlock();

    for (const CRefPtr<CEmap>& pDeleted : vcDeleted)
        pDeleted->LeaveGroup(*m_pHost);
    return true;
}

bool CEmapMgr::DeleteTree(const CRefPtr<CEmap>& pEmap, List& vcVisited)
{
    // Stored rows may name each other as parents.
    const auto isThisMap = [&](const auto& pOther) { return pOther.Get() == pEmap.Get(); };
    if (std::any_of(vcVisited.begin(), vcVisited.end(), isThisMap))
        return true;
    vcVisited.push_back(pEmap);

    List vcChildren;
    GetChildEmaps(pEmap->GetID(), vcChildren);
    for (const CRefPtr<CEmap>& pChild : vcChildren) {
        if (!DeleteTree(pChild, vcVisited))
            return false;
    }
    for (const CRefPtr<CEmap>& pOther : m_maps.GetAll()) {
        if (!pOther->HotZones().DeleteByLinkedEmap(pEmap->GetID()))
            return false;
    }
    return DestroyEmap(pEmap);
}

bool CEmapMgr::DestroyEmap(const CRefPtr<CEmap>& pEmap)
{
    if (!pEmap->DeleteAllElements() || !DeleteEmapById(pEmap->GetID()))
        return false;
    AfterCommit([this, pEmap] {
        m_maps.Take(pEmap->GetID());
        pEmap->DestroyLater();
        PostState({pEmap->GetID(), EmapMgrState::EmapDeleted});
    });
    return true;
}

} // namespace Cartolane
