#pragma once

#include <QTreeWidget>

namespace Host {

class CElement;
class CGroupManager;

/// The site's groups with their elements, one of which is always current while there is any.
class CElementTree : public QTreeWidget
{
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

    /// Lists the groups anew if they have changed, keeping the current element.
    void Refresh(const CGroupManager& groups);
    /// Null when a group is current, or nothing.
    const CElement* GetCurrentElement() const;

private:
    int m_iRevision = -1;
    QHash<const QTreeWidgetItem*, const CElement*> m_hashElements;
};

} // namespace Host
