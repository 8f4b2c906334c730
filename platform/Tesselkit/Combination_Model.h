#pragma once

#include "Tesselkit/FollowedModel.h"

#include <QHash>
#include <QPointer>

#include <memory>
#include <vector>

class QStandardItem;

namespace Tesselkit {

/// Shows the top-level rows of several models one after another, each with its whole subtree.
/// Changes are forwarded with mapped rows and persistent indexes stay valid: the combination never
/// resets, even when a sub-model does. Sub-models are not owned; one that is deleted drops out.
/// A sub-model that is a `CFollowedModel`, as a combination is, is followed without connections.
class CCombination_Model : public CFollowedModel
{
    Q_OBJECT

public:
    explicit CCombination_Model(QObject* parent = nullptr);
    ~CCombination_Model() override;

    /// One at first. Set it before a view is attached.
    void SetColumnCount(int count) { m_iColumnCount = count; }

    /// Makes `item`'s data and flags the only top-level row, and the sub-models' rows its children.
    /// Its own children are not taken. Call it once, before a view is attached.
    void SetHeadItem(std::unique_ptr<QStandardItem> item);
    /// Null without one. Changes to it reach the views.
    QStandardItem* GetHeadItem() const;

    void AddModel(QAbstractItemModel* model);
    /// `position` counts models, not rows. Null, and a model that is there already, are ignored.
    void InsertModel(int position, QAbstractItemModel* model);
    void RemoveModel(QAbstractItemModel* model);
    int GetModelCount() const { return static_cast<int>(m_sources.size()); }
    /// The place of `model` among the sub-models; -1 when it is not one.
    int GetModelPosition(const QAbstractItemModel* model) const;

    /// Invalid for the head row, which belongs to no sub-model.
    QModelIndex MapToSource(const QModelIndex& index) const;
    /// Takes an index of a direct sub-model; invalid for any other.
    QModelIndex MapFromSource(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    using QObject::parent;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return m_iColumnCount; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    bool IsHeadIndex(const QModelIndex& index) const;

private:
    friend class CFollowedModel;
    class CHeadItem;
    struct Source;

    /// What an index points to: its parent within a sub-model. The head row points to nothing.
    struct Branch
    {
        Source* source;
        QPersistentModelIndex parent;
    };

    struct Source
    {
        QPointer<QAbstractItemModel> model;
        /// The model's key in `m_hashSources`, still known once it is deleted.
        const QAbstractItemModel* key = nullptr;
        /// Its place in `m_sources`.
        int position = 0;
        int firstRow = 0;
        int rowCount = 0; ///< kept, since a deleted or resetting model cannot be asked
        Branch root{this, {}};
        QHash<QPersistentModelIndex, std::shared_ptr<Branch>> branches;
    };

    Source* FindSource(const QAbstractItemModel* model) const;
    Branch* GetBranch(Source* source, const QModelIndex& sourceParent) const;
    QModelIndex MapFromSource(Source* source, const QModelIndex& index) const;
    /// Where the children of `sourceParent` hang, and the row of the first of them.
    std::pair<QModelIndex, int> MapParent(Source* source, const QModelIndex& sourceParent) const;
    QModelIndex GetHeadIndex() const;
    int GetCombinedRowCount() const;

    void Follow(Source* source);
    using RowsBegin = void (CFollowedModel::*)(const QModelIndex&, int, int);
    /// Begins here, by `begin`, the change of rows that a sub-model begins below `sourceParent`.
    void BeginMappedRows(RowsBegin begin, Source* source, const QModelIndex& sourceParent,
                         int first, int last);
    void OnSourceDataChanged(Source* source, const QModelIndex& first, const QModelIndex& last,
                             const QVector<int>& roles);
    void OnSourceRowsAboutToBeInserted(Source* source, const QModelIndex& sourceParent, int first,
                                       int last);
    void OnSourceRowsInserted(Source* source);
    void OnSourceRowsAboutToBeRemoved(Source* source, const QModelIndex& sourceParent, int first,
                                      int last);
    void OnSourceRowsRemoved(Source* source);
    void ShowRows(Source* source);
    void HideRows(Source* source);
    void RemoveSource(Source* source);
    void SetRowCount(Source* source, int count);
    void BeginLayoutChange();
    void EndLayoutChange(Source* source);

    /// Renumbers the sources from `position` on, and lays out their rows.
    void Renumber(int position);

    std::vector<std::unique_ptr<Source>> m_sources;
    /// Beside the list once it is longer than this, so that a large combination finds a source at
    /// once and a small one, such as a group of a tree, keeps no table.
    static constexpr std::size_t SourcesWithoutHash = 8;
    QHash<const QAbstractItemModel*, Source*> m_hashSources;
    /// The source of the top row asked for last. Views ask for rows one after the other, which
    /// then need no search among a large tree's groups.
    mutable std::size_t m_iLastSource = 0;
    /// Held here rather than in a model of its own, which a large tree would have one of a group.
    std::unique_ptr<CHeadItem> m_pHead;
    int m_iColumnCount = 1;
    /// During a layout change: our persistent indexes, each with the source index that it follows.
    std::vector<std::pair<QModelIndex, QPersistentModelIndex>> m_movingIndexes;
};

} // namespace Tesselkit
