/*
 * Translates between the combined rows and the rows of the sub-models, and answers a view's
 * questions by asking the sub-model behind an index. The link is the internal pointer of an index:
 * a `Branch`, which names the source and the parent within it, or null for the head row. Top-level
 * rows are offset by their source's `firstRow`; deeper rows keep their numbers. The methods read
 * `firstRow` and `rowCount` as last recorded, without counting a sub-model's top-level rows anew.
 */
#include "Tesselkit/Combination_Model.h"

#include <QStandardItem>

#include <algorithm>

namespace Tesselkit {

/// Reports its changes as a change of the head row, as an item in a model would.
class CCombination_Model::CHeadItem : public QStandardItem
{
public:
    CHeadItem(CCombination_Model& model, const QStandardItem& item)
        : QStandardItem(item), m_model(model)
    {}

    // The item lies in no `QStandardItemModel` that could send the signal, so the combination does
    // it, provided that `SetItemData` lists a role.
    void setData(const QVariant& value, int role) override
    {
        if (const QVector<int> roles = SetItemData(*this, value, role); !roles.isEmpty())
            m_model.ChangeData(m_model.GetHeadIndex(), m_model.GetHeadIndex(), roles);
    }

private:
    CCombination_Model& m_model;
};

CCombination_Model::CCombination_Model(QObject* parent) : CFollowedModel(parent) {}

CCombination_Model::~CCombination_Model()
{
    ForgetFollowers();
    // A source whose model is already deleted gives a null pointer here and is passed over.
    // Connections to plain models end with this object.
    for (const auto& source : m_sources) {
        if (auto* followed = dynamic_cast<CFollowedModel*>(source->model.data()))
            followed->RemoveFollower(this);
    }
}

void CCombination_Model::SetHeadItem(std::unique_ptr<QStandardItem> item)
{
    m_pHead = std::make_unique<CHeadItem>(*this, *item);
}

QStandardItem* CCombination_Model::GetHeadItem() const
{
    return m_pHead.get();
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const
{
    if (index.model() != this)
        return {};
    const auto* branch = static_cast<Branch*>(index.internalPointer());
    if (!branch)
        return {};

    const Source* source = branch->source;
    if (!source->model)
        return {};
    // With `firstRow` 5, combined row 7 is row 2 of the source; below the top level nothing is
    // subtracted.
    const int firstRow = branch == &source->root ? source->firstRow : 0;
    return source->model->index(index.row() - firstRow, index.column(), branch->parent);
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex& index) const
{
    Source* source = FindSource(index.model());
    return source ? MapFromSource(source, index) : QModelIndex();
}

QModelIndex CCombination_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    if (m_pHead && !parent.isValid())
        return createIndex(row, column);

    // Taken below a sub-model's row. The head row and an invalid parent both carry a null pointer
    // and go on to the search among the sources.
    if (const auto* branch = static_cast<Branch*>(parent.internalPointer()))
        return createIndex(row, column, GetBranch(branch->source, MapToSource(parent)));

    const auto holds = [this, row](std::size_t i) {
        return i < m_sources.size() && m_sources[i]->firstRow <= row
               && row < m_sources[i]->firstRow + m_sources[i]->rowCount;
    };
    if (!holds(m_iLastSource)) {
        if (holds(m_iLastSource + 1)) {
            ++m_iLastSource;
        } else {
            // Finds the first source that ends after `row`, which also skips empty ones: with
            // counts 3, 0 and 4, row 3 is in the third. `hasIndex` has ruled out a row past the
            // last source.
            const auto source =
                std::partition_point(m_sources.begin(), m_sources.end(), [row](auto& each) {
                    return each->firstRow + each->rowCount <= row;
                });
            m_iLastSource = static_cast<std::size_t>(source - m_sources.begin());
        }
    }
    return createIndex(row, column, &m_sources[m_iLastSource]->root);
}

QModelIndex CCombination_Model::parent(const QModelIndex& index) const
{
    const auto* branch = static_cast<Branch*>(index.internalPointer());
    if (!branch)
        return {};
    Source* source = branch->source;
    if (branch == &source->root)
        return GetHeadIndex();
    // All rows of a deleted model are about to go, so any of them will do as the ancestor.
    if (!source->model)
        return createIndex(source->firstRow, 0, &source->root);
    return MapFromSource(source, branch->parent);
}

int CCombination_Model::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    if (m_pHead && !parent.isValid())
        return 1;
    if (!parent.internalPointer())
        return GetCombinedRowCount();
    // A deleted model gives an invalid index, hence no children.
    const QModelIndex source = MapToSource(parent);
    return source.isValid() ? source.model()->rowCount(source) : 0;
}

