#include "host/panel/ElementTree.h"

#include "host/panel/SiteTreeModel.h"
#include "host/site/GroupManager.h"

#include <QHeaderView>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Host {

CElementTree::CElementTree(QWidget* pParent)
    : QTreeView(pParent), m_pModel(new CSiteTreeModel(this))
{
    setModel(m_pModel);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(CSiteTreeModel::IdColumn, QHeaderView::Fixed);
}

void CElementTree::Refresh(const CGroupManager& groups)
{
    const int iRevision = groups.GetRevision();
    if (std::exchange(m_iRevision, iRevision) == iRevision)
        return;

    const QModelIndex former = currentIndex();
    const CElement* pElement = m_pModel->GetElement(former);
    const CGroup* pGroup = m_pModel->GetGroup(former);
    const CGroup* pElementGroup = m_pModel->GetGroup(former.parent());
    m_bOffered = m_bOffered || former.isValid();
    // A reset folds every group.
    std::unordered_set<const CGroup*> setExpanded;
    for (int i = 0; i < m_pModel->rowCount(); ++i) {
        if (isExpanded(m_pModel->index(i, 0)))
            setExpanded.insert(m_pModel->GetGroup(m_pModel->index(i, 0)));
    }
    // Said before the rows go, so that nobody acts on an element that has left the tree.
    selectionModel()->clear();
    m_pModel->Reset(groups, palette().brush(QPalette::Disabled, QPalette::Text));
    for (int i = 0; i < m_pModel->rowCount(); ++i) {
        if (setExpanded.count(m_pModel->GetGroup(m_pModel->index(i, 0))))
            expand(m_pModel->index(i, 0));
    }
    // Sized to its widest text once a change; measuring every row at each layout would make a
    // large site slow to show.
    int iIdWidth = 0;
    for (const QModelIndex& index : m_pModel->FindLargestIDs())
        iIdWidth = std::max(iIdWidth, sizeHintForIndex(index).width());
    header()->resizeSection(CSiteTreeModel::IdColumn, iIdWidth);

    QModelIndex current;
    if (pElement)
        current = m_pModel->FindElement(pElement, pElementGroup);
    else if (pGroup)
        current = m_pModel->FindGroup(pGroup);
    else if (!m_bOffered)
        current = m_pModel->FindFirstElement();
    m_bOffered = m_bOffered || current.isValid();
    // Also when it is invalid: the view would otherwise make the first row current on focus.
    setCurrentIndex(current);
}

const CElement* CElementTree::GetCurrentElement() const
{
    return m_pModel->GetElement(currentIndex());
}

} // namespace Host
