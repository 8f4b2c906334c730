#pragma once

#include "Cartolane/data/Emap.h"
#include "Cartolane/data/EmapInfos.h"
#include "Tesselkit/UiSingleton.h"

#include <QColor>
#include <QList>
#include <QString>

namespace Cartolane {

/// The map page's door to the map data; it has no state. A missing map or element, a refusal and a
/// failed write all give false, null, an empty text or untouched outputs, and change nothing.
///
/// Mind the argument orders: the getters of objects take the element's id before the map's, and
/// the position writers take the map's id last.
class CEmapMgrInterface : public Tesselkit::CUiSingleton<CEmapMgrInterface>
{
public:
    static CRefPtr<CEmap> GetEmapById(int iEmapID);

    /// A group that has a map keeps it as it is, and the answer is true. `pNewEmapID`, when given,
    /// gets the new map's id, or `NoID` when no map was made.
    static bool AddEmap(ovraclient::IGroup* pGroup, const QString& strName, const QString& strPath,
                        int* pNewEmapID = nullptr);
    static bool AddChildEmap(int iParentID, const QString& strName, const QString& strPath);
    /// With its child maps, their elements and the hot zones that lead to them.
    static bool DeleteEmap(int iEmapID);
    static bool GetEmapInfo(int iEmapID, EmapBriefInfo* pInfo);
    static bool ModifyEmapName(int iEmapID, const QString& strName);
    static bool ModifyEmapPath(int iEmapID, const QString& strPath);
    /// Of every map in the database, those of groups that the host does not know included.
    static bool GetAllPicturePaths(QList<QString>& listPaths);
    static bool WriteLockScaleToDB(int iEmapID, bool bLocked);
    static bool WriteScaleToDB(int iEmapID, double dScale);
    static bool WriteViewPosToDB(int iEmapID, int iX, int iY);
    /// See `CEmap::SaveLayout`.
    static bool WriteLayoutToDB(int iEmapID, double dScale, const EmapPositions& positions);
    /// See `CEmap::SaveAllPositions`.
    static bool WriteAllElementPosToDB(int iEmapID, const EmapPositions& positions);
    static bool WriteAllElementPosToDB(int iEmapID, const PositionList& cameras,
                                       const PositionList& alarmInputs,
                                       const PositionList& hotZones, const PositionList& doors,
                                       const PositionList& regions,
                                       const PositionList& alarmOutputs);
    /// `NoID` for a map that is missing or has no parent.
    static int GetParentEmapId(int iEmapID);
    static int GetSubEmapCount(int iEmapID);
    /// True also for a missing map.
    static bool IsRootEmap(int iEmapID);

    /// Appends cameras, alarm inputs, alarm outputs, regions and doors, each in ascending id.
    static bool GetEmapHotspotList(int iEmapID, QList<EmapHotspotInfo>& listHotspots);
    /// Appends, in ascending id.
    static bool GetEmapHotzoneList(int iEmapID, QList<EmapHotzoneInfo>& listHotzones);
    /// Alarm outputs are not searched.
    static QString GetHotspotName(int iEmapID, int iID);

    /// With an empty name the hotspot gets the element's own.
    static bool AddHotspot(HotSpotKind enumKind, const ovraclient::IElement* pElement, int iEmapID,
                           const QString& strName, int iX, int iY, const QColor& color,
                           int iPicIndex);
    static bool DeleteHotspot(HotSpotKind enumKind, int iEmapID, int iID);
    static CRefPtr<CHotSpot> GetHotspot(HotSpotKind enumKind, int iID, int iEmapID);
    static void GetHotspotPos(HotSpotKind enumKind, int iEmapID, int iID, int& iX, int& iY);
    static bool ModifyHotspotColor(HotSpotKind enumKind, int iEmapID, int iID, const QColor& color);
    static bool ModifyHotspotIcon(HotSpotKind enumKind, int iEmapID, int iID, int iPicIndex);
    static bool ModifyHotspotName(HotSpotKind enumKind, int iEmapID, int iID,
                                  const QString& strName);
    static bool WriteHotspotPosToDB(HotSpotKind enumKind, int iID, int iX, int iY, int iEmapID);
    /// Binds the hotspot to another element, all or nothing. It then has another id, unless the
    /// element is the same.
    static bool RebindHotspot(HotSpotKind enumKind, int iEmapID, int iID,
                              const ovraclient::IElement* pElement, const QString& strName, int iX,
                              int iY, const QColor& color, int iPicIndex, int& iNewID);

    // A "hot region" is a hot zone.
    static bool AddHotRegion(int iEmapID, const QString& strName, int iX, int iY,
                             const QColor& color, int iPicIndex, int iLinkedEmapID);
    static bool DeleteHotRegion(int iEmapID, int iID);
    static CRefPtr<CHotZone> GetHotRegion(int iID, int iEmapID);
    static void GetHotRegionPos(int iEmapID, int iID, int& iX, int& iY);
    static bool ModifyHotRegionColor(int iEmapID, int iID, const QColor& color);
    static bool ModifyHotRegionIcon(int iEmapID, int iID, int iPicIndex);
    static bool ModifyHotRegionName(int iEmapID, int iID, const QString& strName);
    static bool WriteHotRegionPosToDB(int iID, int iX, int iY, int iEmapID);
    /// As `RebindHotspot`, for the map that the hot zone leads to.
    static bool RebindHotRegion(int iEmapID, int iID, const QString& strName, int iX, int iY,
                                const QColor& color, int iPicIndex, int iLinkedEmapID, int& iNewID);

