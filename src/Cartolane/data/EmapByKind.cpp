/*
 * Gives each hotspot kind its own typed set of operations over the shared containers. A call picks
 * the container with HotSpots(kind), lets it do the work on plain CHotSpot objects, and converts
 * the result with As to the class of that kind. The kind and the class named in a method therefore
 * have to belong together, which the compiler does not check. Adding and deleting all go through
 * two private helpers; hot zones have a container and a type of their own and need no conversion.
 */
#include "Cartolane/data/Emap.h"

namespace Cartolane {

namespace {

// Replaces what the vector held with a converted snapshot of the container. The constant true lets
// a caller join it to a condition with &&.
template <class T>
bool ListAs(const CHotSpotMgr& hotSpots, std::vector<CRefPtr<T>>& vcHotSpots)
{
    vcHotSpots.clear();
    for (const CRefPtr<CHotSpot>& pHotSpot : hotSpots.Snapshot())
        vcHotSpots.push_back(pHotSpot.As<T>());
    return true;
}

} // namespace

CRefPtr<CHotSpot> CEmap::AddHotSpot(HotSpotKind enumKind, const ovraclient::IElement* pElement)
{
    // Add yields an id and FindById turns it into the object; the lock keeps another edit from
    // deleting the new hotspot between the two.
    const auto editLock = LockEdits();
    return HotSpots(enumKind).FindById(HotSpots(enumKind).Add(pElement));
}

bool CEmap::DeleteAllHotSpots(HotSpotKind enumKind)
{
    // A deleted map gives false without reaching the container, which inside DeleteAllElements
    // rolls the transaction back.
    return IsAlive() && HotSpots(enumKind).DeleteAll();
}

CRefPtr<CCameraHotSpot> CEmap::AddCameraHotSpot(ovraclient::ICamera* pCamera)
{
    // The camera pointer converts to its base IElement here, so the kind passed along is what
    // tells the helper which container to use.
    return AddHotSpot(HotSpotKind::Camera, pCamera).As<CCameraHotSpot>();
}

bool CEmap::DeleteCameraHotSpot(int iID)
{
    // The id is looked up among the camera hotspots alone; the containers of other kinds are not
    // searched.
    return HotSpots(HotSpotKind::Camera).Delete(iID);
}

bool CEmap::DeleteAllCameraHotSpots()
{
    return DeleteAllHotSpots(HotSpotKind::Camera);
}

CRefPtr<CCameraHotSpot> CEmap::GetCameraHotSpot(ovraclient::ICamera* pCamera) const
{
    return HotSpots(HotSpotKind::Camera).FindByElement(pCamera).As<CCameraHotSpot>();
}

CRefPtr<CCameraHotSpot> CEmap::GetCameraHotSpotById(int iID) const
{
    return HotSpots(HotSpotKind::Camera).FindById(iID).As<CCameraHotSpot>();
}

bool CEmap::ListCameraHotSpots(std::vector<CRefPtr<CCameraHotSpot>>& vcHotSpots) const
{
    // On a deleted map this gives false and leaves the caller's vector as it was, because && skips
    // ListAs.
    return IsAlive() && ListAs(HotSpots(HotSpotKind::Camera), vcHotSpots);
}

CRefPtr<CAlarmInputHotSpot> CEmap::AddAlarmInputHotSpot(ovraclient::IAlarmInput* pInput)
{
    return AddHotSpot(HotSpotKind::AlarmInput, pInput).As<CAlarmInputHotSpot>();
}

bool CEmap::DeleteAlarmInputHotSpot(int iID)
{
    return HotSpots(HotSpotKind::AlarmInput).Delete(iID);
}

bool CEmap::DeleteAllAlarmInputHotSpots()
{
    return DeleteAllHotSpots(HotSpotKind::AlarmInput);
}

CRefPtr<CAlarmInputHotSpot> CEmap::GetAlarmInputHotSpot(ovraclient::IAlarmInput* pInput) const
{
    return HotSpots(HotSpotKind::AlarmInput).FindByElement(pInput).As<CAlarmInputHotSpot>();
}

CRefPtr<CAlarmInputHotSpot> CEmap::GetAlarmInputHotSpotById(int iID) const
{
    return HotSpots(HotSpotKind::AlarmInput).FindById(iID).As<CAlarmInputHotSpot>();
}

bool CEmap::ListAlarmInputHotSpots(std::vector<CRefPtr<CAlarmInputHotSpot>>& vcHotSpots) const
{
    // Returns true whatever the map's state; a kind without hotspots gives an empty vector.
    return ListAs(HotSpots(HotSpotKind::AlarmInput), vcHotSpots);
}

CRefPtr<CAlarmRegionHotSpot> CEmap::AddAlarmRegionHotSpot(ovraclient::IRegion* pRegion)
{
    // The class speaks of alarm regions while the kind is called Region; the two belong together
    // throughout this group of methods.
    return AddHotSpot(HotSpotKind::Region, pRegion).As<CAlarmRegionHotSpot>();
}

bool CEmap::DeleteAlarmRegionHotSpot(int iID)
{
    return HotSpots(HotSpotKind::Region).Delete(iID);
}

bool CEmap::DeleteAllAlarmRegionHotSpots()
{
    return DeleteAllHotSpots(HotSpotKind::Region);
}

CRefPtr<CAlarmRegionHotSpot> CEmap::GetAlarmRegionHotSpot(ovraclient::IRegion* pRegion) const
{
    return HotSpots(HotSpotKind::Region).FindByElement(pRegion).As<CAlarmRegionHotSpot>();
}

CRefPtr<CAlarmRegionHotSpot> CEmap::GetAlarmRegionHotSpotById(int iID) const
{
    return HotSpots(HotSpotKind::Region).FindById(iID).As<CAlarmRegionHotSpot>();
}

bool CEmap::ListAlarmRegionHotSpots(std::vector<CRefPtr<CAlarmRegionHotSpot>>& vcHotSpots) const
{
    return ListAs(HotSpots(HotSpotKind::Region), vcHotSpots);
}

CRefPtr<CAcsDoorHotSpot> CEmap::AddAcsDoorHotSpot(ovraclient::IDoor* pDoor)
{
    // Here too the names differ: CAcsDoorHotSpot goes with the kind Door.
    return AddHotSpot(HotSpotKind::Door, pDoor).As<CAcsDoorHotSpot>();
}

bool CEmap::DeleteAcsDoorHotSpot(int iID)
{
    return HotSpots(HotSpotKind::Door).Delete(iID);
}

bool CEmap::DeleteAllAcsDoorHotSpots()
{
    return DeleteAllHotSpots(HotSpotKind::Door);
}

CRefPtr<CAcsDoorHotSpot> CEmap::GetAcsDoorHotSpot(ovraclient::IDoor* pDoor) const
{
    return HotSpots(HotSpotKind::Door).FindByElement(pDoor).As<CAcsDoorHotSpot>();
}

CRefPtr<CAcsDoorHotSpot> CEmap::GetAcsDoorHotSpotById(int iID) const
{
    return HotSpots(HotSpotKind::Door).FindById(iID).As<CAcsDoorHotSpot>();
}

bool CEmap::ListAcsDoorHotSpots(std::vector<CRefPtr<CAcsDoorHotSpot>>& vcHotSpots) const
{
    return ListAs(HotSpots(HotSpotKind::Door), vcHotSpots);
}

CRefPtr<CAlarmOutputHotSpot> CEmap::AddAlarmOutputHotSpot(ovraclient::IAlarmOutput* pOutput)
{
    return AddHotSpot(HotSpotKind::AlarmOutput, pOutput).As<CAlarmOutputHotSpot>();
}

bool CEmap::DeleteAlarmOutputHotSpot(int iID)
{
    return HotSpots(HotSpotKind::AlarmOutput).Delete(iID);
}

bool CEmap::DeleteAllAlarmOutputHotSpots()
{
    // DeleteAllElements calls this last, after the hot zones, so a failure here brings back
    // everything deleted before it.
    return DeleteAllHotSpots(HotSpotKind::AlarmOutput);
}

CRefPtr<CAlarmOutputHotSpot> CEmap::GetAlarmOutputHotSpot(ovraclient::IAlarmOutput* pOutput) const
{
    return HotSpots(HotSpotKind::AlarmOutput).FindByElement(pOutput).As<CAlarmOutputHotSpot>();
}

CRefPtr<CAlarmOutputHotSpot> CEmap::GetAlarmOutputHotSpotById(int iID) const
{
    return HotSpots(HotSpotKind::AlarmOutput).FindById(iID).As<CAlarmOutputHotSpot>();
}

bool CEmap::ListAlarmOutputHotSpots(std::vector<CRefPtr<CAlarmOutputHotSpot>>& vcHotSpots) const
{
    return ListAs(HotSpots(HotSpotKind::AlarmOutput), vcHotSpots);
}

CRefPtr<CHotZone> CEmap::AddHotZone(const std::string& strName, int iX, int iY, unsigned int nRgb,
                                    int iPicIndex, int iLinkedEmapID)
{
    // Covers both the adding and the lookup by the new id, as in AddHotSpot.
    const auto editLock = LockEdits();
    // The cast keeps the colour's 32 bits but may turn the number negative: 0xFFFF0000 is stored
    // as -65536. Casting back to unsigned restores it.
    return GetHotZoneById(
        m_hotZones.Add(iLinkedEmapID, {strName, iX, iY, static_cast<int>(nRgb), iPicIndex}));
}

CRefPtr<CHotZone> CEmap::GetHotZoneLeadingTo(int iEmapID) const
{
    return m_hotZones.FindByLinkedEmap(iEmapID);
}

bool CEmap::ListHotZones(std::vector<CRefPtr<CHotZone>>& vcHotZones) const
{
    // The assignment drops the vector's earlier contents; the snapshot already has the right type.
    vcHotZones = m_hotZones.Snapshot();
    return true;
}

} // namespace Cartolane
