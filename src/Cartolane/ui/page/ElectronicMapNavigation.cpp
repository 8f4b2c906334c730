#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "ui_ElectronicMap.h"

#include <QScopedValueRollback>

namespace Cartolane {

namespace {

bool IsEmapRow(const QModelIndex& miRow)
{
    return miRow.data(Strativa::NodeTypeRole).toInt() == Strativa::EmapNode;
}

} // namespace

void CElectronicMap::SetTreeModel(CEmapMgrModel* pModel)
{
    const QVariant groupID = m_miCurrent.data(Strativa::AreaIDRole);
    DisconnectTreeModel();
    m_pEmapMgrModel = pModel;

    // Ahead of the tree's own connections, which would answer a removal by opening a neighbour.
    connect(pModel, &CEmapMgrModel::dataChanged, this, &CElectronicMap::OnTreeModelDataChanged);
    connect(pModel, &CEmapMgrModel::rowsAboutToBeRemoved, this,
            &CElectronicMap::OnTreeModelRowsAboutToBeRemoved);
    m_ui->m_pGroupsTree->setModel(pModel);
    connect(pModel, &CEmapMgrModel::rowsInserted, this, &CElectronicMap::OnTreeModelRowsInserted);
    connect(m_ui->m_pGroupsTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CElectronicMap::OnCurrentSelectionChanged);

    if (!groupID.isValid())
        return;
    m_miCurrent =
        pModel->match(pModel->index(0, 0), Strativa::AreaIDRole, groupID, 1, Qt::MatchExactly)
            .value(0);
    SetTreeCursor(m_miCurrent);
    // The old model may have been about to report a change.
    LoadCurrentEmap();
}

void CElectronicMap::DisconnectTreeModel()
{
    if (!m_pEmapMgrModel)
        return;
    m_pEmapMgrModel->disconnect(this);
    m_ui->m_pGroupsTree->selectionModel()->disconnect(this);
}

void CElectronicMap::SelectFirstGroup()
{
    if (m_miCurrent.isValid() || !m_pEmapMgrModel)
        return;
    const QModelIndex miFirst = m_pEmapMgrModel->index(0, 0);
    SetTreeCursor(miFirst);
    ShowGroup(miFirst, false);
}

void CElectronicMap::ShowGroup(const QModelIndex& miGroup, bool bEdit)
{
    m_miCurrent = miGroup;
    LoadCurrentEmap();
    if (bEdit && miGroup.isValid() && CheckEditRight())
        EnterEditMode();
    else
        OnBtnViewMapClicked();
}

void CElectronicMap::GotoRow(const QModelIndex& miRow)
{
    if (!miRow.isValid())
        return;
    SetTreeCursor(miRow);
    OnGroupClicked(miRow);
}

void CElectronicMap::SetTreeCursor(const QModelIndex& miRow)
{
    const QScopedValueRollback moving(m_bMovingTreeCursor, true);
    // The view's own setter would look at the Ctrl key.
    m_ui->m_pGroupsTree->selectionModel()->setCurrentIndex(miRow,
                                                           QItemSelectionModel::ClearAndSelect);
}

QModelIndex CElectronicMap::GetCurrentGroupIndex() const
{
    const QModelIndex miRow = m_ui->m_pGroupsTree->currentIndex();
    return miRow.parent().isValid() ? miRow.parent() : miRow;
}

void CElectronicMap::OnGroupClicked(const QModelIndex& miCurrent)
{
    const QModelIndex miGroup = GetCurrentGroupIndex();
    if (!miGroup.isValid())
        return;
    // The first group opens in view mode, also when the host selects it before the page is shown.
    if (miGroup != m_miCurrent)
        ShowGroup(miGroup, m_bEditMode && m_miCurrent.isValid());
    ClearSelection();
    SelectHotspotOfRow(miCurrent);
    UpdateToolButtonState();
}

void CElectronicMap::OnCurrentSelectionChanged(const QModelIndex& miCurrent)
{
    if (!m_bMovingTreeCursor)
        OnGroupClicked(miCurrent);
}

void CElectronicMap::OnGotoLinkMap()
{
    if (const CHotzoneNode* pItem = m_hotzones.GetCurrent())
        GotoRow(FindBoundRow(*pItem));
}

void CElectronicMap::OnGotoParentMap()
{
    if (m_nCurrentEmapID != NoID)
        GotoRow(m_pEmapMgrModel->FindLinkingEmapIndex(m_nCurrentEmapID));
}

void CElectronicMap::OnTreeModelDataChanged(const QModelIndex& miTopLeft)
{
    if (!IsEmapRow(miTopLeft)) {
        if (const QVariant hotspotID = miTopLeft.data(HotspotIDRole); hotspotID.isValid()) {
            m_setChangedHotspots.insert(hotspotID.toInt());
            ScheduleReload(Reselect::ChangedHotspot);
        }
    } else if (miTopLeft.data(EmapIDRole).toInt() == m_nCurrentEmapID) {
        ScheduleReload();
    } else if (miTopLeft.data(EmapLinkedRole).isValid()) {
        ScheduleReload(Reselect::LastHotzone);
    }
}

void CElectronicMap::OnTreeModelRowsInserted(const QModelIndex& miParent, int iFirst)
{
    if (miParent.isValid() && iFirst == 0 && IsEmapRow(m_pEmapMgrModel->index(0, 0, miParent)))
        OnEmapArrived(miParent);
}

void CElectronicMap::OnTreeModelRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst)
{
    const QModelIndex miRow = m_pEmapMgrModel->index(iFirst, 0, miParent);
    if (!miParent.isValid()) {
        OnGroupAboutToBeRemoved(miRow);
    } else if (miParent == m_miCurrent) {
        if (miRow == m_ui->m_pGroupsTree->currentIndex())
            SetTreeCursor(miParent);
        if (IsEmapRow(miRow) || miRow.data(HotspotIDRole).isValid())
            ScheduleReload();
    }
}

void CElectronicMap::OnGroupAboutToBeRemoved(const QModelIndex& miGroup)
{
    ovraclient::GroupStruct struGroup;
    if (CPluginContext::Instance()->GetHostClient()->GetGroupStruct(
            miGroup.data(Strativa::AreaIDRole).toUInt(), struGroup))
        return;

    if (miGroup == m_miCurrent) {
        const QModelIndex miFallback = m_pEmapMgrModel->index(miGroup.row() == 0 ? 1 : 0, 0);
        SetTreeCursor(miFallback);
        ShowGroup(miFallback, m_bEditMode);
    } else if (m_pEmapMgrModel->GetGroupEmapID(miGroup) != NoID) {
        // A hot zone on show may have led there.
        ScheduleReload();
    }
}

} // namespace Cartolane
