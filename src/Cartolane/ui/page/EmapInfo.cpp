#include "Cartolane/ui/page/EmapInfo.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/Emap.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"

using namespace ovraclient;
using Strativa::ClientController;

namespace Cartolane {

namespace {

enum class Location { NoElement, NoEmap, NoHotspot, Found };

/// An element that stands in several groups is looked for in the first.
Location Locate(const CEmapMgrModel& model, HotSpotKind enumKind, const IElement* pElement)
{
    if (!pElement)
        return Location::NoElement;
    const CRefPtr<CEmap> pEmap =
        model.GetGroupEmap(model.FindElementIndex(enumKind, pElement->GetID()).parent());
    if (!pEmap)
        return Location::NoEmap;
    return pEmap->HotSpots(enumKind).FindByElement(pElement) ? Location::Found
                                                             : Location::NoHotspot;
}

bool Refuse(const QString& strMessage)
{
    Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(strMessage);
    return false;
}

bool Select(unsigned int nID, bool bAlarmInOrDoor)
{
    ClientController()->SetGroupTreeSelectIndex(static_cast<int>(nID), bAlarmInOrDoor);
    return true;
}

} // namespace

CEmapInfo::CEmapInfo() = default;

CEmapInfo::~CEmapInfo() = default;

void CEmapInfo::ReleaseModel()
{
    m_pModel.reset();
}

bool CEmapInfo::LocateHotspot(const std::string& strDeviceID, unsigned int nNo, bool bAlarmInOrDoor)
{
    IGroupManager* pHostClient = CPluginContext::Instance()->GetHostClient();
    if (!pHostClient)
        return false;
    if (!m_pModel)
        m_pModel = std::make_unique<CEmapMgrModel>(pHostClient);

    if (!bAlarmInOrDoor)
        return LocateRegion(strDeviceID, nNo);
    return nNo >= AlarmInputOffset ? LocateAlarmInput(nNo) : LocateDoor(strDeviceID, nNo);
}

bool CEmapInfo::LocateRegion(const std::string& strDeviceID, unsigned int nNo) const
{
    const std::vector<IRegion*> vcRegions = ClientController()->GetAllIRegionByDeviceAndRegionNo(
        strDeviceID, DeviceType::AlarmHost, nNo);
    if (vcRegions.empty())
        return Refuse(QObject::tr("No region found in groups."));
    for (const IRegion* pRegion : vcRegions) {
        if (Locate(*m_pModel, HotSpotKind::Region, pRegion) == Location::Found)
            return Select(pRegion->GetID(), false);
    }
    return Refuse(QObject::tr("No hotspot found in region."));
}

bool CEmapInfo::LocateAlarmInput(unsigned int nNo) const
{
    const IAlarmInput* pInput = ClientController()->GetIAlarmInputByID(nNo - AlarmInputOffset);
    switch (Locate(*m_pModel, HotSpotKind::AlarmInput, pInput)) {
    case Location::NoElement:
        return Refuse(QObject::tr("No alarminput found in groups."));
    case Location::NoEmap:
        return Refuse(QObject::tr("No Emap found in alarminput's groups."));
    case Location::NoHotspot:
        return Refuse(QObject::tr("No hotspot found in alarminput."));
    case Location::Found:
        break;
    }
    return Select(nNo, true);
}

bool CEmapInfo::LocateDoor(const std::string& strDeviceID, unsigned int nNo) const
{
    const IDoor* pDoor = ClientController()->GetIDoorByDeviceAndDoorNo(
        strDeviceID, DeviceType::AccessController, nNo);
    switch (Locate(*m_pModel, HotSpotKind::Door, pDoor)) {
    case Location::NoElement:
        return Refuse(QObject::tr("No door found in groups."));
    case Location::NoEmap:
        return Refuse(QObject::tr("No Emap found in door's groups."));
    case Location::NoHotspot:
        return Refuse(QObject::tr("No hotspot found in door."));
    case Location::Found:
        break;
    }
    return Select(pDoor->GetID(), true);
}

} // namespace Cartolane
