#include "Cartolane/ui/page/tree/EmapMgrModel.h"

#include "Cartolane/ui/page/tree/EmapAreaModel.h"
#include "ovraclient/Camera.h"

using namespace ovraclient;

namespace Cartolane {

IElement* CEmapMgrModel::GetElement(HotSpotKind enumKind, const QModelIndex& miRow) const
{
    const QVariant id = miRow.data(Strativa::ElementRowOf(enumKind).enumIDRole);
    return id.isValid() ? FindElement(enumKind, id.toUInt()) : nullptr;
}

bool CEmapMgrModel::HasElementWithoutHotspot(HotSpotKind enumKind, const QModelIndex& miGroup) const
{
    const CEmapAreaModel* pArea = GetEmapAreaModel(miGroup);
    return pArea && pArea->HasElementWithoutHotspot(enumKind);
}

QModelIndex CEmapMgrModel::FindCameraIndex(uint uCameraID, const QModelIndex& miParent) const
{
    return FindElementIndex(HotSpotKind::Camera, uCameraID, miParent);
}

ICamera* CEmapMgrModel::GetCamera(const QModelIndex& miRow) const
{
    return static_cast<ICamera*>(GetElement(HotSpotKind::Camera, miRow));
}

ICamera* CEmapMgrModel::GetCameraByID(int nCameraID) const
{
    return FindCameraByCameraID(nCameraID);
}

bool CEmapMgrModel::HasCameraWithoutHotspot(const QModelIndex& miGroup) const
{
    return HasElementWithoutHotspot(HotSpotKind::Camera, miGroup);
}

QModelIndex CEmapMgrModel::FindAlarmInputIndex(uint uAlarmInputID,
                                               const QModelIndex& miParent) const
{
    return FindElementIndex(HotSpotKind::AlarmInput, uAlarmInputID, miParent);
}

IAlarmInput* CEmapMgrModel::GetAlarmInput(const QModelIndex& miRow) const
{
    return static_cast<IAlarmInput*>(GetElement(HotSpotKind::AlarmInput, miRow));
}

IAlarmInput* CEmapMgrModel::GetAlarmInputByID(uint uAlarmInputID) const
{
    return FindAlarmInputByAlarmInputID(uAlarmInputID);
}

bool CEmapMgrModel::HasAlarmInputWithoutHotspot(const QModelIndex& miGroup) const
{
    return HasElementWithoutHotspot(HotSpotKind::AlarmInput, miGroup);
}

QModelIndex CEmapMgrModel::FindRegionIndex(uint uRegionID, const QModelIndex& miParent) const
{
    return FindElementIndex(HotSpotKind::Region, uRegionID, miParent);
}

IRegion* CEmapMgrModel::GetRegion(const QModelIndex& miRow) const
{
    return static_cast<IRegion*>(GetElement(HotSpotKind::Region, miRow));
}

IRegion* CEmapMgrModel::GetRegionByID(uint uRegionID) const
{
    return FindRegionInputByRegionInputID(uRegionID);
}

bool CEmapMgrModel::HasRegionWithoutHotspot(const QModelIndex& miGroup) const
{
    return HasElementWithoutHotspot(HotSpotKind::Region, miGroup);
}

QModelIndex CEmapMgrModel::FindDoorIndex(uint uDoorID, const QModelIndex& miParent) const
{
    return FindElementIndex(HotSpotKind::Door, uDoorID, miParent);
}

IDoor* CEmapMgrModel::GetDoor(const QModelIndex& miRow) const
{
    return static_cast<IDoor*>(GetElement(HotSpotKind::Door, miRow));
}

IDoor* CEmapMgrModel::GetDoorByID(uint uDoorID) const
{
    return FindDoorByDoorID(uDoorID);
}

bool CEmapMgrModel::HasDoorWithoutHotspot(const QModelIndex& miGroup) const
{
    return HasElementWithoutHotspot(HotSpotKind::Door, miGroup);
}

QModelIndex CEmapMgrModel::FindAlarmOutputIndex(uint uAlarmOutputID,
                                                const QModelIndex& miParent) const
{
    return FindElementIndex(HotSpotKind::AlarmOutput, uAlarmOutputID, miParent);
}

IAlarmOutput* CEmapMgrModel::GetAlarmOutput(const QModelIndex& miRow) const
{
    return static_cast<IAlarmOutput*>(GetElement(HotSpotKind::AlarmOutput, miRow));
}

IAlarmOutput* CEmapMgrModel::GetAlarmOutputByID(uint uAlarmOutputID) const
{
    return FindAlarmOutputByAlarmOutputID(uAlarmOutputID);
}

bool CEmapMgrModel::HasAlarmOutputWithoutHotspot(const QModelIndex& miGroup) const
{
    return HasElementWithoutHotspot(HotSpotKind::AlarmOutput, miGroup);
}

} // namespace Cartolane
