#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Cartolane/ui/preview/HotspotPreviews.h"
#include "Tesselkit/Text.h"
#include "ui_ElectronicMap.h"

#include <QGraphicsView>

namespace Cartolane {

namespace {

template <class Info>
void ShowElement(CEMapElementNode& item, const Info& info, int nBoundID, bool bEditMode)
{
    item.SetOwnID(info.ID);
    item.SetBoundID(nBoundID);
    item.SetName(Tesselkit::ConvertToUnicode(info.Name));
    item.SetColor(QColor(static_cast<QRgb>(info.Color)));
    item.SetIconIndex(info.PicIndex);
    item.SetEditMode(bEditMode);
    item.Place(QPointF(info.XPos, info.YPos));
    item.show();
    item.SyncAlarmState();
}

} // namespace

void CElectronicMap::LoadCurrentEmap()
{
    SaveLayout();
    m_reloadTimer.stop();
    m_enumReselect = Reselect::Nothing;
    m_setChangedHotspots.clear();

    m_ui->m_pEmapView->GetMapNode()->FlushPos();
    m_pLoadedEmap = nullptr;
    m_queuedPositions = {};
    m_bUnsavedDrag = false;
    m_bZoomRefusalTold = false;
    m_hotspots.Clear();
    m_hotzones.Clear();

    EmapBriefInfo info;
    m_nCurrentEmapID = m_pEmapMgrModel->GetGroupEmapID(m_miCurrent);
    if (!CEmapMgrInterface::GetEmapInfo(m_nCurrentEmapID, &info))
        m_nCurrentEmapID = NoID;

    const bool bHasMap = m_nCurrentEmapID != NoID;
    if (!bHasMap || !LoadCanvas(info)) {
        m_ui->m_pLabelWarnInfo->setVisible(bHasMap);
        m_ui->m_pBtnAddMap->setVisible(!bHasMap && m_miCurrent.isValid());
        m_ui->m_pStackedWidget->setCurrentWidget(m_ui->m_pPageAddMap);
    }
    UpdateToolButtonState();
    UpdateParentMapButtons();
}

void CElectronicMap::ScheduleReload(Reselect enumReselect)
{
    if (enumReselect != Reselect::Nothing)
        m_enumReselect = enumReselect;
    m_reloadTimer.start();
}

void CElectronicMap::OnReloadDue()
{
    const Reselect enumReselect = m_enumReselect;
    const std::set<int> setChanged = std::move(m_setChangedHotspots);
    LoadCurrentEmap();
    // The one that was added, dropped, bound anew or renamed, rather than whichever came last. A
    // row that lost its hotspot names one that is not on show any more.
    const CHotspotNode* pChanged = nullptr;
    for (auto it = setChanged.rbegin(); it != setChanged.rend() && !pChanged; ++it)
        pChanged = m_hotspots.FindByOwnID(*it);
    if (enumReselect == Reselect::ChangedHotspot && pChanged)
        HotspotClicked(pChanged->GetID(), false);
    else if (enumReselect == Reselect::ChangedHotspot && m_hotspots.GetCount() > 0)
        HotspotClicked(m_hotspots.GetCount() - 1, false);
    else if (enumReselect == Reselect::LastHotzone && m_hotzones.GetCount() > 0)
        HotRegionClicked(m_hotzones.GetCount() - 1, false);
    else if (enumReselect != Reselect::Nothing)
        OnGroupClicked(m_ui->m_pGroupsTree->currentIndex());
}

bool CElectronicMap::LoadCanvas(const EmapBriefInfo& info)
{
    // The view needs its final size first: the stored view position is held within it.
    m_ui->m_pStackedWidget->setCurrentWidget(m_ui->m_pPageMap);
    UpdateToolButtonState();
    layout()->activate();
    m_ui->m_pStackedWidget->layout()->activate();
    if (!m_ui->m_pEmapView->LoadMap(&info))
        return false;

    m_pLoadedEmap = CEmapMgrInterface::GetEmapById(m_nCurrentEmapID);
    QList<EmapHotspotInfo> listHotspots;
    CEmapMgrInterface::GetEmapHotspotList(m_nCurrentEmapID, listHotspots);
    LoadHotspotItems(listHotspots);
    QList<EmapHotzoneInfo> listHotzones;
    CEmapMgrInterface::GetEmapHotzoneList(m_nCurrentEmapID, listHotzones);
    LoadHotzoneItems(listHotzones);
    return true;
}

void CElectronicMap::LoadHotspotItems(const QList<EmapHotspotInfo>& list)
{
    for (const EmapHotspotInfo& info : list) {
        CHotspotNode& item = m_hotspots.Acquire([this] { return CreateHotspotItem(); });
        item.SetElementType(KindOfHotspot(info.Type).enumItemType);
        ShowElement(item, info, info.EntityID, m_bEditMode);
        GetHotspotAlarmPictures(item);
        if (info.Type == HotSpotKind::AlarmOutput)
            item.RegisterAlarmOutputObserver();
    }
}

void CElectronicMap::LoadHotzoneItems(const QList<EmapHotzoneInfo>& list)
{
    for (const EmapHotzoneInfo& info : list) {
        CHotzoneNode& item = m_hotzones.Acquire([this] { return CreateHotzoneItem(); });
        ShowElement(item, info, info.AssociatedEMapID, m_bEditMode);
    }
}

CHotspotNode* CElectronicMap::CreateHotspotItem()
{
    auto* pItem =
        new CHotspotNode(m_ui->m_pEmapView->GetGraphicsView(), m_ui->m_pEmapView->GetMapNode());
    AdoptItem(pItem);
    connect(pItem, &CHotspotNode::SignalClearAlarm, this,
            [this, pItem] { OnClearHotspotAlarm(*pItem); });
    connect(pItem, &CHotspotNode::SignalClicked, this, &CElectronicMap::HotspotClicked);
    connect(pItem, &CHotspotNode::SignalWriteCameraPosToDB, this,
            &CElectronicMap::WriteHotspotPosToDB);
    ConnectPreviews(pItem, m_ui->m_pEmapView->GetGraphicsView());
    return pItem;
}

CHotzoneNode* CElectronicMap::CreateHotzoneItem()
{
    auto* pItem =
        new CHotzoneNode(m_ui->m_pEmapView->GetGraphicsView(), m_ui->m_pEmapView->GetMapNode());
    AdoptItem(pItem);
    connect(pItem, &CHotzoneNode::SignalClearAlarm, this,
            [this, pItem] { OnClearHotzoneAlarm(*pItem); });
    connect(pItem, &CHotzoneNode::SignalClicked, this, &CElectronicMap::HotRegionClicked);
    connect(pItem, &CHotzoneNode::SignalWriteHotRegionPosToDB, this,
            &CElectronicMap::WriteHotRegionPosToDB);
    connect(pItem, &CHotzoneNode::SignalGotoLinkMap, this, &CElectronicMap::OnGotoLinkMap);
    return pItem;
}

void CElectronicMap::AdoptItem(CEMapElementNode* pItem)
{
    m_ui->m_pEmapView->AddItem(pItem);
    pItem->SetPositionSaving(true);
    connect(m_ui->m_pEmapView->GetMapNode(), &CEMapNode::SizeChanged, pItem,
            &CEMapElementNode::OnParentItemSizeChanged);
    connect(pItem, &CEMapElementNode::SignalDragged, this, [this] { m_bUnsavedDrag = true; });
    // Queued, so that no dialog runs inside the canvas's or a menu's handling of the mouse.
    connect(pItem, &CEMapElementNode::SignalModifyNode, this, &CElectronicMap::OnModifyElement,
            Qt::QueuedConnection);
    connect(pItem, &CEMapElementNode::SignalDBClicked, this, &CElectronicMap::OnModifyElement,
            Qt::QueuedConnection);
    connect(pItem, &CEMapElementNode::SignalDeleteNode, this, &CElectronicMap::OnDeleteElement,
            Qt::QueuedConnection);
}

} // namespace Cartolane
