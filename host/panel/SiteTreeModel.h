#pragma once

#include <QAbstractItemModel>
#include <QBrush>
#include <QIcon>

#include <vector>

namespace Host {

class CElement;
class CGroup;
class CGroupManager;

/// The site's groups, each with its elements, in two columns: the name with the kind's icon, and
/// the words and id by which commands name it. It holds pointers into the site, which keeps what it
/// deletes, and reads the names when they are shown, so that a row costs next to nothing.
class CSiteTreeModel : public QAbstractItemModel
{
public:
    explicit CSiteTreeModel(QObject* pParent = nullptr);

    /// Lists the groups as they are now; the ids show in `idBrush`.
    void Reset(const CGroupManager& groups, const QBrush& idBrush);
    /// Null for a group's row.
    const CElement* GetElement(const QModelIndex& index) const;
    /// Null for an element's row.
    const CGroup* GetGroup(const QModelIndex& index) const;
    /// The row of `pElement` under `pGroup`, or else its last row; invalid when it is not listed.
    QModelIndex FindElement(const CElement* pElement, const CGroup* pGroup) const;
    /// Invalid when `pGroup` is not listed.
    QModelIndex FindGroup(const CGroup* pGroup) const;
    /// The row of the first element of any group; invalid when there is none.
    QModelIndex FindFirstElement() const;
    /// In the id column, the rows of the largest ids: the group's, and each kind's. One of them
    /// holds the widest text of that column, so the view need not measure every row.
    QModelIndexList FindLargestIDs() const;

    /// The column of the words and id by which commands name a row.
    static constexpr int IdColumn = 1;

    QModelIndex index(int iRow, int iColumn, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int iRole = Qt::DisplayRole) const override;

private:
    struct GroupRow
    {
        const CGroup* pGroup;
        /// Its elements' rows in `m_vcElements`.
        int iFirst;
        int iCount;
    };

    /// Null for a group's row or an index of another model.
    const GroupRow* GroupOf(const QModelIndex& index) const;

    std::vector<GroupRow> m_vcGroups;
    std::vector<const CElement*> m_vcElements;
    const QIcon m_groupIcon;
    /// In the order of `ElementKind`.
    std::vector<QIcon> m_vcKindIcons;
    QBrush m_idBrush;
};

} // namespace Host