bool CCombination_Model::IsHeadIndex(const QModelIndex& index) const
{
    // Further columns of the head row do not match; they map to an invalid source index and so
    // have no data and no flags.
    return m_pHead && index.model() == this && !index.internalPointer() && index.column() == 0;
}

QVariant CCombination_Model::data(const QModelIndex& index, int role) const
{
    return IsHeadIndex(index) ? m_pHead->data(role) : MapToSource(index).data(role);
}

bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (IsHeadIndex(index)) {
        m_pHead->setData(value, role);
        return true;
    }
    // No signal is sent from here: views learn of the change when the sub-model reports it. The
    // cast is needed because an index hands out its model as const.
    const QModelIndex source = MapToSource(index);
    return source.isValid()
           && const_cast<QAbstractItemModel*>(source.model())->setData(source, value, role);
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const
{
    return IsHeadIndex(index) ? m_pHead->flags() : MapToSource(index).flags();
}

CCombination_Model::Source* CCombination_Model::FindSource(const QAbstractItemModel* model) const
{
    Source* source = nullptr;
    if (!m_hashSources.isEmpty()) {
        source = m_hashSources.value(model);
    } else {
        const auto it = std::find_if(m_sources.begin(), m_sources.end(), [model](const auto& each) {
            return each->key == model && each->model == model;
        });
        source = it == m_sources.end() ? nullptr : it->get();
    }
    // A model deleted in another thread may have left its source behind for a while.
    return source && source->model == model ? source : nullptr;
}

CCombination_Model::Branch* CCombination_Model::GetBranch(Source* source,
                                                          const QModelIndex& sourceParent) const
{
    if (!sourceParent.isValid())
        return &source->root;
    // Keyed by a persistent index, so that the entry follows its row when rows move in the
    // sub-model. Sharing one branch gives the children of a parent equal internal pointers,
    // without which indexes of the same row would compare as different.
    std::shared_ptr<Branch>& branch = source->branches[sourceParent];
    if (!branch)
        branch = std::make_shared<Branch>(Branch{source, sourceParent});
    return branch.get();
}

QModelIndex CCombination_Model::MapFromSource(Source* source, const QModelIndex& index) const
{
    // Columns beyond those the combination shows have no counterpart here.
    if (!index.isValid() || index.column() >= m_iColumnCount)
        return {};
    Branch* branch = GetBranch(source, index.parent());
    const int firstRow = branch == &source->root ? source->firstRow : 0;
    return createIndex(firstRow + index.row(), index.column(), branch);
}

std::pair<QModelIndex, int> CCombination_Model::MapParent(Source* source,
                                                          const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return {MapFromSource(source, sourceParent), 0};
    return {GetHeadIndex(), source->firstRow};
}

QModelIndex CCombination_Model::GetHeadIndex() const
{
    return m_pHead ? createIndex(0, 0) : QModelIndex();
}

int CCombination_Model::GetCombinedRowCount() const
{
    // The last source ends where the combination ends, so no summing is needed.
    return m_sources.empty() ? 0 : m_sources.back()->firstRow + m_sources.back()->rowCount;
}

} // namespace Tesselkit
