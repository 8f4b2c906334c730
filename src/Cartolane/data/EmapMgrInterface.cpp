#include "Cartolane/data/EmapMgrInterface.h"

#include "Cartolane/data/EmapMgr.h"
#include "Tesselkit/Text.h"

namespace Cartolane {

using Tesselkit::ConvertFromUnicode;

CRefPtr<CEmap> CEmapMgrInterface::GetEmapById(int iEmapID)
{
    return CEmapMgr::Instance()->GetEmap(iEmapID);
}

bool CEmapMgrInterface::AddEmap(ovraclient::IGroup* pGroup, const QString& strName,
                                const QString& strPath, int* pNewEmapID)
{
    CEmapMgr* pEmapMgr = CEmapMgr::Instance();
    const auto editLock = LockEdits();
    const CRefPtr<CEmap> pHad = pEmapMgr->GetEmapByGroup(pGroup);
    const CRefPtr<CEmap> pEmap =
        pEmapMgr->CreateEmap(pGroup, ConvertFromUnicode(strName), ConvertFromUnicode(strPath));
    if (pNewEmapID)
        *pNewEmapID = pEmap && pEmap.Get() != pHad.Get() ? pEmap->GetID() : NoID;
    return bool(pEmap);
}

bool CEmapMgrInterface::AddChildEmap(int iParentID, const QString& strName, const QString& strPath)
{
    return bool(CEmapMgr::Instance()->CreateSubEmap(iParentID, ConvertFromUnicode(strName),
                                                    ConvertFromUnicode(strPath)));
}

bool CEmapMgrInterface::DeleteEmap(int iEmapID)
{
    return CEmapMgr::Instance()->DeleteEmap(iEmapID);
}

bool CEmapMgrInterface::GetEmapInfo(int iEmapID, EmapBriefInfo* pInfo)
{
    const auto pEmap = GetEmapById(iEmapID);
    if (!pEmap || !pInfo)
        return false;
    const EmapRecord row = pEmap->GetRecord();
    *pInfo = {row.Name,        row.MapFilePath, row.ViewXPos,    row.ViewYPos,
              row.IsLockScale, row.Scale,       row.ParentEmapID};
    return true;
}

bool CEmapMgrInterface::ModifyEmapName(int iEmapID, const QString& strName)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->SetName(ConvertFromUnicode(strName));
}

bool CEmapMgrInterface::ModifyEmapPath(int iEmapID, const QString& strPath)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->SetMapFilePath(ConvertFromUnicode(strPath));
}

bool CEmapMgrInterface::GetAllPicturePaths(QList<QString>& listPaths)
{
    const auto editLock = LockEdits();
    std::vector<EmapRecord> vcRecords;
    if (!SelectAllEmaps(vcRecords))
        return false;
    for (const EmapRecord& record : vcRecords)
        listPaths.append(Tesselkit::ConvertToUnicode(record.MapFilePath));
    return true;
}

bool CEmapMgrInterface::WriteLockScaleToDB(int iEmapID, bool bLocked)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->SetLockScale(bLocked);
}

bool CEmapMgrInterface::WriteScaleToDB(int iEmapID, double dScale)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->SetScale(dScale);
}

bool CEmapMgrInterface::WriteViewPosToDB(int iEmapID, int iX, int iY)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->SetViewPos(iX, iY);
}

bool CEmapMgrInterface::WriteLayoutToDB(int iEmapID, double dScale, const EmapPositions& positions)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->SaveLayout(dScale, positions);
}

bool CEmapMgrInterface::WriteAllElementPosToDB(int iEmapID, const EmapPositions& positions)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->SaveAllPositions(positions);
}

bool CEmapMgrInterface::WriteAllElementPosToDB(int iEmapID, const PositionList& cameras,
                                               const PositionList& alarmInputs,
                                               const PositionList& hotZones,
                                               const PositionList& doors,
                                               const PositionList& regions,
                                               const PositionList& alarmOutputs)
{
    return WriteAllElementPosToDB(iEmapID,
                                  {{cameras, alarmInputs, regions, doors, alarmOutputs}, hotZones});
}

int CEmapMgrInterface::GetParentEmapId(int iEmapID)
{
    const auto pParent = CEmapMgr::Instance()->GetParentEmap(iEmapID);
    return pParent ? pParent->GetID() : NoID;
}

int CEmapMgrInterface::GetSubEmapCount(int iEmapID)
{
    CEmapMgr::List vcChildren;
    CEmapMgr::Instance()->GetChildEmaps(iEmapID, vcChildren);
    return static_cast<int>(vcChildren.size());
}

bool CEmapMgrInterface::IsRootEmap(int iEmapID)
{
    return GetParentEmapId(iEmapID) == NoID;
}

bool CEmapMgrInterface::GetEmapHotspotList(int iEmapID, QList<EmapHotspotInfo>& listHotspots)
{
    const auto pEmap = GetEmapById(iEmapID);
    if (!pEmap)
        return false;
    for (const auto enumKind : {HotSpotKind::Camera, HotSpotKind::AlarmInput,
                                HotSpotKind::AlarmOutput, HotSpotKind::Region, HotSpotKind::Door}) {
        for (const auto& pHotSpot : pEmap->HotSpots(enumKind).Snapshot()) {
            const HotSpotRecord row = pHotSpot->GetRecord();
            listHotspots.append({row.Name, row.XPos, row.YPos, row.Color, row.PicIndex,
                                 row.EntityID, row.ID, enumKind});
        }
    }
    return true;
}

bool CEmapMgrInterface::GetEmapHotzoneList(int iEmapID, QList<EmapHotzoneInfo>& listHotzones)
{
    const auto pEmap = GetEmapById(iEmapID);
    if (!pEmap)
        return false;
    for (const auto& pHotZone : pEmap->HotZones().Snapshot()) {
        const HotZoneRecord row = pHotZone->GetRecord();
        listHotzones.append(
            {row.Name, row.XPos, row.YPos, row.Color, row.PicIndex, row.AssociatedEMapID, row.ID});
    }
    return true;
}

QString CEmapMgrInterface::GetHotspotName(int iEmapID, int iID)
{
    for (const auto enumKind :
         {HotSpotKind::Camera, HotSpotKind::AlarmInput, HotSpotKind::Door, HotSpotKind::Region}) {
        if (const auto pHotSpot = GetHotspot(enumKind, iID, iEmapID))
            return Tesselkit::ConvertToUnicode(pHotSpot->GetRecord().Name);
    }
    return {};
}

} // namespace Cartolane
