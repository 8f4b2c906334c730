#pragma once

#include "Tesselkit/FollowedModel.h"
#include "ovraclient/Group.h"

#include <QHash>

#include <memory>
#include <vector>

class QStandardItem;

namespace ovraclient {
class IElement;
}

namespace Strativa {

class CCameraModelFactory;

/// One group's elements of one kind. It holds each element until its row has gone, and its rows
/// take marks under any role. Each row is an item, as the camera factory makes them, kept without a
/// model of its own: a large site has a list for each group.
class CElementListModel : public Tesselkit::CFollowedModel
{
    Q_OBJECT

public:
    /// `pCameraFactory` may be null.
    CElementListModel(ovraclient::ElementKind enumKind, ovraclient::IGroupManager* pGroupMgr,
                      CCameraModelFactory* pCameraFactory, QObject* pParent);
    ~CElementListModel() override;

    /// Invalid for an element that is not listed.
    QModelIndex GetElementIndex(ID idElement) const;
    /// Null for an element that is not listed.
    ovraclient::IElement* GetElement(ID idElement) const;

    /// Ignores an element that is listed already, or that the site no longer has.
    void AddElement(ID idElement);
    void RemoveElement(ID idElement);
    void UpdateName(ID idElement);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    using QObject::parent;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    /// Hands an element back to the group manager that handed it out.
    struct Release
    {
        ovraclient::IGroupManager* pGroupMgr;
        ovraclient::ElementKind enumKind;
        void operator()(ovraclient::IElement* pElement) const;
    };
    using HeldElement = std::unique_ptr<ovraclient::IElement, Release>;

    struct Row
    {
        ID idElement;
        HeldElement pElement;
        std::unique_ptr<QStandardItem> pItem;
    };

    /// -1 for an element that has no row.
    int FindRow(ID idElement) const;
    QStandardItem* CreateItem(ovraclient::IElement* pElement) const;
    QStandardItem* GetItem(const QModelIndex& index) const;

    const ovraclient::ElementKind m_enumKind;
    ovraclient::IGroupManager* const m_pGroupMgr;
    CCameraModelFactory* const m_pCameraFactory;
    /// In the order of the rows.
    std::vector<Row> m_vcRows;
    /// The rows by element once there are more than this, so that a large group finds an element
    /// at once and a small one keeps no table.
    static constexpr std::size_t RowsWithoutHash = 16;
    QHash<ID, int> m_hashRows;
    /// The element whose row is being removed, still found meanwhile.
    ovraclient::IElement* m_pRemoving = nullptr;
    ID m_idRemoving = 0;
};

} // namespace Strativa
