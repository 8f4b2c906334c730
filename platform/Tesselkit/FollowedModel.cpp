#include "Tesselkit/FollowedModel.h"

#include "Tesselkit/Combination_Model.h"

#include <QStandardItem>

namespace Tesselkit {

CFollowedModel::~CFollowedModel()
{
    ForgetFollowers();
}

template <class... Args, class... Values>
void CFollowedModel::Tell(void (CCombination_Model::*handle)(Args...), const Values&... values)
{
    for (CCombination_Model* follower : m_vcFollowers) {
        if (CCombination_Model::Source* source = follower->m_hashSources.value(&m_model))
            (follower->*handle)(source, values...);
    }
}

void CFollowedModel::TellDataChanged(const QModelIndex& first, const QModelIndex& last,
                                     const QVector<int>& roles)
{
    Tell(&CCombination_Model::OnSourceDataChanged, first, last, roles);
}

void CFollowedModel::TellRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    Tell(&CCombination_Model::OnSourceRowsAboutToBeInserted, parent, first, last);
}

void CFollowedModel::TellRowsInserted()
{
    Tell(&CCombination_Model::OnSourceRowsInserted);
}

void CFollowedModel::TellRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    Tell(&CCombination_Model::OnSourceRowsAboutToBeRemoved, parent, first, last);
}

void CFollowedModel::TellRowsRemoved()
{
    Tell(&CCombination_Model::OnSourceRowsRemoved);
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

void CFollowedModel::ForgetFollowers()
{
    for (CCombination_Model* follower : std::exchange(m_vcFollowers, {})) {
        if (CCombination_Model::Source* source = follower->m_hashSources.value(&m_model))
            follower->RemoveSource(source);
    }
}

QVector<int> SetItemData(QStandardItem& item, const QVariant& value, int role)
{
    role = role == Qt::EditRole ? Qt::DisplayRole : role;
    const QVariant old = item.data(role);
    if (old.isValid() && value.isValid() && old.userType() == value.userType() && old == value)
        return {};
    item.QStandardItem::setData(value, role);
    return role == Qt::DisplayRole ? QVector<int>{Qt::DisplayRole, Qt::EditRole}
                                   : QVector<int>{role};
}

} // namespace Tesselkit
