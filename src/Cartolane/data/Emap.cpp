/*
 * Edits one map's own row and passes work on its elements to a container per hotspot kind and one
 * for hot zones. Single fields go through Change, whose callback alters the row and tells whether
 * anything differs. Edits that span several containers run in InTransaction, where one false
 * undoes them all. Events from the group arrive in HandleGroupEvent, which takes the edit lock and
 * forwards them to the container of the matching kind.
 */
#include "Cartolane/data/Emap.h"

#include "Cartolane/data/HotSpotKinds.h"
#include "Fundix/Error.h"

#include <cmath>

namespace Cartolane {

namespace {
// Scales closer than this count as equal: going from 1.0 to 1.00000000005 differs by 5e-11 and is
// no change.
constexpr double ScaleTolerance = 1e-10;
}

// The containers must stand in the order of IndexOf, because HotSpots picks one by that index.
CEmap::CEmap(const EmapRecord& record, ovraclient::IGroup& group, CHotZoneStateCallBack& callback)
    : CStoredEntity(record),
      m_iGroupID(record.GroupID),
      m_iParentID(record.ParentEmapID),
      m_pGroup(&group),
      m_hotSpots{{{*this, HotSpotKind::Camera},
                  {*this, HotSpotKind::AlarmInput},
                  {*this, HotSpotKind::Region},
                  {*this, HotSpotKind::Door},
                  {*this, HotSpotKind::AlarmOutput}}},
      m_hotZones(*this, callback)
{
    // First, so that an element deleted during the loading is reported, after it.
    group.RegisterObserver(this);
    LoadElements(Loading::Silent);
}

CEmap::~CEmap()
{
    // Waits here because the members still exist in this body; in a base class destructor they
    // would be gone already.
    WaitForNotices();
}

void CEmap::LeaveGroup(ovraclient::IGroupManager& host)
{
    // The atomic exchange lets just one caller get the pointer, so the group is unregistered and
    // released once even if this is called again.
    if (ovraclient::IGroup* pGroup = m_pGroup.exchange(nullptr)) {
        pGroup->UnregisterObserver(this);
        host.ReleaseGroup(pGroup);
    }
}

void CEmap::LoadElements(Loading enumLoading)
{
    for (CHotSpotMgr& hotSpots : m_hotSpots)
        hotSpots.Load(enumLoading);
    m_hotZones.Load(enumLoading);
}

bool CEmap::SetName(const std::string& strName)
{
    const auto editLock = LockEdits();
    const std::string strStored = ToStoredName(strName);
    // Compared before Change overwrites the record, and with the uncut name. A name that had to be
    // cut therefore differs from the stored one and is announced again each time it is set.
    const bool bIsNews = strName != GetRecord().Name;
    if (strStored.empty() || !Change([&](EmapRecord& row) { return Assign(row.Name, strStored); }))
        return false;
    if (bIsNews)
        PostState({GetID(), EmapState::NameChanged, strName});
    return true;
}

bool CEmap::SetMapFilePath(const std::string& strPath)
{
    const auto editLock = LockEdits();
    if (strPath.empty() || !IsStorablePath(strPath)
        || !Change([&](EmapRecord& row) { return Assign(row.MapFilePath, strPath); }))
        return false;
    PostState({GetID(), EmapState::PathChanged, strPath});
    return true;
}

bool CEmap::SetLockScale(bool bLocked)
{
    return Change([&](EmapRecord& row) { return Assign(row.IsLockScale, bLocked); });
}

bool CEmap::SetScale(double dScale)
{
    return Change([&](EmapRecord& row) {
        // The exchange stores the new scale and yields the old one for the comparison.
        return std::abs(std::exchange(row.Scale, dScale) - dScale) > ScaleTolerance;
    });
}

bool CEmap::SetViewPos(int iX, int iY)
{
    return Change([&](EmapRecord& row) {
        // Kept in a variable so that both assignments run; joined directly by ||, a change in x
        // would skip the one for y.
        const bool bMovedInX = Assign(row.ViewXPos, iX);
        return Assign(row.ViewYPos, iY) || bMovedInX;
    });
}

bool CEmap::SaveAllPositions(const EmapPositions& positions)
{
    const auto isComplete = [](const auto& elements, const PositionList& list) {
        return elements.GetCount() == list.size();
    };

    // Held from the count to the save, so that no edit under this lock changes the number of
    // elements in between. InTransaction can take it again because it is recursive.
    const auto editLock = LockEdits();
    if (!IsAlive())
        return false;
    if (!std::equal(m_hotSpots.begin(), m_hotSpots.end(), positions.hotSpots.begin(), isComplete)
        || !isComplete(m_hotZones, positions.hotZones)) {
        Fundix::Error::SetLastError(Fundix::Error::Module::Client, PositionCountError);
        return false;
    }
    // Passing the present scale makes the SetScale step a change of nothing.
    return SaveLayout(GetRecord().Scale, positions);
}

bool CEmap::SaveLayout(double dScale, const EmapPositions& positions)
{
    return InTransaction([&] {
        const auto saveKind = [&](HotSpotKind enumKind) {
            return HotSpots(enumKind).SetPositions(positions.hotSpots[IndexOf(enumKind)]);
        };
        // Stops at the first failure, and the false makes InTransaction roll back the scale and
        // the kinds already written.
        return SetScale(dScale)
               && std::all_of(AllHotSpotKinds.begin(), AllHotSpotKinds.end(), saveKind)
               && m_hotZones.SetPositions(positions.hotZones);
    });
}

bool CEmap::DeleteAllElements()
{
    return InTransaction([this] {
        return DeleteAllCameraHotSpots() && DeleteAllAlarmInputHotSpots()
               && DeleteAllAlarmRegionHotSpots() && DeleteAllAcsDoorHotSpots()
               && DeleteAllHotZones() && DeleteAllAlarmOutputHotSpots();
    });
}

void CEmap::HandleGroupEvent(const ovraclient::GroupEvent& event)
{
    const int iElementID = static_cast<int>(event.nElementID);
    for (const HotSpotKind enumKind : AllHotSpotKinds) {
        const HotSpotKindInfo& kind = GetKindInfo(enumKind);
        // The lock is taken only inside a matching branch, so events that concern no hotspot kind
        // do not wait for a running edit.
        if (event.enumKind == kind.enumElementDeleted) {
            const auto editLock = LockEdits();
            HotSpots(enumKind).OnElementLeftGroup(iElementID);
        } else if (event.enumKind == kind.enumElementAdded) {
            const auto editLock = LockEdits();
            HotSpots(enumKind).OnElementJoinedGroup(iElementID);
        }
    }
}

} // namespace Cartolane
