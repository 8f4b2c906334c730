#pragma once

#include "Strativa/LogicModelFactory.h"
#include "Strativa/QueuedObserver.h"
#include "Tesselkit/Combination_Model.h"

#include <QHash>
#include <QList>

namespace ovraclient {
class IElement;
}

namespace Strativa {

/// The site as a tree of one column: the groups on top, their elements directly below. It follows
/// the site's changes, whatever thread makes them, from the event loop of its own thread.
///
/// A look-up answers what the tree shows, or null: that is still found while the removal of its row
/// is announced, and is valid until the row has gone.
class CLogicModel : public Tesselkit::CCombination_Model
{
    Q_OBJECT

public:
    /// `pGroupMgr` outlives the model. Without a factory every row is a default one.
    CLogicModel(LogicNodeParam param, ovraclient::IGroupManager* pGroupMgr,
                std::unique_ptr<CLogicModelFactory> pFactory = {}, QObject* pParent = nullptr);
    ~CLogicModel() override;

    /// In the order of their rows.
    const QList<CAreaModel*>& GetAllAreaModels() const { return m_listAreas; }
    CAreaModel* FindAreaModelByAreaID(ID idArea) const;
    ovraclient::IGroup* FindAreaByAreaID(ID idArea) const;

    /// The element's row below `miGroup`, or its first row anywhere when that is invalid.
    QModelIndex FindElementIndex(ovraclient::ElementKind enumKind, ID idElement,
                                 const QModelIndex& miGroup = {}) const;
    ovraclient::IElement* FindElement(ovraclient::ElementKind enumKind, ID idElement) const;
    ovraclient::ICamera* FindCameraByCameraID(ID idCamera) const;
    ovraclient::IAlarmInput* FindAlarmInputByAlarmInputID(ID idInput) const;
    ovraclient::IRegion* FindRegionInputByRegionInputID(ID idRegion) const;
    ovraclient::IDoor* FindDoorByDoorID(ID idDoor) const;
    ovraclient::IAlarmOutput* FindAlarmOutputByAlarmOutputID(ID idOutput) const;

protected:
    /// Null unless `miGroup` is a group's row.
    CAreaModel* GetAreaModel(const QModelIndex& miGroup) const;

private:
    void OnGroupManagerEvent(const ovraclient::GroupManagerEvent& event);
    void AddArea(ID idArea);
    void RemoveArea(ID idArea);
    CAreaModel* FindAreaModelOfElement(ovraclient::ElementKind enumKind, ID idElement) const;

    const LogicNodeParam m_param;
    ovraclient::IGroupManager* const m_pGroupMgr;
    const std::unique_ptr<CLogicModelFactory> m_pFactory;
    QList<CAreaModel*> m_listAreas;
    /// The same areas by id, so that a site of many groups finds one at once.
    QHash<ID, CAreaModel*> m_hashAreas;
    CQueuedGroupManagerObserver m_observer{
        *this, [this](const auto& event) { OnGroupManagerEvent(event); }};
};

} // namespace Strativa
