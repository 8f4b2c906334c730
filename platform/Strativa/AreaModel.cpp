#include "Strativa/AreaModel.h"

#include "Strativa/ElementListModel.h"
#include "Tesselkit/SharedIcon.h"
#include "Tesselkit/StandardItem.h"
#include "Tesselkit/Text.h"

#include <algorithm>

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

} // namespace

CAreaModel::CAreaModel(const LogicNodeParam& param, IGroupManager* pGroupMgr, ID idArea,
                       CLogicModelFactory* pFactory, QObject* pParent)
    : CCombination_Model(pParent),
      m_pGroupMgr(pGroupMgr),
      m_idArea(idArea),
      m_pGroup(pGroupMgr->GetGroup(idArea)),
      m_pFactory(pFactory),
      m_vcKinds(param.vcKinds)
{
    SetHeadItem(std::make_unique<Tesselkit::CStandardItem>());
    UpdateName();
    if (!m_pGroup)
        return;

    // Before the group is read, so that no change falls in between.
    m_pGroup->RegisterObserver(&m_observer);
    for (ElementKind enumKind : m_vcKinds) {
        for (ID idElement : m_pGroup->GetElementIDs(enumKind))
            AddElement(enumKind, idElement);
    }
}

CAreaModel::~CAreaModel()
{
    if (m_pGroup) {
        m_pGroup->UnregisterObserver(&m_observer);
        m_pGroupMgr->ReleaseGroup(m_pGroup);
    }
}

QVariant CAreaModel::data(const QModelIndex& index, int role) const
{
    QVariant value = CCombination_Model::data(index, role);
    if (value.isValid() || !IsHeadIndex(index))
        return value;
    // What every group's row shows is not kept in each.
    if (role == Qt::DecorationRole)
        return Tesselkit::SharedIcon(":/OvraClient/Tree/Images/Public/Control/Tree/Group.png");
    if (role == NodeTypeRole)
        return static_cast<int>(AreaNode);
    if (role == AreaIDRole)
        return m_idArea;
    return {};
}

CElementListModel* CAreaModel::GetChildListModel(ElementKind enumKind) const
{
    return m_vcLists.at(static_cast<std::size_t>(enumKind));
}

void CAreaModel::AddElement(ElementKind enumKind, ID idElement)
{
    CElementListModel*& pList = m_vcLists.at(static_cast<std::size_t>(enumKind));
    if (!pList) {
        pList =
            new CElementListModel(enumKind, m_pGroupMgr,
                                  m_pFactory ? m_pFactory->GetCameraModelFactory() : nullptr, this);
        // Behind the lists of the kinds before it, if any; a subclass may have models in front.
        const auto itKind = std::find(m_vcKinds.begin(), m_vcKinds.end(), enumKind);
        int iPosition = GetModelCount();
        for (auto it = itKind + 1; it != m_vcKinds.end(); ++it) {
            if (const CElementListModel* pLater = GetChildListModel(*it)) {
                iPosition = GetModelPosition(pLater);
                break;
            }
        }
        InsertModel(iPosition, pList);
    }
    pList->AddElement(idElement);
}

void CAreaModel::UpdateName()
{
    if (m_pGroup)
        GetHeadItem()->setText(Tesselkit::ConvertToUnicode(m_pGroup->GetName()));
}

void CAreaModel::OnGroupEvent(const GroupEvent& event)
{
    for (const KindEvents& events : EventsOfKinds) {
        if (event.enumKind == events.enumAdded
            && std::count(m_vcKinds.begin(), m_vcKinds.end(), events.enumKind))
            AddElement(events.enumKind, event.nElementID);
        CElementListModel* pList = GetChildListModel(events.enumKind);
        if (!pList)
            continue;
        if (event.enumKind == events.enumDeleted)
            pList->RemoveElement(event.nElementID);
        else if (event.enumKind == events.enumRenamed)
            pList->UpdateName(event.nElementID);
    }
}

} // namespace Strativa
