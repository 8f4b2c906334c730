#pragma once

#include <QTreeView>

namespace Host {

class CElement;
class CGroupManager;
class CSiteTreeModel;

/// The site's groups with their elements, one of which is always current while there is any.
class CElementTree : public QTreeView
{
    Q_OBJECT

public:
    explicit CElementTree(QWidget* pParent = nullptr);

    /// Lists the groups anew if they have changed, keeping the current element.
    void Refresh(const CGroupManager& groups);
    /// Null when a group is current, or nothing.
    const CElement* GetCurrentElement() const;

private:
    int m_iRevision = -1;
    CSiteTreeModel* m_pModel;
};

} // namespace Host
