#pragma once

#include "Strativa/ExpandTreeView.h"

namespace Cartolane {

class CEmapMgrModel;

/// The tree beside the map. A resource without a hotspot can be dragged onto its group's map while
/// that is being edited.
class CEmapTreeView : public Strativa::CExpandTreeView
{
    Q_OBJECT

public:
    explicit CEmapTreeView(QWidget* pParent = nullptr);

public slots:
    /// Selects a region or, with `bDoor`, a door or an alarm input (its id plus
    /// `ovraclient::IEmap::AlarmInputOffset`). An unknown id selects nothing.
    void OnSetTreeItemSelected(int uRegionNo, bool bDoor);

signals:
    /// A row was pressed with any button, or selected by its id.
    void PressedSig(const QModelIndex& miIndex);
    void ItemRightClicked(const QModelIndex& miItem);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    /// A second click that lands on another row than the first, because the first one moved the
    /// rows, is a press of that row.
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    void SelectRow(const QModelIndex& miRow);
    /// Returns after the drop, or at once for a row that cannot be dragged.
    void DragRow(const CEmapMgrModel& treeModel, const QModelIndex& miRow);

    QPoint m_ptDragStart;
    QPersistentModelIndex m_miLastPressed;
};

} // namespace Cartolane
