#include "Cartolane/data/HotSpotMgr.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/Emap.h"
#include "Cartolane/data/HotSpotKinds.h"

namespace Cartolane {

namespace {

ElementLook WithName(ElementLook look, const ovraclient::IElement& element)
{
    if (ToStoredName(look.Name).empty())
        look.Name = element.GetName();
    return look;
}

} // namespace

void CHotSpotMgr::Load(Loading enumLoading)
{
    ovraclient::IGroupManager* pHost = CPluginContext::Instance()->GetHostClient();
    if (!pHost)
        return;

    const HotSpotKindInfo& kind = GetKindInfo(m_enumKind);
    std::vector<HotSpotRecord> vcRecords;
    SelectHotSpotsByEmapAndType(vcRecords, m_owner.GetID(), m_enumKind);
    for (const HotSpotRecord& record : vcRecords) {
        if (!FindById(record.ID))
            Adopt(kind.Create(record, kind.LookUp(*pHost, record.EntityID)), enumLoading);
    }
}

int CHotSpotMgr::Add(const ovraclient::IElement* pElement, const ElementLook& look)
{
    const auto editLock = LockEdits();
    if (!pElement || !m_owner.IsAlive() || !CPluginContext::Instance()->GetHostClient())
        return NoID;

    HotSpotRecord record;
    record.LocationEmapID = m_owner.GetID();
    record.EntityID = static_cast<int>(pElement->GetID());
    record.Type = m_enumKind;
    ApplyLook(record, WithName(look, *pElement));
    if (GetKindInfo(m_enumKind).bNeedsElement && m_setLeftGroup.count(record.EntityID))
        return NoID;
    if (m_elements.FindFirst([&](auto& other) { return other.GetEntityID() == record.EntityID; }))
        return NoID;

    // Goes back to the host unless the hotspot comes to be.
    const auto pHeld = std::make_shared<HeldElement>(HoldElement(m_enumKind, record.EntityID));
    if (!*pHeld && GetKindInfo(m_enumKind).bNeedsElement)
        return NoID;

    const std::optional<int> maxID = SelectMaxHotSpotId();
    if (!maxID)
        return NoID;
    record.ID = *maxID + 1;
    if (!InsertHotSpot(record))
        return NoID;

    AfterCommit([this, record, pHeld] {
        Adopt(GetKindInfo(m_enumKind).Create(record, pHeld->release()), Loading::Announced);
    });
    return record.ID;
}

int CHotSpotMgr::Rebind(int iID, const ovraclient::IElement* pElement, const ElementLook& look)
{
    const auto editLock = LockEdits();
    const CRefPtr<CHotSpot> pOld = FindById(iID);
    if (!pOld || !pElement)
        return NoID;
    if (!pOld->IsOtherElement(pElement))
        return pOld->SetLook(WithName(look, *pElement)) ? iID : NoID;
    return Replace(iID, [&] { return Add(pElement, look); });
}

CRefPtr<CHotSpot> CHotSpotMgr::FindByElement(const ovraclient::IElement* pElement) const
{
    return pElement ? FindByElementId(static_cast<int>(pElement->GetID())) : nullptr;
}

CRefPtr<CHotSpot> CHotSpotMgr::FindByElementId(int iElementID) const
{
    return m_elements.FindFirst([&](const CHotSpot& hotSpot) {
        return hotSpot.GetEntityID() == iElementID && hotSpot.GetElement();
    });
}

void CHotSpotMgr::OnElementLeftGroup(int iElementID)
{
    m_setLeftGroup.insert(iElementID);
    if (const CRefPtr<CHotSpot> pHotSpot = FindByElementId(iElementID))
        Delete(pHotSpot->GetID());
}

void CHotSpotMgr::OnElementJoinedGroup(int iElementID)
{
    m_setLeftGroup.erase(iElementID);
}

bool CHotSpotMgr::DeleteRow(int iID)
{
    return DeleteHotSpotById(iID);
}

void CHotSpotMgr::OnAdded(CHotSpot& hotSpot)
{
    m_owner.PostState({m_owner.GetID(), GetKindInfo(m_enumKind).enumAdded, {}, hotSpot.GetID()});
}

void CHotSpotMgr::OnDeleted(CHotSpot& hotSpot)
{
    hotSpot.ReleaseElement();
    m_owner.PostState({m_owner.GetID(), GetKindInfo(m_enumKind).enumDeleted, {}, hotSpot.GetID()});
}

} // namespace Cartolane
