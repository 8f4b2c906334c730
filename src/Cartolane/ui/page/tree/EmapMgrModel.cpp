#include "Cartolane/ui/page/tree/EmapMgrModel.h"

#include "Cartolane/data/EmapMgr.h"
#include "Cartolane/ui/alarm/HotspotAlarmListener.h"
#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "Cartolane/ui/page/tree/EmapAreaModel.h"
#include "Cartolane/ui/page/tree/EmapModel.h"
#include "Cartolane/ui/page/tree/EmapModelFactories.h"

#include <QSet>

namespace Cartolane {

namespace {

/// Our factory makes every area of the tree.
CEmapAreaModel* AsEmapArea(Strativa::CAreaModel* pArea)
{
    return static_cast<CEmapAreaModel*>(pArea);
}

void UpdateLinkedMark(CEmapAreaModel* pArea)
{
    if (pArea && pArea->GetEmapID() != NoID)
        pArea->SetEmapLinked(bool(CEmapMgr::Instance()->GetLinkedHotZone(pArea->GetEmapID())));
}

/// Nobody hears of the elements of a group whose row has gone, or of any while there is no tree.
/// Their records would take the alarms of other hotspots, and pass theirs to the next with the id.
void ForgetAlarmsOfDeletedElements(const ovraclient::IGroupManager& groupMgr)
{
    QSet<QPair<int, int>> setHotspots;
    QSet<uint> setHotzones;
    CEmapMgr::List vcEmaps;
    CEmapMgr::Instance()->GetAllEmaps(vcEmaps);
    for (const CRefPtr<CEmap>& pEmap : vcEmaps) {
        ovraclient::GroupStruct struGroup;
        if (!groupMgr.GetGroupStruct(pEmap->GetGroupID(), struGroup))
            continue;
        for (HotSpotKind enumKind : AllHotSpotKinds) {
            for (const CRefPtr<CHotSpot>& pHotspot : pEmap->HotSpots(enumKind).Snapshot())
                setHotspots.insert({pEmap->GetID(), pHotspot->GetID()});
        }
        for (const CRefPtr<CHotZone>& pHotzone : pEmap->HotZones().Snapshot())
            setHotzones.insert(pHotzone->GetID());
    }

    CHotspotAlarmListener::Instance()->DeleteHotspotRecordsIf(
        [&](const HotspotAlarmInfoStruct& record) {
            return !setHotspots.contains({record.nEmapID, record.nHotspotID});
        });
    CHotzoneAlarmListener::Instance()->RetainHotzones(
        [&](uint uHotzoneID) { return setHotzones.contains(uHotzoneID); });
}

} // namespace

CEmapMgrModel::CEmapMgrModel(ovraclient::IGroupManager* pGroupMgr, QObject* pParent)
    : CLogicModel({{AllHotSpotKinds.begin(), AllHotSpotKinds.end()}}, pGroupMgr,
                  std::make_unique<CEmapLogicModelFactory>(), pParent)
{
    qRegisterMetaType<CEmapMgrEvent>("CEmapMgrEvent");
    connect(this, &CEmapMgrModel::SignalEmapMgrEvent, this, &CEmapMgrModel::OnEmapMgrEvent);
    // The map's row goes with a deleted map, the group's with a deleted group.
    connect(this, &CEmapMgrModel::rowsAboutToBeRemoved, this,
            [this, pGroupMgr](const QModelIndex& miParent, int iFirst) {
                if (!miParent.isValid() || index(iFirst, 0, miParent).data(EmapIDRole).isValid())
                    ForgetAlarmsOfDeletedElements(*pGroupMgr);
            });
    // A stored hotspot may be older than the row of its resource. One connection serves the groups.
    connect(this, &CEmapMgrModel::rowsInserted, this, [this](const QModelIndex& miParent) {
        if (CEmapAreaModel* pArea = GetEmapAreaModel(miParent))
            pArea->InitHotspotMarks();
    });
    CEmapMgr::Instance()->RegisterObserver(this);
    MarkLinkedEmaps();
    ForgetAlarmsOfDeletedElements(*pGroupMgr);
}

CEmapMgrModel::~CEmapMgrModel()
{
    CEmapMgr::Instance()->AsyncUnregisterObserver(this);
}

void CEmapMgrModel::MarkLinkedEmaps()
{
    for (Strativa::CAreaModel* pArea : GetAllAreaModels())
        UpdateLinkedMark(AsEmapArea(pArea));
}

void CEmapMgrModel::OnEmapMgrStateChanged(const EmapMgrStateParam& param)
{
    emit SignalEmapMgrEvent(CEmapMgrEvent(param));
}

void CEmapMgrModel::OnEmapMgrEvent(const CEmapMgrEvent& eventEmapMgr)
{
    switch (eventEmapMgr.kind) {
    case EmapMgrState::EmapAdded:
        if (const CRefPtr<CEmap> pEmap = CEmapMgr::Instance()->GetEmap(eventEmapMgr.emapId))
            AddEmapItem(pEmap->GetGroupID(), pEmap->GetID());
        break;
    case EmapMgrState::EmapDeleted:
        RemoveEmapItem(eventEmapMgr.emapId);
        break;
    case EmapMgrState::HotZoneAdded:
    case EmapMgrState::HotZoneDeleted:
        // Several zones may lead to one map.
        UpdateLinkedMark(FindAreaModelByEmapID(eventEmapMgr.emapId));
        break;
    case EmapMgrState::Unknown:
        break;
    }
}

void CEmapMgrModel::AddEmapItem(uint uGroupID, int nEmapID)
{
    if (CEmapAreaModel* pArea = AsEmapArea(FindAreaModelByAreaID(uGroupID)))
        pArea->AddEmapItem(nEmapID);
}

void CEmapMgrModel::RemoveEmapItem(int nEmapID)
{
    if (CEmapAreaModel* pArea = FindAreaModelByEmapID(nEmapID))
        pArea->RemoveEmapItem(nEmapID);
}

CEmapAreaModel* CEmapMgrModel::FindAreaModelByEmapID(uint uEmapID) const
{
    const int nEmapID = static_cast<int>(uEmapID);
    if (nEmapID == NoID)
        return nullptr;
    if (CEmapAreaModel* pLast = m_hashAreaOfEmap.value(uEmapID);
        pLast && pLast->GetEmapID() == nEmapID)
        return pLast;
    for (Strativa::CAreaModel* pArea : GetAllAreaModels()) {
        if (AsEmapArea(pArea)->GetEmapID() == nEmapID)
            return m_hashAreaOfEmap[uEmapID] = AsEmapArea(pArea);
    }
    return nullptr;
}

QModelIndex CEmapMgrModel::FindEmapIndex(uint uEmapID) const
{
    const CEmapAreaModel* pArea = FindAreaModelByEmapID(uEmapID);
    return pArea ? MapFromSource(pArea->MapFromSource(pArea->GetEmapModel()->index(0, 0)))
                 : QModelIndex();
}

QModelIndex CEmapMgrModel::FindLinkingEmapIndex(uint uEmapID) const
{
    if (static_cast<int>(uEmapID) == NoID)
        return {};
    const CRefPtr<CHotZone> pHotzone = CEmapMgr::Instance()->GetLinkedHotZone(uEmapID);
    return pHotzone ? FindEmapIndex(pHotzone->GetRecord().LocationEMapID) : QModelIndex();
}

CEmapAreaModel* CEmapMgrModel::GetEmapAreaModel(const QModelIndex& miGroup) const
{
    return AsEmapArea(GetAreaModel(miGroup));
}

ovraclient::IGroup* CEmapMgrModel::GetGroup(const QModelIndex& miGroup) const
{
    const CEmapAreaModel* pArea = GetEmapAreaModel(miGroup);
    return pArea ? pArea->GetGroup() : nullptr;
}

CRefPtr<CEmap> CEmapMgrModel::GetGroupEmap(const QModelIndex& miGroup) const
{
    const CEmapAreaModel* pArea = GetEmapAreaModel(miGroup);
    return pArea ? pArea->GetEmap() : nullptr;
}

int CEmapMgrModel::GetGroupEmapID(const QModelIndex& miGroup) const
{
    const CEmapAreaModel* pArea = GetEmapAreaModel(miGroup);
    return pArea ? pArea->GetEmapID() : NoID;
}

bool CEmapMgrModel::GetLinkedHotzone(const QModelIndex& miEmap, uint& uHotzoneID) const
{
    const QVariant emapID = miEmap.data(EmapIDRole);
    if (!emapID.isValid())
        return false;
    const CRefPtr<CHotZone> pHotzone = CEmapMgr::Instance()->GetLinkedHotZone(emapID.toInt());
    if (pHotzone)
        uHotzoneID = pHotzone->GetID();
    return bool(pHotzone);
}

} // namespace Cartolane
