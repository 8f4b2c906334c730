#pragma once

#include "Cartolane/data/Events.h"
#include "Cartolane/data/RefPtr.h"
#include "Cartolane/ui/EmapRoles.h"
#include "Strativa/LogicModel.h"

namespace Cartolane {

class CEmap;
class CEmapAreaModel;

/// The map page's tree: the client's groups and resources, with a row for each group's map. It
/// follows the map data from the GUI thread's event loop. Several may live at once; while one does,
/// the alarm listener knows the hotspots.
///
/// What is not found is an invalid index, null, `NoID` or false. A finder searches below
/// `miParent`, a group's row, or else the whole tree. `FindElementIndex`, `FindElement`,
/// `GetElement` and `HasElementWithoutHotspot` do for any kind what the named forms do for one.
class CEmapMgrModel : public Strativa::CLogicModel, public CEmapMgrObserver
{
    Q_OBJECT

public:
    explicit CEmapMgrModel(ovraclient::IGroupManager* pGroupMgr, QObject* pParent = nullptr);
    ~CEmapMgrModel() override;

    void AddEmapItem(uint uGroupID, int nEmapID);
    void RemoveEmapItem(int nEmapID);

    QModelIndex FindEmapIndex(uint uEmapID) const;
    /// The row of the map whose hot zone leads to the given one.
    QModelIndex FindLinkingEmapIndex(uint uEmapID) const;
    CEmapAreaModel* FindAreaModelByEmapID(uint uEmapID) const;
    ovraclient::IGroup* GetGroup(const QModelIndex& miGroup) const;
    CRefPtr<CEmap> GetGroupEmap(const QModelIndex& miGroup) const;
    int GetGroupEmapID(const QModelIndex& miGroup) const;
    /// The hot zone on another map that leads to the map of that row.
    bool GetLinkedHotzone(const QModelIndex& miEmap, uint& uHotzoneID) const;

    /// Null for a row of another kind.
    ovraclient::IElement* GetElement(HotSpotKind enumKind, const QModelIndex& miRow) const;
    bool HasElementWithoutHotspot(HotSpotKind enumKind, const QModelIndex& miGroup) const;

    QModelIndex FindCameraIndex(uint uCameraID, const QModelIndex& miParent = {}) const;
    ovraclient::ICamera* GetCamera(const QModelIndex& miRow) const;
    ovraclient::ICamera* GetCameraByID(int nCameraID) const;
    bool HasCameraWithoutHotspot(const QModelIndex& miGroup) const;

    QModelIndex FindAlarmInputIndex(uint uAlarmInputID, const QModelIndex& miParent = {}) const;
    ovraclient::IAlarmInput* GetAlarmInput(const QModelIndex& miRow) const;
    ovraclient::IAlarmInput* GetAlarmInputByID(uint uAlarmInputID) const;
    bool HasAlarmInputWithoutHotspot(const QModelIndex& miGroup) const;

    QModelIndex FindRegionIndex(uint uRegionID, const QModelIndex& miParent = {}) const;
    ovraclient::IRegion* GetRegion(const QModelIndex& miRow) const;
    ovraclient::IRegion* GetRegionByID(uint uRegionID) const;
    bool HasRegionWithoutHotspot(const QModelIndex& miGroup) const;

    QModelIndex FindDoorIndex(uint uDoorID, const QModelIndex& miParent = {}) const;
    ovraclient::IDoor* GetDoor(const QModelIndex& miRow) const;
    ovraclient::IDoor* GetDoorByID(uint uDoorID) const;
    bool HasDoorWithoutHotspot(const QModelIndex& miGroup) const;

    QModelIndex FindAlarmOutputIndex(uint uAlarmOutputID, const QModelIndex& miParent = {}) const;
    ovraclient::IAlarmOutput* GetAlarmOutput(const QModelIndex& miRow) const;
    ovraclient::IAlarmOutput* GetAlarmOutputByID(uint uAlarmOutputID) const;
    bool HasAlarmOutputWithoutHotspot(const QModelIndex& miGroup) const;

    void OnEmapMgrStateChanged(const EmapMgrStateParam& param) override;

public slots:
    void OnEmapMgrEvent(const Cartolane::CEmapMgrEvent& eventEmapMgr);

signals:
    void SignalEmapMgrEvent(const Cartolane::CEmapMgrEvent& eventEmapMgr);

private:
    CEmapAreaModel* GetEmapAreaModel(const QModelIndex& miGroup) const;
    void MarkLinkedEmaps();

    /// Where each map was last found, so that an alarm need not walk the groups.
    mutable QHash<uint, QPointer<CEmapAreaModel>> m_hashAreaOfEmap;
};

} // namespace Cartolane
