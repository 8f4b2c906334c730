#pragma once

#include "Cartolane/data/Events.h"
#include "Cartolane/data/RefPtr.h"
#include "Tesselkit/StandardItemModel.h"

namespace Cartolane {

class CEmap;

/// A group's map as one row, or no row while it has none. It follows the map in the GUI thread and
/// passes the coming and going of hotspots on.
class CEmapModel : public Tesselkit::CStandardItemModel, public CEmapObserver
{
    Q_OBJECT

public:
    CEmapModel(ovraclient::IGroupManager* pGroupMgr, uint uAreaID, QObject* pParent);
    ~CEmapModel() override;

    /// Ignored while a map is held.
    void AddEmapItem(uint uEmapID);
    /// Ignored for any map but the held one.
    void RemoveEmapItem(uint uEmapID);
    /// `NoID` without a map.
    int GetEmapID() const;
    CRefPtr<CEmap> GetEmap() const;
    /// Reports the row as changed, so that a page that shows the map reads it again.
    void AnnounceChange();

    void OnEmapStateChanged(const EmapStateParam& param) override;

public slots:
    void OnEmapEvent(const Cartolane::CEmapEvent& eventEmap);

signals:
    void SignalEmapEvent(const Cartolane::CEmapEvent& eventEmap);

    void SignalCameraHotspotAdded(uint uHotspotID, uint uEmapID);
    void SignalCameraHotspotDeleted(uint uHotspotID, uint uEmapID);
    void SignalAlarmInHotspotAdded(uint uHotspotID, uint uEmapID);
    void SignalAlarmInHotspotDeleted(uint uHotspotID, uint uEmapID);
    void SignalDoorHotspotAdded(uint uHotspotID, uint uEmapID);
    void SignalDoorHotspotDeleted(uint uHotspotID, uint uEmapID);
    void SignalRegionHotspotAdded(uint uHotspotID, uint uEmapID);
    void SignalRegionHotspotDeleted(uint uHotspotID, uint uEmapID);
    void SignalAlarmOutHotspotAdded(uint uHotspotID, uint uEmapID);
    void SignalAlarmOutHotspotDeleted(uint uHotspotID, uint uEmapID);

private:
    void UpdateRow(int iRole, const QVariant& value);
    void OnHotzoneEvent(const CEmapEvent& eventEmap);
    void OnHotspotEvent(const CEmapEvent& eventEmap);

    ovraclient::IGroupManager* const m_pGroupMgr;
    ovraclient::IGroup* const m_pGroup;
    CRefPtr<CEmap> m_pEmap;
};

} // namespace Cartolane
