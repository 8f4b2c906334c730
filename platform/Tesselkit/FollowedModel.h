#pragma once

#include <QModelIndex>
#include <QVector>

class QAbstractItemModel;
class QStandardItem;
class QVariant;

namespace Tesselkit {

class CCombination_Model;

/// A model that tells the combinations showing it of its changes itself, in place of the dozen
/// connections that each would otherwise hold to it. The model calls each `Tell` operation right
/// after its own begin, end or emit of the same change; its signals still reach everyone else.
///
/// A model that derives from it calls `ForgetFollowers` first thing in its destructor, so that the
/// combinations lose its rows while they can still be read.
class CFollowedModel
{
public:
    CFollowedModel(const CFollowedModel&) = delete;
    CFollowedModel& operator=(const CFollowedModel&) = delete;

protected:
    explicit CFollowedModel(QAbstractItemModel& model) : m_model(model) {}
    virtual ~CFollowedModel();

    void TellDataChanged(const QModelIndex& first, const QModelIndex& last,
                         const QVector<int>& roles);
    void TellRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void TellRowsInserted();
    void TellRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void TellRowsRemoved();
    /// Right after the model's signal, before it takes its own persistent indexes.
    void TellLayoutAboutToBeChanged();
    void TellLayoutChanged();
    void ForgetFollowers();

private:
    friend class CCombination_Model;

    template <class... Args, class... Values>
    void Tell(void (CCombination_Model::*handle)(Args...), const Values&... values);

    QAbstractItemModel& m_model;
    QVector<CCombination_Model*> m_vcFollowers;
};

/// Sets an item's data as a model's `setData` would, and answers the roles to report as changed:
/// none when the value was there already.
QVector<int> SetItemData(QStandardItem& item, const QVariant& value, int role);

} // namespace Tesselkit
