#pragma once

#include "Strativa/LogicModelFactory.h"
#include "Strativa/QueuedObserver.h"
#include "Tesselkit/Combination_Model.h"

#include <array>

namespace Strativa {

class CElementListModel;

/// One group of a resource tree: the group's row, with its elements below it. It follows the
/// group's changes, whatever thread makes them, from the event loop of its own thread.
class CAreaModel : public Tesselkit::CCombination_Model
{
    Q_OBJECT

public:
    /// `pFactory` may be null.
    CAreaModel(const LogicNodeParam& param, ovraclient::IGroupManager* pGroupMgr, ID idArea,
               CLogicModelFactory* pFactory, QObject* pParent);
    ~CAreaModel() override;

    ID GetAreaID() const { return m_idArea; }
    /// Null when the site had no such group.
    ovraclient::IGroup* GetGroup() const { return m_pGroup; }
    /// Null for a kind that the tree does not list, and for one that the group has had no element
    /// of: a list is made with the first, so that a large site keeps no empty lists.
    CElementListModel* GetChildListModel(ovraclient::ElementKind enumKind) const;
    void UpdateName();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void OnGroupEvent(const ovraclient::GroupEvent& event);
    void AddElement(ovraclient::ElementKind enumKind, ID idElement);

    ovraclient::IGroupManager* const m_pGroupMgr;
    const ID m_idArea;
    ovraclient::IGroup* const m_pGroup;
    CLogicModelFactory* const m_pFactory;
    /// In the order of their rows.
    const std::vector<ovraclient::ElementKind> m_vcKinds;
    /// By kind; null for a kind that has no list.
    std::array<CElementListModel*,
               static_cast<std::size_t>(ovraclient::ElementKind::AlarmOutput) + 1>
        m_vcLists{};
    CQueuedGroupObserver m_observer{*this, [this](const auto& event) { OnGroupEvent(event); }};
};

} // namespace Strativa
