#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "ui_ElectronicMap.h"

namespace Cartolane {

void CElectronicMap::HotspotClicked(int iNO, bool bCtrl)
{
    const CHotspotNode* pItem = m_hotspots.At(iNO);
    if (!pItem)
        return;
    if (!bCtrl)
        ClearSelection();

    const QModelIndex miRow = FindBoundRow(*pItem);
    if (miRow.isValid() && miRow.parent() != m_miCurrent && !bCtrl) {
        GotoRow(miRow);
    } else if (miRow.isValid()) {
        m_hotspots.Toggle(iNO);
        if (const CHotspotNode* pCurrent = m_hotspots.GetCurrent())
            SetTreeCursor(FindBoundRow(*pCurrent));
        else
            GotoRow(m_miCurrent);
    }
    UpdateToolButtonState();
}

void CElectronicMap::HotRegionClicked(int iNO, bool bCtrl)
{
    if (!m_hotzones.At(iNO))
        return;
    if (!bCtrl)
        ClearSelection();
    m_hotzones.Toggle(iNO);
    if (!m_hotzones.GetCurrent())
        m_ui->m_pGroupsTree->clearSelection();
    UpdateToolButtonState();
}

void CElectronicMap::ClearSelection()
{
    m_hotspots.ClearSelection();
    m_hotzones.ClearSelection();
}

void CElectronicMap::HighlightOnlyHotspot(int iNO)
{
    m_hotspots.ClearSelection();
    if (m_hotspots.At(iNO))
        m_hotspots.Toggle(iNO);
}

void CElectronicMap::SelectHotspotOfRow(const QModelIndex& miRow)
{
    const QVariant hotspotID = miRow.data(HotspotIDRole);
    const CHotspotNode* pItem =
        hotspotID.isValid() ? m_hotspots.FindByOwnID(hotspotID.toInt()) : nullptr;
    HighlightOnlyHotspot(pItem ? pItem->GetID() : m_hotspots.None);
}

void CElectronicMap::SelectLastHotspotNamed(const QString& strName)
{
    for (int iNO = m_hotspots.GetCount() - 1; iNO >= 0; --iNO) {
        if (m_hotspots.At(iNO)->GetName() == strName) {
            HotspotClicked(iNO, false);
            return;
        }
    }
}

void CElectronicMap::SelectHotzoneByLinkedEmap(int nEmapID)
{
    for (const CHotzoneNode* pItem : m_hotzones) {
        if (pItem->GetBoundID() == nEmapID) {
            HotRegionClicked(pItem->GetID(), false);
            return;
        }
    }
}

QModelIndex CElectronicMap::FindBoundRow(const CEMapElementNode& item) const
{
    const std::optional<HotSpotKind> kind = KindOfItem(item.GetElementType()).hotspotKind;
    if (!kind)
        return m_pEmapMgrModel->FindEmapIndex(item.GetBoundID());
    // A resource may be listed in several groups.
    const QModelIndex miRow =
        m_pEmapMgrModel->FindElementIndex(*kind, item.GetBoundID(), m_miCurrent);
    return miRow.isValid() ? miRow : m_pEmapMgrModel->FindElementIndex(*kind, item.GetBoundID());
}

} // namespace Cartolane
