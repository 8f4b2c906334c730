#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Strativa/InformationMgr.h"
#include "ui_ElectronicMap.h"

#include <QScopedValueRollback>

#include <utility>

namespace Cartolane {

namespace {

void Append(EmapPositions& positions, const CEMapElementNode& item, const QPointF& ptPos)
{
    const std::optional<HotSpotKind> kind = KindOfItem(item.GetElementType()).hotspotKind;
    PositionList& list = kind ? positions.hotSpots[IndexOf(*kind)] : positions.hotZones;
    list.push_back({item.GetOwnID(), int(ptPos.x()), int(ptPos.y())});
}

} // namespace

bool CElectronicMap::IsCanvasLive() const
{
    return m_pLoadedEmap && m_pLoadedEmap->IsAlive();
}

bool CElectronicMap::IsLayoutStored() const
{
    return !m_bUnsavedDrag
           && qFuzzyCompare(m_pLoadedEmap->GetRecord().Scale, m_ui->m_pEmapView->GetZoomRatio());
}

/// A position is the item's corner and holds for one zoom only, so the two are stored together.
void CElectronicMap::SaveLayout()
{
    // Items that a too small picture has pushed aside get their places back with the next picture.
    if (!IsCanvasLive() || IsLayoutStored())
        return;
    m_queuedPositions = {};
    EmapPositions positions;
    for (const CHotspotNode* pItem : m_hotspots)
        Append(positions, *pItem, pItem->pos());
    for (const CHotzoneNode* pItem : m_hotzones)
        Append(positions, *pItem, pItem->pos());
    const bool bStored = CEmapMgrInterface::WriteLayoutToDB(
        m_nCurrentEmapID, m_ui->m_pEmapView->GetZoomRatio(), positions);
    const bool bDragged = std::exchange(m_bUnsavedDrag, false);
    if (bStored)
        m_bZoomRefusalTold = false;
    else if (bDragged)
        TakeBackDrag();
    else if (m_bEditMode)
        ReportZoomRefused();
}

void CElectronicMap::ReportZoomRefused()
{
    // The zoom stays on screen and goes with the next save, so while the database refuses, every
    // step and every delayed save would say the same.
    if (!std::exchange(m_bZoomRefusalTold, true))
        TellLayoutRefused(tr("Save zoom failed."));
}

void CElectronicMap::TellLayoutRefused(const QString& strText)
{
    if (strText.isEmpty())
        return;
    if (m_pWithheldNotice)
        *m_pWithheldNotice = strText;
    else
        Strativa::InformationMgr()->ShowInfoAtRightBottomANDAddEvent(strText, this);
}

QString CElectronicMap::WithholdLayoutNotice(const std::function<void()>& step)
{
    QString strNotice;
    const QScopedValueRollback withholding(m_pWithheldNotice, &strNotice);
    step();
    return strNotice;
}

void CElectronicMap::TakeBackDrag()
{
    TellLayoutRefused(tr("Save position failed."));
    // So that the reload does not try to store the canvas once more.
    m_pLoadedEmap = nullptr;
    ScheduleReload();
}

void CElectronicMap::WriteQueuedPositions()
{
    const EmapPositions positions = std::exchange(m_queuedPositions, {});
    if (!IsCanvasLive())
        return;
    // After a zoom that could not be stored, the other elements' positions are stale too.
    if (IsLayoutStored())
        CEmapMgrInterface::WriteLayoutToDB(m_nCurrentEmapID, m_ui->m_pEmapView->GetZoomRatio(),
                                           positions);
    else
        SaveLayout();
}

void CElectronicMap::WriteHotspotPosToDB(int iNO, double dX, double dY)
{
    if (const CHotspotNode* pItem = m_hotspots.At(iNO)) {
        Append(m_queuedPositions, *pItem, {dX, dY});
        m_writeTimer.start();
    }
}

void CElectronicMap::WriteHotRegionPosToDB(int iNO, double dX, double dY)
{
    if (const CHotzoneNode* pItem = m_hotzones.At(iNO)) {
        Append(m_queuedPositions, *pItem, {dX, dY});
        m_writeTimer.start();
    }
}

void CElectronicMap::OnWriteMapPosToDB(double dX, double dY)
{
    if (IsCanvasLive())
        CEmapMgrInterface::WriteViewPosToDB(m_nCurrentEmapID, int(dX), int(dY));
}

} // namespace Cartolane
