/*
 * Presents the site's groups and elements as a two-level tree over two flat arrays. Reset fills
 * both: one holds the group rows, the other the elements of the listed groups end to end, and each
 * group row records its stretch of the second. An index's internal id tells where it belongs, so
 * GetElement, GroupOf and parent decode it without a search, while the Find methods scan the
 * arrays to build one. Nothing here watches the site, so Reset has to run again before a changed
 * set of groups shows.
 */
#include "host/panel/SiteTreeModel.h"

#include "host/site/GroupManager.h"

namespace Host {

namespace {

enum Column { NameColumn, IdColumn, ColumnCount };
// Inside the methods IdColumn means the class constant, while NameColumn comes from this enum, so
// the two numberings must agree.
static_assert(IdColumn == CSiteTreeModel::IdColumn);

/// A group's row has no parent; an element's row keeps its group's row plus one.
constexpr quintptr GroupRowID = 0;

/// In the order of `ElementKind`.
constexpr const char* KindIcons[] = {"Camera.png", "AlarmInputOnline.png", "RegionOnline.png",
                                     "door.png", "AlarmOutputOnline.png"};

QIcon LoadIcon(const char* pFile)
{
    return QIcon(QString(":/OvraClient/Tree/Images/Public/Control/Tree/") + pFile);
}

} // namespace

CSiteTreeModel::CSiteTreeModel(QObject* pParent)
    : QAbstractItemModel(pParent), m_groupIcon(LoadIcon("Group.png"))
{
    for (const char* pFile : KindIcons)
        m_vcKindIcons.push_back(LoadIcon(pFile));
}

// Rows come out group by group, and within a group by kind in the order of ElementKinds. An
// element that belongs to two groups is stored twice, once under each. An id that finds no group
// or element is skipped, so no null pointer enters the arrays.
void CSiteTreeModel::Reset(const CGroupManager& groups, const QBrush& idBrush)
{
    // Views see all that follows, up to endResetModel, as one change. Indexes made before it must
    // not be used afterwards, as their rows may lie past the new arrays.
    beginResetModel();
    m_vcGroups.clear();
    m_vcElements.clear();
    m_idBrush = idBrush;
    for (const ID idGroup : groups.GetGroupIDs()) {
        const CGroup* pGroup = groups.FindGroup(idGroup);
        if (!pGroup)
            continue;
        // With three elements in the first group and two in the second, the rows become {0, 3} and
        // {3, 2}. An empty group is still listed, with a count of 0.
        const int iFirst = static_cast<int>(m_vcElements.size());
        for (const ElementKindInfo& kind : ElementKinds) {
            for (const ID idElement : pGroup->GetElementIDs(kind.enumKind)) {
                if (const CElement* pElement = groups.Find(kind.enumKind, idElement))
                    m_vcElements.push_back(pElement);
            }
        }
        m_vcGroups.push_back({pGroup, iFirst, static_cast<int>(m_vcElements.size()) - iFirst});
    }
    m_vcGroups.shrink_to_fit();
    m_vcElements.shrink_to_fit();
    endResetModel();
}

const CElement* CSiteTreeModel::GetElement(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.internalId() == GroupRowID)
        return nullptr;
    // Internal id 2 with row 1 means the second element of the second group; if that group starts
    // at 3, this reads entry 4.
    return m_vcElements[m_vcGroups[index.internalId() - 1].iFirst + index.row()];
}

const CGroup* CSiteTreeModel::GetGroup(const QModelIndex& index) const
{
    const GroupRow* pRow = GroupOf(index);
    return pRow ? pRow->pGroup : nullptr;
}

QModelIndex CSiteTreeModel::FindElement(const CElement* pElement, const CGroup* pGroup) const
{
    QModelIndex found;
    for (std::size_t iGroup = 0; iGroup < m_vcGroups.size(); ++iGroup) {
        const GroupRow& group = m_vcGroups[iGroup];
        for (int i = 0; i < group.iCount; ++i) {
            if (m_vcElements[group.iFirst + i] != pElement)
                continue;
            // A match under another group is only remembered and the scan goes on, because the
            // same element may still turn up under the wanted group.
            found = createIndex(i, NameColumn, iGroup + 1);
            if (group.pGroup == pGroup)
                return found;
        }
    }
    return found;
}

QModelIndex CSiteTreeModel::FindGroup(const CGroup* pGroup) const
{
    for (std::size_t iGroup = 0; iGroup < m_vcGroups.size(); ++iGroup) {
        if (m_vcGroups[iGroup].pGroup == pGroup)
            return createIndex(static_cast<int>(iGroup), NameColumn, GroupRowID);
    }
    return {};
}

