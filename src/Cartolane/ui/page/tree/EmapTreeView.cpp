#include "Cartolane/ui/page/tree/EmapTreeView.h"

#include "Cartolane/data/Emap.h"
#include "Cartolane/ui/ElementKinds.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "ovraclient/Plugin.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace Cartolane {

CEmapTreeView::CEmapTreeView(QWidget* pParent) : CExpandTreeView(pParent)
{
    setHeaderHidden(true);
    SetColumnResizeToContents(0);
}

void CEmapTreeView::OnSetTreeItemSelected(int uRegionNo, bool bDoor)
{
    const auto* pModel = qobject_cast<CEmapMgrModel*>(model());
    if (!pModel)
        return;

    constexpr int InputOffset = ovraclient::IEmap::AlarmInputOffset;
    if (!bDoor)
        SelectRow(pModel->FindRegionIndex(uRegionNo));
    else if (uRegionNo >= InputOffset)
        SelectRow(pModel->FindAlarmInputIndex(uRegionNo - InputOffset));
    else
        SelectRow(pModel->FindDoorIndex(uRegionNo));
}

void CEmapTreeView::SelectRow(const QModelIndex& miRow)
{
    setCurrentIndex(miRow);
    emit PressedSig(miRow);
}

void CEmapTreeView::mousePressEvent(QMouseEvent* pEvent)
{
    // The base class may close a group or show another map, and with it the page's bar: either can
    // scroll another row under the pointer.
    const QPersistentModelIndex miPressed = indexAt(pEvent->pos());
    m_miLastPressed = miPressed;
    CExpandTreeView::mousePressEvent(pEvent);
    if (pEvent->button() == Qt::LeftButton)
        m_ptDragStart = pEvent->pos();
    if (miPressed.isValid())
        SelectRow(miPressed);
}

void CEmapTreeView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // Qt passes over a double-click on an arrow, and would drop the press of the row that slid
    // under the pointer when the first click closed a group.
    if (m_miLastPressed != indexAt(pEvent->pos()))
        mousePressEvent(pEvent);
    else
        CExpandTreeView::mouseDoubleClickEvent(pEvent);
}

void CEmapTreeView::mouseMoveEvent(QMouseEvent* pEvent)
{
    const auto* pModel = qobject_cast<CEmapMgrModel*>(model());
    const bool bDragging =
        pModel && pEvent->buttons().testFlag(Qt::LeftButton)
        && (pEvent->pos() - m_ptDragStart).manhattanLength() >= QApplication::startDragDistance();
    // After a drop the event is stale. It would select the row over which the drag began, and with
    // another group's row another map.
    if (bDragging)
        DragRow(*pModel, indexAt(m_ptDragStart));
    else
        CExpandTreeView::mouseMoveEvent(pEvent);
}

void CEmapTreeView::DragRow(const CEmapMgrModel& treeModel, const QModelIndex& miRow)
{
    const std::optional<HotSpotKind> kind = HotspotKindOfRow(miRow);
    if (!kind || miRow.data(HotspotIDRole).isValid())
        return;
    // The scale is unlocked for as long as the map is being edited.
    if (const CRefPtr<CEmap> pEmap = treeModel.GetGroupEmap(miRow.parent());
        !pEmap || pEmap->GetRecord().IsLockScale)
        return;

    auto* pData = new QMimeData;
    pData->setProperty(GroupRowProperty, miRow.parent().row());
    pData->setProperty(StreamRowProperty, miRow.row());
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(QPixmap(Strativa::ElementRowOf(*kind).szIcon));
    pDrag->exec(Qt::MoveAction);
}

void CEmapTreeView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    if (const QModelIndex miRow = indexAt(pEvent->pos()); miRow.isValid())
        emit ItemRightClicked(miRow);
}

} // namespace Cartolane
