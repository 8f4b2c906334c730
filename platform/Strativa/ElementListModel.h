#pragma once

#include "Tesselkit/StandardItemModel.h"
#include "ovraclient/Group.h"

#include <QHash>

#include <memory>

namespace ovraclient {
class IElement;
}

namespace Strativa {

class CCameraModelFactory;

/// One group's elements of one kind. It holds each element until its row has gone, and its rows
/// take marks under any role.
class CElementListModel : public Tesselkit::CStandardItemModel
{
    Q_OBJECT

public:
    /// `pCameraFactory` may be null.
    CElementListModel(ovraclient::ElementKind enumKind, ovraclient::IGroupManager* pGroupMgr,
                      CCameraModelFactory* pCameraFactory, QObject* pParent);

    /// Invalid for an element that is not listed.
    QModelIndex GetElementIndex(ID idElement) const;
    /// Null for an element that is not listed.
    ovraclient::IElement* GetElement(ID idElement) const;

    /// Ignores an element that is listed already, or that the site no longer has.
    void AddElement(ID idElement);
    void RemoveElement(ID idElement);
    void UpdateName(ID idElement);

private:
    struct Row
    {
        std::shared_ptr<ovraclient::IElement> pElement;
        QStandardItem* pItem = nullptr;
    };

    QStandardItem* CreateItem(ovraclient::IElement* pElement) const;

    const ovraclient::ElementKind m_enumKind;
    ovraclient::IGroupManager* const m_pGroupMgr;
    CCameraModelFactory* const m_pCameraFactory;
    QHash<ID, Row> m_hashRows;
};

} // namespace Strativa
