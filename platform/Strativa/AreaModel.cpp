#include "Strativa/AreaModel.h"

#include "Strativa/ElementListModel.h"
#include "Tesselkit/StandardItem.h"
#include "Tesselkit/Text.h"

using namespace ovraclient;

namespace Strativa {

namespace {

struct KindEvents
{
    ElementKind enumKind;
    GroupEvent::Kind enumAdded;
    GroupEvent::Kind enumDeleted;
    GroupEvent::Kind enumRenamed;
};

constexpr KindEvents EventsOfKinds[] = {
    {ElementKind::Camera, GroupEvent::CameraAdded, GroupEvent::CameraDeleted,
     GroupEvent::CameraRenamed},
    {ElementKind::AlarmInput, GroupEvent::AlarmInputAdded, GroupEvent::AlarmInputDeleted,
     GroupEvent::AlarmInputRenamed},
    {ElementKind::Region, GroupEvent::RegionAdded, GroupEvent::RegionDeleted,
     GroupEvent::RegionRenamed},
    {ElementKind::Door, GroupEvent::DoorAdded, GroupEvent::DoorDeleted, GroupEvent::DoorRenamed},
    {ElementKind::AlarmOutput, GroupEvent::AlarmOutputAdded, GroupEvent::AlarmOutputDeleted,
     GroupEvent::AlarmOutputRenamed},
};

std::unique_ptr<QStandardItem> CreateGroupItem(ID idArea)
{
    auto pItem = std::make_unique<Tesselkit::CStandardItem>();
    pItem->setIcon(QIcon(":/OvraClient/Tree/Images/Public/Control/Tree/Group.png"));
    pItem->setData(static_cast<int>(AreaNode), NodeTypeRole);
    pItem->setData(idArea, AreaIDRole);
    return pItem;
}

} // namespace

CAreaModel::CAreaModel(const LogicNodeParam& param, IGroupManager* pGroupMgr, ID idArea,
                       CLogicModelFactory* pFactory, QObject* pParent)
    : CCombination_Model(pParent),
      m_pGroupMgr(pGroupMgr),
      m_idArea(idArea),
      m_pGroup(pGroupMgr->GetGroup(idArea))
{
    SetHeadItem(CreateGroupItem(idArea));
    UpdateName();
    for (ElementKind enumKind : param.vcKinds) {
        m_mapLists[enumKind] = new CElementListModel(
            enumKind, pGroupMgr, pFactory ? pFactory->GetCameraModelFactory() : nullptr, this);
    }
    if (!m_pGroup)
        return;

    // Before the group is read, so that no change falls in between.
    m_pGroup->RegisterObserver(&m_observer);
    for (ElementKind enumKind : param.vcKinds) {
        for (ID idElement : m_pGroup->GetElementIDs(enumKind))
            m_mapLists[enumKind]->AddElement(idElement);
        AddModel(m_mapLists[enumKind]);
    }
}

CAreaModel::~CAreaModel()
{
    if (m_pGroup) {
        m_pGroup->UnregisterObserver(&m_observer);
        m_pGroupMgr->ReleaseGroup(m_pGroup);
    }
}

CElementListModel* CAreaModel::GetChildListModel(ElementKind enumKind) const
{
    const auto it = m_mapLists.find(enumKind);
    return it == m_mapLists.end() ? nullptr : it->second;
}

void CAreaModel::UpdateName()
{
    if (m_pGroup)
        GetHeadItem()->setText(Tesselkit::ConvertToUnicode(m_pGroup->GetName()));
}

void CAreaModel::OnGroupEvent(const GroupEvent& event)
{
    for (const KindEvents& events : EventsOfKinds) {
        CElementListModel* pList = GetChildListModel(events.enumKind);
        if (!pList)
            continue;
        if (event.enumKind == events.enumAdded)
            pList->AddElement(event.nElementID);
        else if (event.enumKind == events.enumDeleted)
            pList->RemoveElement(event.nElementID);
        else if (event.enumKind == events.enumRenamed)
            pList->UpdateName(event.nElementID);
    }
}

} // namespace Strativa
