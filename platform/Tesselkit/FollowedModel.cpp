/*
 * Passes a model's own changes on to the combinations that follow it, by direct calls instead of
 * signal connections. A row change is a begin and end pair: each half makes Qt's call when
 * somebody else is watching, then calls the matching handler of the followers. Between the two
 * halves, `m_bAnnouncing` remembers which way was taken, so a begin must be followed by its own
 * end before the next begin. `SetItemData` stands apart and works out which roles a write to an
 * item has changed.
 */
#include "Tesselkit/FollowedModel.h"

#include "Tesselkit/Combination_Model.h"

#include <QMetaMethod>
#include <QStandardItem>

namespace Tesselkit {

CFollowedModel::~CFollowedModel()
{
    ForgetFollowers();
}

template <class... Args, class... Values>
void CFollowedModel::Tell(void (CCombination_Model::*handle)(Args...), const Values&... values)
{
    // A follower that has no source for this model is passed over, so the handlers can rely on a
    // source that is not null.
    for (CCombination_Model* follower : m_vcFollowers) {
        if (CCombination_Model::Source* source = follower->FindSource(this))
            (follower->*handle)(source, values...);
    }
}

bool CFollowedModel::IsWatched() const
{
    using Model = QAbstractItemModel;
    // Looked up once: a large tree asks this for each row that it adds.
    static const QMetaMethod s_signals[] = {QMetaMethod::fromSignal(&Model::rowsAboutToBeInserted),
                                            QMetaMethod::fromSignal(&Model::rowsInserted),
                                            QMetaMethod::fromSignal(&Model::rowsAboutToBeRemoved),
                                            QMetaMethod::fromSignal(&Model::rowsRemoved)};
    for (const QMetaMethod& signal : s_signals) {
        if (isSignalConnected(signal))
            return true;
    }
    // Persistent indexes count as a watcher too, because Qt moves them along with the rows inside
    // its begin and end calls.
    return !persistentIndexList().isEmpty();
}

void CFollowedModel::ChangeData(const QModelIndex& first, const QModelIndex& last,
                                const QVector<int>& roles)
{
    emit dataChanged(first, last, roles);
    Tell(&CCombination_Model::OnSourceDataChanged, first, last, roles);
}

template <class Handle>
void CFollowedModel::BeginRowChange(void (QAbstractItemModel::*begin)(const QModelIndex&, int, int),
                                    Handle handle, const QModelIndex& parent, int first, int last)
{
    // Decided once for the whole change: a watcher that connects between begin and end must not
    // cause an end call without its begin.
    m_bAnnouncing = IsWatched();
    if (m_bAnnouncing)
        (this->*begin)(parent, first, last);
    Tell(handle, parent, first, last);
}

template <class Handle>
void CFollowedModel::EndRowChange(void (QAbstractItemModel::*end)(), Handle handle)
{
    if (std::exchange(m_bAnnouncing, false))
        (this->*end)();
    Tell(handle);
}

void CFollowedModel::BeginInsertRows(const QModelIndex& parent, int first, int last)
{
    BeginRowChange(&CFollowedModel::beginInsertRows,
                   &CCombination_Model::OnSourceRowsAboutToBeInserted, parent, first, last);
}

void CFollowedModel::EndInsertRows()
{
    EndRowChange(&CFollowedModel::endInsertRows, &CCombination_Model::OnSourceRowsInserted);
}

void CFollowedModel::BeginRemoveRows(const QModelIndex& parent, int first, int last)
{
    BeginRowChange(&CFollowedModel::beginRemoveRows,
                   &CCombination_Model::OnSourceRowsAboutToBeRemoved, parent, first, last);
}

void CFollowedModel::EndRemoveRows()
{
    EndRowChange(&CFollowedModel::endRemoveRows, &CCombination_Model::OnSourceRowsRemoved);
}

void CFollowedModel::TellLayoutAboutToBeChanged()
{
    for (CCombination_Model* follower : m_vcFollowers)
        follower->BeginLayoutChange();
}

void CFollowedModel::TellLayoutChanged()
{
    Tell(&CCombination_Model::EndLayoutChange);
}

void CFollowedModel::RemoveFollower(CCombination_Model* follower)
{
    if (const int i = m_vcFollowers.indexOf(follower); i >= 0)
        m_vcFollowers.remove(i);
}

void CFollowedModel::ForgetFollowers()
{
    // The loop runs over a copy and the member is emptied first, so a `RemoveFollower` call made
    // meanwhile finds nothing and cannot disturb the loop. A second call, as from the base
    // destructor, does nothing.
    const QVarLengthArray<CCombination_Model*, 1> vcFollowers = m_vcFollowers;
    m_vcFollowers.clear();
    for (CCombination_Model* follower : vcFollowers) {
        if (CCombination_Model::Source* source = follower->FindSource(this))
            follower->RemoveSource(source);
    }
}

QVector<int> SetItemData(QStandardItem& item, const QVariant& value, int role)
{
    role = role == Qt::EditRole ? Qt::DisplayRole : role;
    const QVariant old = item.data(role);
    // The types are compared as well, since `QVariant` may convert before comparing: the number 1
    // and the text "1" would otherwise pass as the same value.
    if (old.isValid() && value.isValid() && old.userType() == value.userType() && old == value)
        return {};
    item.QStandardItem::setData(value, role);
    return role == Qt::DisplayRole ? QVector<int>{Qt::DisplayRole, Qt::EditRole}
                                   : QVector<int>{role};
}

} // namespace Tesselkit