QModelIndex CSiteTreeModel::FindFirstElement() const
{
    for (std::size_t iGroup = 0; iGroup < m_vcGroups.size(); ++iGroup) {
        if (m_vcGroups[iGroup].iCount > 0)
            return createIndex(0, NameColumn, iGroup + 1);
    }
    return {};
}

// Ids are compared within a kind, not across kinds, because the kind's word is part of the text: a
// small id behind a long word can be wider than a large id behind a short one.
QModelIndexList CSiteTreeModel::FindLargestIDs() const
{
    QModelIndexList listLargest;
    int iLargestGroup = -1;
    for (std::size_t iGroup = 0; iGroup < m_vcGroups.size(); ++iGroup) {
        if (iLargestGroup < 0
            || m_vcGroups[iGroup].pGroup->GetID() > m_vcGroups[iLargestGroup].pGroup->GetID())
            iLargestGroup = static_cast<int>(iGroup);
    }
    if (iLargestGroup >= 0)
        listLargest << createIndex(iLargestGroup, IdColumn, GroupRowID);

    // By kind: the row of its largest id, and that id.
    std::vector<std::pair<QModelIndex, ID>> vcKinds(m_vcKindIcons.size());
    for (std::size_t iGroup = 0; iGroup < m_vcGroups.size(); ++iGroup) {
        const GroupRow& group = m_vcGroups[iGroup];
        for (int i = 0; i < group.iCount; ++i) {
            const CElement* pElement = m_vcElements[group.iFirst + i];
            // The kind's numeric value is the slot, here and in m_vcKindIcons. A kind added at the
            // end of ElementKind therefore needs an icon in KindIcons, or this would index past
            // the end.
            auto& [largest, idLargest] = vcKinds[static_cast<std::size_t>(pElement->GetKind())];
            if (!largest.isValid() || pElement->GetView().GetID() > idLargest) {
                largest = createIndex(i, IdColumn, iGroup + 1);
                idLargest = pElement->GetView().GetID();
            }
        }
    }
    for (const auto& [largest, idLargest] : vcKinds) {
        if (largest.isValid())
            listLargest << largest;
    }
    return listLargest;
}

QModelIndex CSiteTreeModel::index(int iRow, int iColumn, const QModelIndex& parent) const
{
    if (!hasIndex(iRow, iColumn, parent))
        return {};
    // hasIndex asks rowCount, which gives elements no children, so a valid parent here is a
    // group's row.
    return createIndex(iRow, iColumn, parent.isValid() ? parent.row() + 1 : GroupRowID);
}

QModelIndex CSiteTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == GroupRowID)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), NameColumn, GroupRowID);
}

int CSiteTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_vcGroups.size());
    const GroupRow* pGroup = GroupOf(parent);
    // Only the first column has children, as Qt's tree convention expects. GroupOf is null for an
    // element, which makes it a leaf.
    return pGroup && parent.column() == NameColumn ? pGroup->iCount : 0;
}

int CSiteTreeModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant CSiteTreeModel::data(const QModelIndex& index, int iRole) const
{
    const CElement* pElement = GetElement(index);
    const GroupRow* pGroup = pElement ? nullptr : GroupOf(index);
    if (!pElement && !pGroup)
        return {};
    const int iColumn = index.column();
    if (iRole == Qt::DisplayRole && iColumn == NameColumn) {
        return QString::fromStdString(pElement ? pElement->GetView().GetName()
                                               : pGroup->pGroup->GetName());
    }
    // Only the id column is left at this point; a group with id 7 reads "group 7".
    if (iRole == Qt::DisplayRole) {
        return pElement ? QString("%1 %2")
                              .arg(InfoOf(pElement->GetKind()).pName)
                              .arg(pElement->GetView().GetID())
                        : QString("group %1").arg(pGroup->pGroup->GetID());
    }
    if (iRole == Qt::DecorationRole && iColumn == NameColumn)
        return pElement ? m_vcKindIcons[static_cast<int>(pElement->GetKind())] : m_groupIcon;
    if (iRole == Qt::ForegroundRole && iColumn == IdColumn)
        return m_idBrush;
    return {};
}

const CSiteTreeModel::GroupRow* CSiteTreeModel::GroupOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.internalId() != GroupRowID)
        return nullptr;
    return &m_vcGroups[index.row()];
}

} // namespace Host
