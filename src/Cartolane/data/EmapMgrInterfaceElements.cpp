/*
 * Carries out calls on the elements of one map: finds the map by id, picks the container for the
 * hotspot kind or for the hot regions, and hands the work to that container or to a single
 * element. An unknown map or element gives false or null, and position outputs stay untouched.
 * `GetHotspot` and `GetHotRegion` are the shared route to reading a position and to changing a
 * colour, icon, name or position. Qt names and colours are converted here before they are passed
 * on.
 */
#include "Cartolane/data/EmapMgrInterface.h"

#include "Tesselkit/Text.h"

namespace Cartolane {

namespace {

using Tesselkit::ConvertFromUnicode;

ElementLook MakeLook(const QString& strName, int iX, int iY, const QColor& color, int iPicIndex)
{
    // `rgb()` is unsigned with its top byte at 255, so as an int each colour is negative: red,
    // 0xFFFF0000, becomes -65536. A colour's own transparency is lost.
    return {ConvertFromUnicode(strName), iX, iY, static_cast<int>(color.rgb()), iPicIndex};
}

template <class T>
void ReadPos(const CRefPtr<T>& pElement, int& iX, int& iY)
{
    // Without an element the outputs keep the caller's values, so a caller that has to notice a
    // miss must set them beforehand.
    if (!pElement)
        return;
    // One copy serves both coordinates, so X and Y come from the same record.
    const auto record = pElement->GetRecord();
    iX = record.XPos;
    iY = record.YPos;
}

// Turns an id into a success flag plus an output. `NoID` leaves `iOutput` as it was.
bool PassOnId(int iID, int& iOutput)
{
    if (iID != NoID)
        iOutput = iID;
    return iID != NoID;
}

} // namespace

bool CEmapMgrInterface::AddHotspot(HotSpotKind enumKind, const ovraclient::IElement* pElement,
                                   int iEmapID, const QString& strName, int iX, int iY,
                                   const QColor& color, int iPicIndex)
{
    const auto pEmap = GetEmapById(iEmapID);
    const ElementLook look = MakeLook(strName, iX, iY, color, iPicIndex);
    // The new id is only compared with `NoID` and then dropped; the caller learns just whether the
    // hotspot was added.
    return pEmap && pEmap->HotSpots(enumKind).Add(pElement, look) != NoID;
}

bool CEmapMgrInterface::DeleteHotspot(HotSpotKind enumKind, int iEmapID, int iID)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->HotSpots(enumKind).Delete(iID);
}

// The element id comes before the map id here, the other way round from `DeleteHotspot` and the
// Modify methods. Both are int, so a swapped call compiles and looks up the wrong element.
CRefPtr<CHotSpot> CEmapMgrInterface::GetHotspot(HotSpotKind enumKind, int iID, int iEmapID)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap ? pEmap->HotSpots(enumKind).FindById(iID) : nullptr;
}

void CEmapMgrInterface::GetHotspotPos(HotSpotKind enumKind, int iEmapID, int iID, int& iX, int& iY)
{
    ReadPos(GetHotspot(enumKind, iID, iEmapID), iX, iY);
}

bool CEmapMgrInterface::ModifyHotspotColor(HotSpotKind enumKind, int iEmapID, int iID,
                                           const QColor& color)
{
    const auto pHotSpot = GetHotspot(enumKind, iID, iEmapID);
    return pHotSpot && pHotSpot->SetColor(color.rgb());
}

bool CEmapMgrInterface::ModifyHotspotIcon(HotSpotKind enumKind, int iEmapID, int iID, int iPicIndex)
{
    const auto pHotSpot = GetHotspot(enumKind, iID, iEmapID);
    return pHotSpot && pHotSpot->SetPicIndex(iPicIndex);
}

bool CEmapMgrInterface::ModifyHotspotName(HotSpotKind enumKind, int iEmapID, int iID,
                                          const QString& strName)
{
    const auto pHotSpot = GetHotspot(enumKind, iID, iEmapID);
    return pHotSpot && pHotSpot->SetName(ConvertFromUnicode(strName));
}

