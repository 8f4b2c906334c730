#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "ui_ElectronicMap.h"

using ovraclient::ShowNoPrivilegeWay;
using Strativa::InformationMgr;

namespace Cartolane {

namespace {

void SetButtonFace(QToolButton* pButton, const char* szPicture)
{
    const QString strStyle =
        QString("QToolButton{border-image: url(:/OvraClient/eMap/Images/eMap/%1);}").arg(szPicture);
    if (pButton->styleSheet() != strStyle)
        pButton->setStyleSheet(strStyle);
}

} // namespace

bool CElectronicMap::CheckEditRight(ShowNoPrivilegeWay enumWay)
{
    return Strativa::ClientController()->CheckOtherOperRight(ovraclient::Right::EditMap, this,
                                                             enumWay);
}

void CElectronicMap::ApplyEditRight()
{
    if (!CheckEditRight(ShowNoPrivilegeWay::Silent))
        OnBtnViewMapClicked();
}

void CElectronicMap::OnBtnViewOrEditMapClicked()
{
    if (m_bEditMode)
        QuitEditMode();
    else
        OnBtnEditMapClicked();
}

void CElectronicMap::QuitEditMode()
{
    // A move or a zoom that is still to be stored goes first, and one click gets one notice.
    const QString strLayoutNotice = WithholdLayoutNotice([this] { SaveLayout(); });
    // A scale left unlocked would let the tree offer drops in view mode. Staying in edit mode lets
    // a later try store the lock.
    if (m_nCurrentEmapID != NoID
        && !CEmapMgrInterface::WriteLockScaleToDB(m_nCurrentEmapID, true)) {
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Quit edit failed."), this);
        return;
    }
    TellLayoutRefused(strLayoutNotice);
    OnBtnViewMapClicked();
}

void CElectronicMap::OnBtnViewMapClicked()
{
    m_ui->m_PBtnShowHistory->setEnabled(true);
    RestoreHistoryOnView();
    // The host may end the editing while another of its pages is on show.
    SetVideoWindowsHidden(!isVisible());
    SaveLayout();
    SetEditMode(false);
}

void CElectronicMap::OnBtnEditMapClicked()
{
    if (CheckEditRight())
        EnterEditMode();
}

void CElectronicMap::EnterEditMode()
{
    // The tree lets resources be dragged only while the stored scale is unlocked, so a mode that
    // cannot be stored would show an editor that takes no drop.
    if (m_nCurrentEmapID != NoID
        && !CEmapMgrInterface::WriteLockScaleToDB(m_nCurrentEmapID, false)) {
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Open edit failed."), this);
        // A stored scale that the view cannot show is no zoom of the operator's to tell of.
        if (m_bEditMode)
            WithholdLayoutNotice([this] { OnBtnViewMapClicked(); });
        return;
    }
    HideHistoryAlarmFrame(true, false, true);
    m_ui->m_PBtnShowHistory->setEnabled(false);
    SetVideoWindowsHidden(true);
    SetEditMode(true);
    for (CHotspotNode* pItem : m_hotspots)
        pItem->EnterEditMode();
}

void CElectronicMap::SetEditMode(bool bEdit)
{
    m_bEditMode = bEdit;
    m_ui->m_EditPreviewCheckBox->setText(bEdit ? tr("Quit Edit") : tr("Open Edit"));
    m_ui->m_pEmapView->SetEditMode(bEdit);
    for (CHotspotNode* pItem : m_hotspots)
        pItem->SetEditMode(bEdit);
    for (CHotzoneNode* pItem : m_hotzones)
        pItem->SetEditMode(bEdit);
    // Edit mode has unlocked the scale before it came here.
    if (!bEdit)
        CEmapMgrInterface::WriteLockScaleToDB(m_nCurrentEmapID, true);
    UpdateToolButtonState();
}

void CElectronicMap::UpdateToolButtonState()
{
    const bool bMapShown = m_ui->m_pStackedWidget->currentWidget() == m_ui->m_pPageMap;
    // A map whose picture is missing can still be given another, or be removed.
    const bool bHasMap = bMapShown || !m_ui->m_pLabelWarnInfo->isHidden();
    const bool bEditBar = m_bEditMode || !bMapShown;
    const int nSelected = m_hotspots.GetSelectedCount() + m_hotzones.GetSelectedCount();

    m_ui->frameBottom->setVisible(bHasMap);
    m_ui->m_pFrameMapEditBtns->setVisible(bEditBar);
    m_ui->m_pFrameMapEditBtns->setEnabled(bEditBar);
    m_ui->m_pFrameAlarm->setVisible(!bEditBar);

    m_ui->m_pBtnModifyMap->setEnabled(bHasMap);
    m_ui->m_pBtnRemoveMap->setEnabled(bHasMap);
    m_ui->m_pBtnModify->setEnabled(nSelected == 1);
    m_ui->m_pBtnRemove->setEnabled(nSelected > 0);
    for (QToolButton* pButton :
         {m_ui->m_pBtnAddCameraHotspot, m_ui->m_pBtnAddAlarmInHotspot, m_ui->m_pBtnAddDoorHotspot,
          m_ui->m_pBtnAddAlarmRegion, m_ui->m_pBtnAddAlarmOutHotspot, m_ui->m_pBtnAddHotRegion,
          m_ui->m_pBtnViewMap, m_ui->m_pBtnEditEMap})
        pButton->setEnabled(bMapShown);
    m_ui->m_EditPreviewCheckBox->setEnabled(bMapShown);

    SetButtonFace(m_ui->m_pBtnViewMap, m_bEditMode ? "MapViewBtn.png" : "MapViewBtnSelected.png");
    SetButtonFace(m_ui->m_pBtnEditEMap, m_bEditMode ? "EditMapBtnSelected.png" : "EditMapBtn.png");
}

void CElectronicMap::UpdateParentMapButtons()
{
    const bool bLinked =
        m_miCurrent.isValid()
        && m_miCurrent.model()->index(0, 0, m_miCurrent).data(EmapLinkedRole).isValid();
    m_ui->m_BtnParentMap->setEnabled(bLinked);
    m_ui->m_BtnParentViewMap->setEnabled(bLinked);
}

} // namespace Cartolane
