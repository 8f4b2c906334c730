#pragma once

#include "Cartolane/data/Records.h"
#include "Cartolane/data/RefPtr.h"
#include "Strativa/AreaModel.h"

namespace Cartolane {

class CEmap;
class CEmapModel;
class CHotSpot;

/// One group of the map tree: its map's row, then its resources, marked where they have a hotspot.
/// It also keeps the alarm listener told of the map's hotspots.
class CEmapAreaModel : public Strativa::CAreaModel
{
    Q_OBJECT

public:
    /// `param` lists all five kinds.
    CEmapAreaModel(const Strativa::LogicNodeParam& param, ovraclient::IGroupManager* pGroupMgr,
                   uint uAreaID, Strativa::CLogicModelFactory* pFactory, QObject* pParent);

    void AddEmapItem(int nEmapID);
    void RemoveEmapItem(int nEmapID);
    CRefPtr<CEmap> GetEmap() const;
    /// `NoID` without a map.
    int GetEmapID() const;
    CEmapModel* GetEmapModel() const { return m_pEmapModel; }
    void SetEmapLinked(bool bLinked);

    /// Marks and registers every hotspot that the map has now.
    void InitHotspotMarks();
    bool HasElementWithoutHotspot(HotSpotKind enumKind) const;

private:
    void FollowEmapModel();
    void ConnectHotspotSignals();
    void OnCameraHotspotAdded(uint uHotspotID, uint uEmapID);
    void OnCameraHotspotDeleted(uint uHotspotID, uint uEmapID);
    void OnAlarmInHotspotAdded(uint uHotspotID, uint uEmapID);
    void OnAlarmInHotspotDeleted(uint uHotspotID, uint uEmapID);
    void OnRegionHotspotAdded(uint uHotspotID, uint uEmapID);
    void OnRegionHotspotDeleted(uint uHotspotID, uint uEmapID);
    void OnDoorHotspotAdded(uint uHotspotID, uint uEmapID);
    void OnDoorHotspotDeleted(uint uHotspotID, uint uEmapID);
    void OnAlarmOutHotspotAdded(uint uHotspotID, uint uEmapID);
    void OnAlarmOutHotspotDeleted(uint uHotspotID, uint uEmapID);

    void OnHotspotAdded(HotSpotKind enumKind, uint uHotspotID, uint uEmapID);
    void OnHotspotDeleted(HotSpotKind enumKind, uint uHotspotID, uint uEmapID);
    void TakeUpHotspot(const CHotSpot& hotspot, uint uEmapID);

    CEmapModel* const m_pEmapModel;
};

} // namespace Cartolane
