#include "Cartolane/data/EmapMgrInterface.h"

namespace Cartolane {

bool CEmapMgrInterface::AddCameraHotspot(ovraclient::ICamera* pCamera, int iEmapID,
                                         const QString& strName, int iX, int iY,
                                         const QColor& color, int iPicIndex)
{
    return AddHotspot(HotSpotKind::Camera, pCamera, iEmapID, strName, iX, iY, color, iPicIndex);
}

bool CEmapMgrInterface::DeleteCameraHotspot(int iEmapID, int iID)
{
    return DeleteHotspot(HotSpotKind::Camera, iEmapID, iID);
}

CRefPtr<CCameraHotSpot> CEmapMgrInterface::GetCameraHotspot(int iID, int iEmapID)
{
    return GetHotspot(HotSpotKind::Camera, iID, iEmapID).As<CCameraHotSpot>();
}

void CEmapMgrInterface::GetCameraHotspotPos(int iEmapID, int iID, int& iX, int& iY)
{
    GetHotspotPos(HotSpotKind::Camera, iEmapID, iID, iX, iY);
}

bool CEmapMgrInterface::ModifyCameraHotspotColor(int iEmapID, int iID, const QColor& color)
{
    return ModifyHotspotColor(HotSpotKind::Camera, iEmapID, iID, color);
}

bool CEmapMgrInterface::ModifyCameraHotspotIcon(int iEmapID, int iID, int iPicIndex)
{
    return ModifyHotspotIcon(HotSpotKind::Camera, iEmapID, iID, iPicIndex);
}

bool CEmapMgrInterface::ModifyCameraHotspotName(int iEmapID, int iID, const QString& strName)
{
    return ModifyHotspotName(HotSpotKind::Camera, iEmapID, iID, strName);
}

bool CEmapMgrInterface::WriteCameraHotspotPosToDB(int iID, int iX, int iY, int iEmapID)
{
    return WriteHotspotPosToDB(HotSpotKind::Camera, iID, iX, iY, iEmapID);
}

bool CEmapMgrInterface::ModifyCameraHotspot(int iEmapID, int iID, ovraclient::ICamera* pCamera,
                                            const QString& strName, int iX, int iY,
                                            const QColor& color, int iPicIndex, int& iNewID)
{
    return RebindHotspot(HotSpotKind::Camera, iEmapID, iID, pCamera, strName, iX, iY, color,
                         iPicIndex, iNewID);
}

bool CEmapMgrInterface::AddAlarmInHotspot(ovraclient::IAlarmInput* pInput, int iEmapID,
                                          const QString& strName, int iX, int iY,
                                          const QColor& color, int iPicIndex)
{
    return AddHotspot(HotSpotKind::AlarmInput, pInput, iEmapID, strName, iX, iY, color, iPicIndex);
}

bool CEmapMgrInterface::DeleteAlarmInHotspot(int iEmapID, int iID)
{
    return DeleteHotspot(HotSpotKind::AlarmInput, iEmapID, iID);
}

CRefPtr<CAlarmInputHotSpot> CEmapMgrInterface::GetAlarmInHotspot(int iID, int iEmapID)
{
    return GetHotspot(HotSpotKind::AlarmInput, iID, iEmapID).As<CAlarmInputHotSpot>();
}

void CEmapMgrInterface::GetAlarmInHotspotPos(int iEmapID, int iID, int& iX, int& iY)
{
    GetHotspotPos(HotSpotKind::AlarmInput, iEmapID, iID, iX, iY);
}

bool CEmapMgrInterface::ModifyAlarmInHotspotColor(int iEmapID, int iID, const QColor& color)
{
    return ModifyHotspotColor(HotSpotKind::AlarmInput, iEmapID, iID, color);
}

bool CEmapMgrInterface::ModifyAlarmInHotspotIcon(int iEmapID, int iID, int iPicIndex)
{
    return ModifyHotspotIcon(HotSpotKind::AlarmInput, iEmapID, iID, iPicIndex);
}

bool CEmapMgrInterface::ModifyAlarmInHotspotName(int iEmapID, int iID, const QString& strName)
{
    return ModifyHotspotName(HotSpotKind::AlarmInput, iEmapID, iID, strName);
}

bool CEmapMgrInterface::WriteAlarmInHotspotPosToDB(int iID, int iX, int iY, int iEmapID)
{
    return WriteHotspotPosToDB(HotSpotKind::AlarmInput, iID, iX, iY, iEmapID);
}

bool CEmapMgrInterface::AddRegionInputHotspot(ovraclient::IRegion* pRegion, int iEmapID,
                                              const QString& strName, int iX, int iY,
                                              const QColor& color, int iPicIndex)
{
    return AddHotspot(HotSpotKind::Region, pRegion, iEmapID, strName, iX, iY, color, iPicIndex);
}

bool CEmapMgrInterface::DeleteRegionInputHotspot(int iEmapID, int iID)
{
    return DeleteHotspot(HotSpotKind::Region, iEmapID, iID);
}

CRefPtr<CAlarmRegionHotSpot> CEmapMgrInterface::GetRegionInputHotspot(int iID, int iEmapID)
{
    return GetHotspot(HotSpotKind::Region, iID, iEmapID).As<CAlarmRegionHotSpot>();
}

void CEmapMgrInterface::GetRegionInputHotspotPos(int iEmapID, int iID, int& iX, int& iY)
{
    GetHotspotPos(HotSpotKind::Region, iEmapID, iID, iX, iY);
}

bool CEmapMgrInterface::ModifyRegionInputHotspotColor(int iEmapID, int iID, const QColor& color)
{
    return ModifyHotspotColor(HotSpotKind::Region, iEmapID, iID, color);
}

bool CEmapMgrInterface::ModifyRegionInputHotspotIcon(int iEmapID, int iID, int iPicIndex)
{
    return ModifyHotspotIcon(HotSpotKind::Region, iEmapID, iID, iPicIndex);
}

bool CEmapMgrInterface::ModifyRegionInputHotspotName(int iEmapID, int iID, const QString& strName)
{
    return ModifyHotspotName(HotSpotKind::Region, iEmapID, iID, strName);
}

bool CEmapMgrInterface::WriteRegionInputHotspotPosToDB(int iID, int iX, int iY, int iEmapID)
{
    return WriteHotspotPosToDB(HotSpotKind::Region, iID, iX, iY, iEmapID);
}

bool CEmapMgrInterface::AddDoorHotspot(ovraclient::IDoor* pDoor, int iEmapID,
                                       const QString& strName, int iX, int iY, const QColor& color,
                                       int iPicIndex)
{
    return AddHotspot(HotSpotKind::Door, pDoor, iEmapID, strName, iX, iY, color, iPicIndex);
}

bool CEmapMgrInterface::DeleteDoorHotspot(int iEmapID, int iID)
{
    return DeleteHotspot(HotSpotKind::Door, iEmapID, iID);
}

CRefPtr<CAcsDoorHotSpot> CEmapMgrInterface::GetDoorHotspot(int iID, int iEmapID)
{
    return GetHotspot(HotSpotKind::Door, iID, iEmapID).As<CAcsDoorHotSpot>();
}

void CEmapMgrInterface::GetDoorHotspotPos(int iEmapID, int iID, int& iX, int& iY)
{
    GetHotspotPos(HotSpotKind::Door, iEmapID, iID, iX, iY);
}

bool CEmapMgrInterface::ModifyDoorHotspotColor(int iEmapID, int iID, const QColor& color)
{
    return ModifyHotspotColor(HotSpotKind::Door, iEmapID, iID, color);
}

bool CEmapMgrInterface::ModifyDoorHotspotIcon(int iEmapID, int iID, int iPicIndex)
{
    return ModifyHotspotIcon(HotSpotKind::Door, iEmapID, iID, iPicIndex);
}

bool CEmapMgrInterface::ModifyDoorHotspotName(int iEmapID, int iID, const QString& strName)
{
    return ModifyHotspotName(HotSpotKind::Door, iEmapID, iID, strName);
}

bool CEmapMgrInterface::WriteDoorHotspotPosToDB(int iID, int iX, int iY, int iEmapID)
{
    return WriteHotspotPosToDB(HotSpotKind::Door, iID, iX, iY, iEmapID);
}

bool CEmapMgrInterface::AddAlarmOutputHotspot(ovraclient::IAlarmOutput* pOutput, int iEmapID,
                                              const QString& strName, int iX, int iY,
                                              const QColor& color, int iPicIndex)
{
    return AddHotspot(HotSpotKind::AlarmOutput, pOutput, iEmapID, strName, iX, iY, color,
                      iPicIndex);
}

bool CEmapMgrInterface::DeleteAlarmOutputHotspot(int iEmapID, int iID)
{
    return DeleteHotspot(HotSpotKind::AlarmOutput, iEmapID, iID);
}

CRefPtr<CAlarmOutputHotSpot> CEmapMgrInterface::GetAlarmOutputHotspot(int iID, int iEmapID)
{
    return GetHotspot(HotSpotKind::AlarmOutput, iID, iEmapID).As<CAlarmOutputHotSpot>();
}

void CEmapMgrInterface::GetAlarmOutputHotspotPos(int iEmapID, int iID, int& iX, int& iY)
{
    GetHotspotPos(HotSpotKind::AlarmOutput, iEmapID, iID, iX, iY);
}

bool CEmapMgrInterface::ModifyAlarmOutputHotspotColor(int iEmapID, int iID, const QColor& color)
{
    return ModifyHotspotColor(HotSpotKind::AlarmOutput, iEmapID, iID, color);
}

bool CEmapMgrInterface::ModifyAlarmOutputHotspotIcon(int iEmapID, int iID, int iPicIndex)
{
    return ModifyHotspotIcon(HotSpotKind::AlarmOutput, iEmapID, iID, iPicIndex);
}

bool CEmapMgrInterface::ModifyAlarmOutputHotspotName(int iEmapID, int iID, const QString& strName)
{
    return ModifyHotspotName(HotSpotKind::AlarmOutput, iEmapID, iID, strName);
}

bool CEmapMgrInterface::WriteAlarmOutputHotspotPosToDB(int iID, int iX, int iY, int iEmapID)
{
    return WriteHotspotPosToDB(HotSpotKind::AlarmOutput, iID, iX, iY, iEmapID);
}

} // namespace Cartolane
