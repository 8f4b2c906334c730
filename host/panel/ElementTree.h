#pragma once

#include <QTreeView>

namespace Host {

class CElement;
class CGroupManager;
class CSiteTreeModel;

/// The site's groups with their elements. The first element is current once the tree lists one;
/// after that the current row is the operator's: it follows its element or group through changes,
/// and when that leaves the site, nothing is current until the operator picks a row.
class CElementTree : public QTreeView
{
    Q_OBJECT

public:
    explicit CElementTree(QWidget* pParent = nullptr);

    /// Lists the groups anew if they have changed.
    void Refresh(const CGroupManager& groups);
    /// Null when a group is current, or nothing.
    const CElement* GetCurrentElement() const;

private:
    int m_iRevision = -1;
    /// Whether a row has been current: the first element is made current only before that.
    bool m_bOffered = false;
    CSiteTreeModel* m_pModel;
};

} // namespace Host