    // The hotspot operations, named by kind; a "region input" is an alarm region.

    static bool AddCameraHotspot(ovraclient::ICamera* pCamera, int iEmapID, const QString& strName,
                                 int iX, int iY, const QColor& color, int iPicIndex);
    static bool DeleteCameraHotspot(int iEmapID, int iID);
    static CRefPtr<CCameraHotSpot> GetCameraHotspot(int iID, int iEmapID);
    static void GetCameraHotspotPos(int iEmapID, int iID, int& iX, int& iY);
    static bool ModifyCameraHotspotColor(int iEmapID, int iID, const QColor& color);
    static bool ModifyCameraHotspotIcon(int iEmapID, int iID, int iPicIndex);
    static bool ModifyCameraHotspotName(int iEmapID, int iID, const QString& strName);
    static bool WriteCameraHotspotPosToDB(int iID, int iX, int iY, int iEmapID);
    static bool ModifyCameraHotspot(int iEmapID, int iID, ovraclient::ICamera* pCamera,
                                    const QString& strName, int iX, int iY, const QColor& color,
                                    int iPicIndex, int& iNewID);

    static bool AddAlarmInHotspot(ovraclient::IAlarmInput* pInput, int iEmapID,
                                  const QString& strName, int iX, int iY, const QColor& color,
                                  int iPicIndex);
    static bool DeleteAlarmInHotspot(int iEmapID, int iID);
    static CRefPtr<CAlarmInputHotSpot> GetAlarmInHotspot(int iID, int iEmapID);
    static void GetAlarmInHotspotPos(int iEmapID, int iID, int& iX, int& iY);
    static bool ModifyAlarmInHotspotColor(int iEmapID, int iID, const QColor& color);
    static bool ModifyAlarmInHotspotIcon(int iEmapID, int iID, int iPicIndex);
    static bool ModifyAlarmInHotspotName(int iEmapID, int iID, const QString& strName);
    static bool WriteAlarmInHotspotPosToDB(int iID, int iX, int iY, int iEmapID);

    static bool AddRegionInputHotspot(ovraclient::IRegion* pRegion, int iEmapID,
                                      const QString& strName, int iX, int iY, const QColor& color,
                                      int iPicIndex);
    static bool DeleteRegionInputHotspot(int iEmapID, int iID);
    static CRefPtr<CAlarmRegionHotSpot> GetRegionInputHotspot(int iID, int iEmapID);
    static void GetRegionInputHotspotPos(int iEmapID, int iID, int& iX, int& iY);
    static bool ModifyRegionInputHotspotColor(int iEmapID, int iID, const QColor& color);
    static bool ModifyRegionInputHotspotIcon(int iEmapID, int iID, int iPicIndex);
    static bool ModifyRegionInputHotspotName(int iEmapID, int iID, const QString& strName);
    static bool WriteRegionInputHotspotPosToDB(int iID, int iX, int iY, int iEmapID);

    static bool AddDoorHotspot(ovraclient::IDoor* pDoor, int iEmapID, const QString& strName,
                               int iX, int iY, const QColor& color, int iPicIndex);
    static bool DeleteDoorHotspot(int iEmapID, int iID);
    static CRefPtr<CAcsDoorHotSpot> GetDoorHotspot(int iID, int iEmapID);
    static void GetDoorHotspotPos(int iEmapID, int iID, int& iX, int& iY);
    static bool ModifyDoorHotspotColor(int iEmapID, int iID, const QColor& color);
    static bool ModifyDoorHotspotIcon(int iEmapID, int iID, int iPicIndex);
    static bool ModifyDoorHotspotName(int iEmapID, int iID, const QString& strName);
    static bool WriteDoorHotspotPosToDB(int iID, int iX, int iY, int iEmapID);

    static bool AddAlarmOutputHotspot(ovraclient::IAlarmOutput* pOutput, int iEmapID,
                                      const QString& strName, int iX, int iY, const QColor& color,
                                      int iPicIndex);
    static bool DeleteAlarmOutputHotspot(int iEmapID, int iID);
    static CRefPtr<CAlarmOutputHotSpot> GetAlarmOutputHotspot(int iID, int iEmapID);
    static void GetAlarmOutputHotspotPos(int iEmapID, int iID, int& iX, int& iY);
    static bool ModifyAlarmOutputHotspotColor(int iEmapID, int iID, const QColor& color);
    static bool ModifyAlarmOutputHotspotIcon(int iEmapID, int iID, int iPicIndex);
    static bool ModifyAlarmOutputHotspotName(int iEmapID, int iID, const QString& strName);
    static bool WriteAlarmOutputHotspotPosToDB(int iID, int iX, int iY, int iEmapID);
};

} // namespace Cartolane
