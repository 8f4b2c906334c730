#include "host/panel/ElementTree.h"

#include "host/panel/SiteTreeModel.h"
#include "host/site/GroupManager.h"

#include <utility>

namespace Host {

CElementTree::CElementTree(QWidget* pParent)
    : QTreeView(pParent), m_pModel(new CSiteTreeModel(this))
{
    setModel(m_pModel);
}

void CElementTree::Refresh(const CGroupManager& groups)
{
    const int iRevision = groups.GetRevision();
    if (std::exchange(m_iRevision, iRevision) == iRevision)
        return;

    const CElement* pFormer = GetCurrentElement();
    // Said before the rows go, so that nobody acts on an element that has left the tree.
    selectionModel()->clear();
    m_pModel->Reset(groups, palette().brush(QPalette::Disabled, QPalette::Text));
    setCurrentIndex(m_pModel->FindElement(pFormer));
}

const CElement* CElementTree::GetCurrentElement() const
{
    return m_pModel->GetElement(currentIndex());
}

} // namespace Host
