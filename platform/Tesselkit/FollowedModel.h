#pragma once

#include <QAbstractItemModel>
#include <QVarLengthArray>
#include <QVector>

class QStandardItem;

namespace Tesselkit {

class CCombination_Model;

/// A model that tells the combinations showing it of its changes itself, in place of the dozen
/// connections that each would otherwise hold to it; its signals still reach everyone else. It
/// changes its rows through the operations below rather than through Qt's begin and end calls.
///
/// Rows that nobody but its combinations watches, as while a tree is being built, are not announced
/// through Qt: each model would keep memory for the announcements.
///
/// A model that derives from it calls `ForgetFollowers` first thing in its destructor, so that the
/// combinations lose its rows while they can still be read.
class CFollowedModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using QAbstractItemModel::QAbstractItemModel;
    ~CFollowedModel() override;

protected:
    void ChangeData(const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles);
    void BeginInsertRows(const QModelIndex& parent, int first, int last);
    void EndInsertRows();
    void BeginRemoveRows(const QModelIndex& parent, int first, int last);
    void EndRemoveRows();
    /// Right after the model's own signal, before it takes its persistent indexes.
    void TellLayoutAboutToBeChanged();
    void TellLayoutChanged();
    void ForgetFollowers();

private:
    friend class CCombination_Model;

    template <class... Args, class... Values>
    void Tell(void (CCombination_Model::*handle)(Args...), const Values&... values);
    /// Through Qt's `begin` only while someone but the combinations watches the rows.
    template <class Handle>
    void BeginRowChange(void (QAbstractItemModel::*begin)(const QModelIndex&, int, int),
                        Handle handle, const QModelIndex& parent, int first, int last);
    template <class Handle>
    void EndRowChange(void (QAbstractItemModel::*end)(), Handle handle);
    bool IsWatched() const;
    void AddFollower(CCombination_Model* follower) { m_vcFollowers.append(follower); }
    void RemoveFollower(CCombination_Model* follower);

    /// Mostly one, held in place: a large tree has a followed model or two a group.
    QVarLengthArray<CCombination_Model*, 1> m_vcFollowers;
    /// Whether the change of rows under way goes through Qt's begin and end calls.
    bool m_bAnnouncing = false;
};

/// Sets an item's data as a model's `setData` would, and answers the roles to report as changed:
/// none when the value was there already.
QVector<int> SetItemData(QStandardItem& item, const QVariant& value, int role);

} // namespace Tesselkit
