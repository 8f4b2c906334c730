/*
 * Keeps the list of sources and turns the signals of a sub-model into the combination's own. A
 * source joins with a row count of 0, and its rows are then shown as an insertion; it leaves by a
 * removal of its rows. Row changes keep one order: announce, update counts and offsets, then end,
 * because views may ask for rows as soon as the end is signalled. A reset becomes a removal and an
 * insertion; a move or a sort becomes a layout change that carries persistent indexes over.
 */
#include "Tesselkit/Combination_Model.h"

#include <algorithm>

namespace Tesselkit {

void CCombination_Model::AddModel(QAbstractItemModel* model)
{
    InsertModel(static_cast<int>(m_sources.size()), model);
}

void CCombination_Model::InsertModel(int position, QAbstractItemModel* model)
{
    if (!model || FindSource(model))
        return;
    position = std::clamp(position, 0, static_cast<int>(m_sources.size()));
    // Branches and connections hold plain pointers to a source, so each source is allocated on its
    // own and stays put when the list grows.
    Source* source =
        m_sources.insert(m_sources.begin() + position, std::make_unique<Source>())->get();
    source->model = model;
    source->key = model;
    if (!m_hashSources.isEmpty()) {
        m_hashSources.insert(model, source);
    } else if (m_sources.size() > SourcesWithoutHash) {
        // The ninth source brings the table into being, filled with all sources so far; from then
        // on a new one is added above.
        for (const auto& each : m_sources)
            m_hashSources.insert(each->key, each.get());
    }
    // Places the still empty source first, since `ShowRows` announces its rows from `firstRow` on.
    Renumber(position);
    Follow(source);
    ShowRows(source);
}

void CCombination_Model::RemoveModel(QAbstractItemModel* model)
{
    if (Source* source = FindSource(model)) {
        if (auto* followed = dynamic_cast<CFollowedModel*>(model))
            followed->RemoveFollower(this);
        else
            model->disconnect(this);
        RemoveSource(source);
    }
}

int CCombination_Model::GetModelPosition(const QAbstractItemModel* model) const
{
    const Source* source = FindSource(model);
    return source ? source->position : -1;
}

void CCombination_Model::Follow(Source* source)
{
    // Such a model tells us itself: a large tree would otherwise hold a dozen connections a group.
    if (auto* followed = dynamic_cast<CFollowedModel*>(source->model.data())) {
        followed->AddFollower(this);
        return;
    }

    using Model = QAbstractItemModel;
    const Model* model = source->model;
    connect(model, &Model::dataChanged, this,
            [=](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                OnSourceDataChanged(source, first, last, roles);
            });
    connect(model, &Model::rowsAboutToBeInserted, this,
            [=](const QModelIndex& sourceParent, int first, int last) {
                OnSourceRowsAboutToBeInserted(source, sourceParent, first, last);
            });
    connect(model, &Model::rowsInserted, this, [=] { OnSourceRowsInserted(source); });
    connect(model, &Model::rowsAboutToBeRemoved, this,
            [=](const QModelIndex& sourceParent, int first, int last) {
                OnSourceRowsAboutToBeRemoved(source, sourceParent, first, last);
            });
    connect(model, &Model::rowsRemoved, this, [=] { OnSourceRowsRemoved(source); });

    connect(model, &Model::layoutAboutToBeChanged, this, [=] { BeginLayoutChange(); });
    connect(model, &Model::layoutChanged, this, [=] { EndLayoutChange(source); });
    connect(model, &Model::rowsAboutToBeMoved, this, [=] { BeginLayoutChange(); });
    connect(model, &Model::rowsMoved, this, [=] { EndLayoutChange(source); });

    connect(model, &Model::modelAboutToBeReset, this, [=] { HideRows(source); });
    connect(model, &Model::modelReset, this, [=] { ShowRows(source); });
    // By now the `QPointer` is null, so the removal has to work from the recorded row count.
    connect(model, &QObject::destroyed, this, [=] { RemoveSource(source); });
}

void CCombination_Model::OnSourceDataChanged(Source* source, const QModelIndex& first,
                                             const QModelIndex& last, const QVector<int>& roles)
{
    // With 2 columns here, a change in columns 1 to 4 is reported for column 1, and one in columns
    // 2 to 4 not at all.
    const int lastColumn = std::min(last.column(), m_iColumnCount - 1);
    if (first.isValid() && first.column() <= lastColumn) {
        ChangeData(MapFromSource(source, first),
                   MapFromSource(source, last.siblingAtColumn(lastColumn)), roles);
    }
}

void CCombination_Model::BeginMappedRows(RowsBegin begin, Source* source,
                                         const QModelIndex& sourceParent, int first, int last)
{
    // With `firstRow` 5, top-level rows 2 to 3 of the source become 7 to 8; below one of its rows
    // the offset is 0.
    const auto [parent, offset] = MapParent(source, sourceParent);
    (this->*begin)(parent, offset + first, offset + last);
}

void CCombination_Model::OnSourceRowsAboutToBeInserted(Source* source,
                                                       const QModelIndex& sourceParent, int first,
                                                       int last)
{
    BeginMappedRows(&CCombination_Model::BeginInsertRows, source, sourceParent, first, last);
}

void CCombination_Model::OnSourceRowsInserted(Source* source)
{
    // Counts the top level whatever level grew; after a deeper insertion the number is the same
    // and `SetRowCount` does nothing.
    SetRowCount(source, source->model->rowCount());
    EndInsertRows();
}

void CCombination_Model::OnSourceRowsAboutToBeRemoved(Source* source,
                                                      const QModelIndex& sourceParent, int first,
                                                      int last)
{
    BeginMappedRows(&CCombination_Model::BeginRemoveRows, source, sourceParent, first, last);
}

void CCombination_Model::OnSourceRowsRemoved(Source* source)
{
    // The branches below the removed rows live on until the views have been told.
    std::vector<std::shared_ptr<Branch>> removed;
    // A branch whose parent was removed is known by its persistent key, which has turned invalid.
    for (auto branch = source->branches.begin(); branch != source->branches.end();) {
        if (branch.key().isValid()) {
            ++branch;
        } else {
            removed.push_back(*branch);
            branch = source->branches.erase(branch);
        }
    }
    SetRowCount(source, source->model->rowCount());
    EndRemoveRows();
}

void CCombination_Model::ShowRows(Source* source)
{
    const int count = source->model->rowCount();
    if (count == 0)
        return;
    BeginInsertRows(GetHeadIndex(), source->firstRow, source->firstRow + count - 1);
    SetRowCount(source, count);
    EndInsertRows();
}

void CCombination_Model::HideRows(Source* source)
{
    if (source->rowCount == 0)
        return;
    BeginRemoveRows(GetHeadIndex(), source->firstRow, source->firstRow + source->rowCount - 1);
    SetRowCount(source, 0);
    EndRemoveRows();
    // Cleared last: until the removal has ended, indexes in views may still point to these
    // branches.
    source->branches.clear();
}

void CCombination_Model::RemoveSource(Source* source)
{
    HideRows(source);
    const int position = source->position;
    // A newer model can have been given the address of a deleted one, and the entry is then no
    // longer this source's.
    if (m_hashSources.value(source->key) == source)
        m_hashSources.remove(source->key);
    m_sources.erase(m_sources.begin() + position);
    Renumber(position);
}

void CCombination_Model::SetRowCount(Source* source, int count)
{
    if (source->rowCount == count)
        return;
    source->rowCount = count;
    Renumber(source->position);
}

void CCombination_Model::Renumber(int position)
{
    // Row counts 3, 2 and 4 give first rows 0, 3 and 5; if the second drops to 0, a pass from
    // position 1 moves the third to 3. Sources before `position` must be right already.
    int row =
        position == 0 ? 0 : m_sources[position - 1]->firstRow + m_sources[position - 1]->rowCount;
    for (auto each = m_sources.begin() + position; each != m_sources.end(); ++each) {
        (*each)->position = static_cast<int>(each - m_sources.begin());
        (*each)->firstRow = row;
        row += (*each)->rowCount;
    }
}

void CCombination_Model::BeginLayoutChange()
{
    emit layoutAboutToBeChanged();
    // Before our own indexes are taken: theirs follow some of ours.
    TellLayoutAboutToBeChanged();
    for (const QModelIndex& index : persistentIndexList()) {
        // The head row stays where it is. Indexes of all sources are taken, each with a persistent
        // source index that its sub-model keeps up to date.
        if (index.internalPointer())
            m_movingIndexes.emplace_back(index, MapToSource(index));
    }
}

void CCombination_Model::EndLayoutChange(Source* source)
{
    SetRowCount(source, source->model->rowCount());
    QModelIndexList from;
    QModelIndexList to;
    // Emptied before the change is signalled as done, so that the next one starts with none. A row
    // that the sub-model dropped maps to an invalid index.
    for (const auto& [index, sourceIndex] : std::exchange(m_movingIndexes, {})) {
        from.append(index);
        to.append(
            MapFromSource(static_cast<Branch*>(index.internalPointer())->source, sourceIndex));
    }
    changePersistentIndexList(from, to);
    emit layoutChanged();
    TellLayoutChanged();
}

} // namespace Tesselkit
