#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/ui/canvas/EMapAddElement.h"
#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Cartolane/ui/preview/EMapPreviewMgr.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/WarningDlg.h"

#include <QGuiApplication>
#include <QScreen>

using Strativa::InformationMgr;
using Tesselkit::CWarningDlg;

namespace Cartolane {

namespace {

PickedElement Pick(const CEMapElementNode& item)
{
    return {&KindOfItem(item.GetElementType()), item.GetOwnID(), item.GetBoundID(), item.GetName()};
}

template <class Pool>
void PickSelected(const Pool& pool, std::vector<PickedElement>& vcElements)
{
    for (const CEMapElementNode* pItem : pool) {
        if (pItem->IsHighlighted())
            vcElements.push_back(Pick(*pItem));
    }
}

void SetLook(CEMapElementNode* pItem, const ElementInfoStruct& info)
{
    if (!pItem)
        return;
    pItem->SetName(info.strName);
    pItem->SetColor(info.color);
    pItem->SetIconIndex(info.iIconIndex);
}

/// At the item's right edge, unless the dialog would then leave the screen.
QPoint GetElementDialogPos(const CEMapElementNode& item, const QSize& sizeDialog)
{
    QPointF ptItem;
    int iWidth = 0;
    int iHeight = 0;
    item.GetGlobalPosition(&ptItem, &iWidth, &iHeight);
    const QSize sizeRoom = QGuiApplication::primaryScreen()->size() - sizeDialog;
    return {qMin(int(ptItem.x()), sizeRoom.width()), qMin(int(ptItem.y()), sizeRoom.height())};
}

} // namespace

void CElectronicMap::OnModifyElement()
{
    if (!CheckEditRight())
        return;
    CEMapElementNode* pItem = m_hotzones.GetCurrent();
    if (!pItem)
        pItem = m_hotspots.GetCurrent();
    if (!pItem)
        return;

    // A reload may give the item to another element while the dialog is open.
    const CMapEdit edit = BeginEdit();
    const PickedElement element = Pick(*pItem);
    const ElementInfoStruct before{element.nBoundID, element.strName, pItem->GetColor(),
                                   pItem->GetIconIndex()};
    const Tesselkit::CScopedDialog dialog(new CEMapAddElement(element.pKind->enumDialogKind, this));
    if (!PrepareModifyDialog(*dialog, *pItem))
        return;
    // A refused modify is told instead, so that one click gets one notice.
    const QString strLayoutNotice = WithholdLayoutNotice([this] { SaveLayout(); });
    using Dialog = CEMapAddElement;
    using Page = CElectronicMap;
    connect(&*dialog, &Dialog::SingalElementColorChange, this, &Page::OnElementColorChange);
    connect(&*dialog, &Dialog::SingalElementIconChange, this, &Page::OnElementIconChange);
    connect(&*dialog, &Dialog::SingalElementNameChange, this, &Page::OnElementNameChange);

    m_modification = {edit, element};
    const bool bAccepted = dialog.Run();
    // The page has gone too.
    if (!dialog)
        return;
    m_modification.reset();
    if (!bAccepted) {
        TellLayoutRefused(strLayoutNotice);
        SetLook(FindItem(edit, element), before);
        return;
    }

    const ElementInfoStruct after{dialog->GetElementInfoMap().first().nElementID, dialog->GetName(),
                                  dialog->GetColor(), dialog->GetIconIndex()};
    if (const int nNewID = edit.Modify(element, after); nNewID != NoID) {
        TellLayoutRefused(strLayoutNotice);
        OnElementModified(edit, element, after, nNewID);
    } else if (FindItem(edit, element)) {
        OnElementRefused(element);
    }
}

void CElectronicMap::OnElementRefused(const PickedElement& element)
{
    InformationMgr()->ShowInfoAtRightBottomANDAddEvent(
        element.pKind->hotspotKind ? tr("Modify hotspot failed.") : tr("Modify hotzone failed."),
        this);
    // Some of the changes may have been stored. The element stays the one being edited.
    LoadCurrentEmap();
    if (element.pKind->hotspotKind) {
        if (const CHotspotNode* pItem = m_hotspots.FindByOwnID(element.nOwnID))
            HotspotClicked(pItem->GetID(), false);
    } else if (const CHotzoneNode* pItem = m_hotzones.FindByOwnID(element.nOwnID)) {
        HotRegionClicked(pItem->GetID(), false);
    }
}

bool CElectronicMap::PrepareModifyDialog(CEMapAddElement& dialog, const CEMapElementNode& item)
{
    const bool bHotzone = item.GetElementType() == ElementType::Hotzone;
    dialog.SetTitle(bHotzone ? tr("Modify HotRegion") : tr("Modify Hotspot"));
    if (!dialog.FillElementTable(m_pEmapMgrModel, m_miCurrent, FindBoundRow(item))) {
        if (bHotzone)
            ReportNoFreeElement(HotRegionDialog);
        return false;
    }
    dialog.SetColorAndIcon(item.GetColor(), item.GetIconIndex());
    if (!dialog.SetModifyElement(item.GetBoundID(), item.GetName()))
        return false;
    dialog.setGeometry({GetElementDialogPos(item, dialog.size()), dialog.size()});
    return true;
}

CEMapElementNode* CElectronicMap::GetModifiedItem() const
{
    return m_modification ? FindItem(m_modification->edit, m_modification->element) : nullptr;
}

void CElectronicMap::OnElementColorChange(int, const QColor& elementColor)
{
    if (CEMapElementNode* pItem = GetModifiedItem())
        pItem->SetColor(elementColor);
}

void CElectronicMap::OnElementIconChange(int, int iIconIndex)
{
    if (CEMapElementNode* pItem = GetModifiedItem())
        pItem->SetIconIndex(iIconIndex);
}

void CElectronicMap::OnElementNameChange(int, const QString& strName)
{
    if (CEMapElementNode* pItem = GetModifiedItem())
        pItem->SetName(strName);
}

void CElectronicMap::OnElementModified(const CMapEdit& edit, const PickedElement& element,
                                       const ElementInfoStruct& info, int nNewID)
{
    if (element.pKind->hotspotKind == HotSpotKind::Camera) {
        if (info.nElementID == element.nBoundID)
            PreviewMgr()->SetPreviewTitle(element.nOwnID, info.strName);
        else
            PreviewMgr()->ChangePreviewCamera(element.nOwnID, nNewID, info.nElementID,
                                              info.strName);
    }

    CEMapElementNode* pItem = FindItem(edit, element);
    if (!pItem)
        return;
    SetLook(pItem, info);
    if (!element.pKind->hotspotKind) {
        SelectHotzoneByLinkedEmap(info.nElementID);
        return;
    }
    if (element.pKind->hotspotKind == HotSpotKind::Camera && nNewID != element.nOwnID)
        pItem->ClearAlarm();
    GotoRow(FindBoundRow(*pItem));
}

CEMapElementNode* CElectronicMap::FindItem(const CMapEdit& edit, const PickedElement& element) const
{
    if (!edit.IsMapAlive() || edit.GetEmapID() != m_nCurrentEmapID)
        return nullptr;
    if (element.pKind->hotspotKind)
        return m_hotspots.FindByOwnID(element.nOwnID);
    return m_hotzones.FindByOwnID(element.nOwnID);
}

void CElectronicMap::OnDeleteElement()
{
    const bool bHotspots = m_hotspots.GetSelectedCount() > 0;
    const bool bHotzones = m_hotzones.GetSelectedCount() > 0;
    if (!CheckEditRight() || (!bHotspots && !bHotzones))
        return;

    // What is selected now is what the operator is asked about; a reload may select another.
    const CMapEdit edit = BeginEdit();
    std::vector<PickedElement> vcElements;
    PickSelected(m_hotspots, vcElements);
    PickSelected(m_hotzones, vcElements);

    QString strQuestion = tr("Are you sure you want to delete these elements?");
    if (!bHotzones)
        strQuestion = tr("Are you sure you want to delete this hotspot?");
    else if (!bHotspots)
        strQuestion = tr("Are you sure you want to delete the hotregions?");
    if (CWarningDlg::CheckMessageInfo(tr("Warning"), strQuestion, this) != CWarningDlg::Confirmed)
        return;

    // Those that were deleted go; the others stay as they are stored, selected as the tree still
    // shows them, and one notice tells of them.
    std::vector<PickedElement> vcRefused;
    for (const PickedElement& element : vcElements) {
        if (!edit.Delete(element))
            vcRefused.push_back(element);
    }
    ClearSelection();
    for (const PickedElement& element : vcRefused) {
        if (const CEMapElementNode* pItem = FindItem(edit, element)) {
            if (element.pKind->hotspotKind)
                m_hotspots.Toggle(pItem->GetID());
            else
                m_hotzones.Toggle(pItem->GetID());
        }
    }
    UpdateToolButtonState();
    if (!vcRefused.empty() && edit.IsMapAlive())
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Delete element failed."), this);
}

} // namespace Cartolane
