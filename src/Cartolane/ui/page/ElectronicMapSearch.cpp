#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "ui_ElectronicMap.h"

#include <algorithm>

namespace Cartolane {

namespace {

/// Empty for a row without a hotspot.
QString HotspotNameOfRow(const QModelIndex& miRow)
{
    const QVariant hotspotID = miRow.data(HotspotIDRole);
    if (!hotspotID.isValid())
        return {};
    return CEmapMgrInterface::GetHotspotName(miRow.siblingAtRow(0).data(EmapIDRole).toInt(),
                                             hotspotID.toInt());
}

} // namespace

bool CElectronicMap::MatchKeywords(const QString& strKeywords, const QString& strText)
{
    const QStringList listKeywords = strKeywords.split(' ');
    return std::all_of(listKeywords.begin(), listKeywords.end(),
                       [&](const QString& strKeyword) { return strText.contains(strKeyword); });
}

void CElectronicMap::SearchHotspot(bool bFromCurrent)
{
    const QString strKeywords = m_ui->m_pSearchLineEdit->GetCurrentFilterText();
    if (const QModelIndex miHit = FindHotspotRow(strKeywords, bFromCurrent); miHit.isValid()) {
        GotoRow(miHit);
        SelectLastHotspotNamed(HotspotNameOfRow(miHit));
        return;
    }
    m_ui->m_pSearchLineEdit->SetFocusToLineEdit();
    m_ui->m_pGroupsTree->clearSelection();
    m_hotspots.ClearSelection();
    UpdateToolButtonState();
}

QModelIndex CElectronicMap::FindHotspotRow(const QString& strKeywords, bool bFromCurrent) const
{
    if (strKeywords.isEmpty() || !m_pEmapMgrModel)
        return {};
    QModelIndex miStart = m_ui->m_pGroupsTree->currentIndex();
    if (!miStart.isValid())
        miStart = m_pEmapMgrModel->index(0, 0);
    if (!miStart.isValid())
        return {};
    if (!bFromCurrent)
        miStart = GetNextTreeIndex(miStart);

    QModelIndex miRow = miStart;
    do {
        if (miRow.data(HotspotIDRole).isValid()
            && MatchKeywords(strKeywords, HotspotNameOfRow(miRow)))
            return miRow;
        miRow = GetNextTreeIndex(miRow);
    } while (miRow != miStart);
    return {};
}

/// The walk passes every row once, from top to bottom, and then starts again.
QModelIndex CElectronicMap::GetNextTreeIndex(const QModelIndex& mi) const
{
    const bool bIsGroup = !mi.parent().isValid();
    const QModelIndex miGroup = bIsGroup ? mi : mi.parent();
    QModelIndex miNext = m_pEmapMgrModel->index(bIsGroup ? 0 : mi.row() + 1, 0, miGroup);
    if (!miNext.isValid())
        miNext = m_pEmapMgrModel->index(miGroup.row() + 1, 0);
    return miNext.isValid() ? miNext : m_pEmapMgrModel->index(0, 0);
}

} // namespace Cartolane
