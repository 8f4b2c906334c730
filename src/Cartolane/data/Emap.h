#pragma once

#include "Cartolane/data/HotSpotMgr.h"
#include "Cartolane/data/HotZoneMgr.h"
#include "ovraclient/Group.h"

#include <array>
#include <atomic>

namespace Cartolane {

/// The positions of all elements of a map.
struct EmapPositions
{
    /// By `IndexOf` the kind.
    std::array<PositionList, HotSpotKindCount> hotSpots;
    PositionList hotZones;
};

/// One map with its elements. It watches its group, and deletes the hotspot of an element that the
/// host deletes. A change is written at once; after false or null nothing has changed, and a map
/// that has been deleted refuses every change.
class CEmap final
    : public CStoredEntity<EmapRecord, UpdateEmap>,
      public CObserverList<CEmapObserver, EmapStateParam, &CEmapObserver::OnEmapStateChanged>,
      public ovraclient::IGroupObserver
{
public:
    /// The last error when the positions given are not as many as the elements.
    static constexpr int PositionCountError = 3;

    /// Takes over a group that was looked up, and loads the elements. The caller holds the edit
    /// lock, and calls `LeaveGroup` before letting go of the map.
    CEmap(const EmapRecord& record, ovraclient::IGroup& group, CHotZoneStateCallBack& callback);
    ~CEmap() override;

    /// Stops watching the group and hands it back. Never under the edit lock.
    void LeaveGroup(ovraclient::IGroupManager& host);
    /// Takes up the rows that are not in memory yet. The caller holds the edit lock.
    void LoadElements(Loading enumLoading);

    /// Null once the map has been deleted or unloaded.
    ovraclient::IGroup* GetGroup() const { return m_pGroup; }
    int GetGroupID() const { return m_iGroupID; }
    int GetParentID() const { return m_iParentID; }

    /// Refuses an empty name. Observers hear the uncut name, unless it is the stored one.
    bool SetName(const std::string& strName);
    /// Refuses a path that is empty or too long. Observers hear of it even when it is unchanged.
    bool SetMapFilePath(const std::string& strPath);
    bool SetLockScale(bool bLocked);
    bool SetScale(double dScale);
    bool SetViewPos(int iX, int iY);

    /// In one transaction. Each list must be as long as the map has elements of its kind; ids
    /// that are gone are passed over.
    bool SaveAllPositions(const EmapPositions& positions);
    /// The scale and any of the positions, in one transaction; ids that are gone are passed over.
    bool SaveLayout(double dScale, const EmapPositions& positions);

    CHotSpotMgr& HotSpots(HotSpotKind enumKind) { return m_hotSpots[IndexOf(enumKind)]; }
    const CHotSpotMgr& HotSpots(HotSpotKind enumKind) const
    {
        return m_hotSpots[IndexOf(enumKind)];
    }
    CHotZoneMgr& HotZones() { return m_hotZones; }
    const CHotZoneMgr& HotZones() const { return m_hotZones; }

    /// All or nothing.
    bool DeleteAllElements();

    void HandleGroupEvent(const ovraclient::GroupEvent& event) override;

    // The operations of the containers, named by kind.

    CRefPtr<CCameraHotSpot> AddCameraHotSpot(ovraclient::ICamera* pCamera);
    bool DeleteCameraHotSpot(int iID);
    bool DeleteAllCameraHotSpots();
    CRefPtr<CCameraHotSpot> GetCameraHotSpot(ovraclient::ICamera* pCamera) const;
    CRefPtr<CCameraHotSpot> GetCameraHotSpotById(int iID) const;
    bool ListCameraHotSpots(std::vector<CRefPtr<CCameraHotSpot>>& vcHotSpots) const;

    CRefPtr<CAlarmInputHotSpot> AddAlarmInputHotSpot(ovraclient::IAlarmInput* pInput);
    bool DeleteAlarmInputHotSpot(int iID);
    bool DeleteAllAlarmInputHotSpots();
    CRefPtr<CAlarmInputHotSpot> GetAlarmInputHotSpot(ovraclient::IAlarmInput* pInput) const;
    CRefPtr<CAlarmInputHotSpot> GetAlarmInputHotSpotById(int iID) const;
    bool ListAlarmInputHotSpots(std::vector<CRefPtr<CAlarmInputHotSpot>>& vcHotSpots) const;

    CRefPtr<CAlarmRegionHotSpot> AddAlarmRegionHotSpot(ovraclient::IRegion* pRegion);
    bool DeleteAlarmRegionHotSpot(int iID);
    bool DeleteAllAlarmRegionHotSpots();
    CRefPtr<CAlarmRegionHotSpot> GetAlarmRegionHotSpot(ovraclient::IRegion* pRegion) const;
    CRefPtr<CAlarmRegionHotSpot> GetAlarmRegionHotSpotById(int iID) const;
    bool ListAlarmRegionHotSpots(std::vector<CRefPtr<CAlarmRegionHotSpot>>& vcHotSpots) const;

    CRefPtr<CAcsDoorHotSpot> AddAcsDoorHotSpot(ovraclient::IDoor* pDoor);
    bool DeleteAcsDoorHotSpot(int iID);
    bool DeleteAllAcsDoorHotSpots();
    CRefPtr<CAcsDoorHotSpot> GetAcsDoorHotSpot(ovraclient::IDoor* pDoor) const;
    CRefPtr<CAcsDoorHotSpot> GetAcsDoorHotSpotById(int iID) const;
    bool ListAcsDoorHotSpots(std::vector<CRefPtr<CAcsDoorHotSpot>>& vcHotSpots) const;

    CRefPtr<CAlarmOutputHotSpot> AddAlarmOutputHotSpot(ovraclient::IAlarmOutput* pOutput);
    bool DeleteAlarmOutputHotSpot(int iID);
    bool DeleteAllAlarmOutputHotSpots();
    CRefPtr<CAlarmOutputHotSpot> GetAlarmOutputHotSpot(ovraclient::IAlarmOutput* pOutput) const;
    CRefPtr<CAlarmOutputHotSpot> GetAlarmOutputHotSpotById(int iID) const;
    bool ListAlarmOutputHotSpots(std::vector<CRefPtr<CAlarmOutputHotSpot>>& vcHotSpots) const;

    CRefPtr<CHotZone> AddHotZone(const std::string& strName, int iX, int iY, unsigned int nRgb,
                                 int iPicIndex, int iLinkedEmapID);
    bool DeleteHotZone(int iID) { return m_hotZones.Delete(iID); }
    bool DeleteAllHotZones() { return IsAlive() && m_hotZones.DeleteAll(); }
    CRefPtr<CHotZone> GetHotZoneById(int iID) const { return m_hotZones.FindById(iID); }
    CRefPtr<CHotZone> GetHotZoneLeadingTo(int iEmapID) const;
    bool ListHotZones(std::vector<CRefPtr<CHotZone>>& vcHotZones) const;

private:
    CRefPtr<CHotSpot> AddHotSpot(HotSpotKind enumKind, const ovraclient::IElement* pElement);
    bool DeleteAllHotSpots(HotSpotKind enumKind);

    const int m_iGroupID;
    const int m_iParentID;
    std::atomic<ovraclient::IGroup*> m_pGroup;
    std::array<CHotSpotMgr, HotSpotKindCount> m_hotSpots;
    CHotZoneMgr m_hotZones;
};

} // namespace Cartolane