bool CEmapMgrInterface::WriteHotspotPosToDB(HotSpotKind enumKind, int iID, int iX, int iY,
                                            int iEmapID)
{
    const auto pHotSpot = GetHotspot(enumKind, iID, iEmapID);
    // The position goes through the element's `SetPos`, not through a statement of its own, so an
    // id that the map does not hold gives false.
    return pHotSpot && pHotSpot->SetPos(iX, iY);
}

bool CEmapMgrInterface::RebindHotspot(HotSpotKind enumKind, int iEmapID, int iID,
                                      const ovraclient::IElement* pElement, const QString& strName,
                                      int iX, int iY, const QColor& color, int iPicIndex,
                                      int& iNewID)
{
    const auto pEmap = GetEmapById(iEmapID);
    const ElementLook look = MakeLook(strName, iX, iY, color, iPicIndex);
    // `&&` stops before `Rebind` when the map is unknown, so `iNewID` is written only after a
    // rebind that answered an id.
    return pEmap && PassOnId(pEmap->HotSpots(enumKind).Rebind(iID, pElement, look), iNewID);
}

bool CEmapMgrInterface::AddHotRegion(int iEmapID, const QString& strName, int iX, int iY,
                                     const QColor& color, int iPicIndex, int iLinkedEmapID)
{
    const auto pEmap = GetEmapById(iEmapID);
    // Only the map that holds the region is looked up here; `iLinkedEmapID` is passed on unchecked
    // by this method.
    return pEmap
           && pEmap->AddHotZone(ConvertFromUnicode(strName), iX, iY, color.rgb(), iPicIndex,
                                iLinkedEmapID);
}

bool CEmapMgrInterface::DeleteHotRegion(int iEmapID, int iID)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap && pEmap->DeleteHotZone(iID);
}

CRefPtr<CHotZone> CEmapMgrInterface::GetHotRegion(int iID, int iEmapID)
{
    const auto pEmap = GetEmapById(iEmapID);
    return pEmap ? pEmap->GetHotZoneById(iID) : nullptr;
}

void CEmapMgrInterface::GetHotRegionPos(int iEmapID, int iID, int& iX, int& iY)
{
    ReadPos(GetHotRegion(iID, iEmapID), iX, iY);
}

bool CEmapMgrInterface::ModifyHotRegionColor(int iEmapID, int iID, const QColor& color)
{
    const auto pHotZone = GetHotRegion(iID, iEmapID);
    return pHotZone && pHotZone->SetColor(color.rgb());
}

bool CEmapMgrInterface::ModifyHotRegionIcon(int iEmapID, int iID, int iPicIndex)
{
    const auto pHotZone = GetHotRegion(iID, iEmapID);
    return pHotZone && pHotZone->SetPicIndex(iPicIndex);
}

bool CEmapMgrInterface::ModifyHotRegionName(int iEmapID, int iID, const QString& strName)
{
    const auto pHotZone = GetHotRegion(iID, iEmapID);
    return pHotZone && pHotZone->SetName(ConvertFromUnicode(strName));
}

bool CEmapMgrInterface::WriteHotRegionPosToDB(int iID, int iX, int iY, int iEmapID)
{
    const auto pHotZone = GetHotRegion(iID, iEmapID);
    return pHotZone && pHotZone->SetPos(iX, iY);
}

bool CEmapMgrInterface::RebindHotRegion(int iEmapID, int iID, const QString& strName, int iX,
                                        int iY, const QColor& color, int iPicIndex,
                                        int iLinkedEmapID, int& iNewID)
{
    const auto pEmap = GetEmapById(iEmapID);
    const ElementLook look = MakeLook(strName, iX, iY, color, iPicIndex);
    // The linked map is not part of the look and travels beside it, right after the region's own
    // id. Both are int, so the compiler would not notice a swap.
    return pEmap && PassOnId(pEmap->HotZones().Rebind(iID, iLinkedEmapID, look), iNewID);
}

} // namespace Cartolane
