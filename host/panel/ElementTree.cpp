#include "host/panel/ElementTree.h"

#include "host/site/GroupManager.h"

#include <utility>

namespace Host {

namespace {

/// In the order of `ElementKind`.
constexpr const char* KindIcons[] = {"Camera.png", "AlarmInputOnline.png", "RegionOnline.png",
                                     "door.png", "AlarmOutputOnline.png"};

QIcon LoadIcon(const char* pFile)
{
    return QIcon(QString(":/OvraClient/Tree/Images/Public/Control/Tree/") + pFile);
}

} // namespace

void CElementTree::Refresh(const CGroupManager& groups)
{
    const int iRevision = groups.GetRevision();
    if (std::exchange(m_iRevision, iRevision) == iRevision)
        return;

    const CElement* pFormer = GetCurrentElement();
    QTreeWidgetItem* pCurrent = nullptr;
    m_hashElements.clear();
    clear();
    for (const ID idGroup : groups.GetGroupIDs()) {
        const CGroup* pGroup = groups.FindGroup(idGroup);
        if (!pGroup)
            continue;
        auto* pGroupItem = new QTreeWidgetItem({QString::fromStdString(pGroup->GetName())});
        pGroupItem->setIcon(0, LoadIcon("Group.png"));
        pGroupItem->setText(1, QString("group %1").arg(idGroup));
        for (const ElementKindInfo& kind : ElementKinds) {
            const QIcon icon = LoadIcon(KindIcons[static_cast<int>(kind.enumKind)]);
            for (const ID idElement : pGroup->GetElementIDs(kind.enumKind)) {
                const CElement* pElement = groups.Find(kind.enumKind, idElement);
                if (!pElement)
                    continue;
                auto* pItem = new QTreeWidgetItem(
                    pGroupItem, {QString::fromStdString(pElement->GetView().GetName()),
                                 QString("%1 %2").arg(kind.pName).arg(idElement)});
                pItem->setIcon(0, icon);
                pItem->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
                m_hashElements.insert(pItem, pElement);
                if (!pCurrent || pElement == pFormer)
                    pCurrent = pItem;
            }
        }
        pGroupItem->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
        addTopLevelItem(pGroupItem);
    }
    setCurrentItem(pCurrent);
}

const CElement* CElementTree::GetCurrentElement() const
{
    return m_hashElements.value(currentItem());
}

} // namespace Host
