/*
 * Builds the map page, joins its widgets to its slots, and follows the page as it is shown, hidden
 * and destroyed. The form has to be set up first, because the later steps of the constructor reach
 * for its widgets. User actions, canvas events and notices from the client all come in as signals
 * that are connected in one place. Showing and hiding the page drive the floating video windows
 * and the alarm history together, and m_bEditMode decides whether a show brings them back.
 */
#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/ui/alarm/EmapHistoryAlarm.h"
#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/preview/EMapPreviewMgr.h"
#include "Strativa/ClientConfigManager.h"
#include "Strativa/PublicClientController.h"
#include "ui_ElectronicMap.h"

#include <QKeyEvent>

using Strativa::ClientController;
using Strativa::CPublicClientController;

namespace Cartolane {

namespace {

constexpr int MaxSearchLength = 64;

constexpr char ShrinkButtonStyle[] =
    "border-image: url(:/OvraClient/Split/Images/Public/Control/Split/%1); border:none;";
// SetSkin fills %1 with the text colour. The :disabled rule is the more specific one, so a
// disabled button stays gray whatever the skin.
constexpr char ModeButtonStyle[] =
    "QToolButton{border-image: url(:/OvraClient/eMap/Images/eMap/MapViewPushBtn.png);}"
    "QToolButton:hover,pressed{"
    "border-image: url(:/OvraClient/eMap/Images/eMap/MapViewPushBtnPressed.png);}"
    "QToolButton{color: %1;}"
    "QToolButton:disabled{"
    "border-image: url(:/OvraClient/eMap/Images/eMap/MapViewBtn.png); color: gray;}";

// The comparison is exact and case-sensitive; a name that is not listed counts as a light skin and
// gets black text.
bool IsDarkSkin(const std::string& strName)
{
    return strName == "BlackRedSkin" || strName == "BlueSkin" || strName == "GreenSkin";
}

} // namespace

CElectronicMap::CElectronicMap(QWidget* pParent)
    : QFrame(pParent), m_ui(std::make_unique<Ui::CElectronicMapClass>())
{
    m_ui->setupUi(this);
    PreviewMgr()->SetParentWidget(this);
    InitUI();
    SetSkin();
    ConnectControls();
    InitAlarms();
    InitHistory();

    // A single-shot timer that is started again while it runs begins its wait anew and still fires
    // once, so several requests can share one pass.
    m_reloadTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this, &CElectronicMap::OnReloadDue);
    m_writeTimer.setSingleShot(true);
    connect(&m_writeTimer, &QTimer::timeout, this, &CElectronicMap::WriteQueuedPositions);
}

CElectronicMap::~CElectronicMap()
{
    ClosePreviewsAndPlayback();
    // The pointer is a QPointer: if the main window has already destroyed the history, it is null
    // and the delete does nothing.
    delete m_pHistoryAlarm;
    // Has to come before the end of this body, while the canvas and the members that describe the
    // loaded map still exist.
    SaveLayout();
    m_ui->m_pEmapView->GetMapNode()->FlushPos();
    // The tree and its models go after our members.
    DisconnectTreeModel();
}

void CElectronicMap::InitUI()
{
    m_ui->m_pGroupsTree->setStyleSheet("QFrame{border:none;}");
    // The bar runs below the tree too. Were its place given up with it, the tree would grow and
    // shrink from group to group, and scroll other rows under the pointer.
    QSizePolicy bottomPolicy = m_ui->frameBottom->sizePolicy();
    bottomPolicy.setRetainSizeWhenHidden(true);
    m_ui->frameBottom->setSizePolicy(bottomPolicy);
    m_ui->m_pLocationViewWidget->SetView(m_ui->m_pGroupsTree);
    // The label takes the very place of the add button, so the two overlap if both are visible.
    m_ui->m_pLabelWarnInfo->move(m_ui->m_pBtnAddMap->pos());
    m_ui->m_pEmapView->HideRoveOrSelectBtn();

    m_ui->m_pSearchLineEdit->SetMaxLineEditLength(MaxSearchLength);
    m_ui->m_pSearchLineEdit->setToolTip(tr("Use multiple keywords separated by spaces."));
    m_ui->m_pSearchLineEdit->setPlaceholderText(tr("Search hotspot..."));

    // The signal for this is connected only later, in ConnectControls, so the button's first state
    // is asked for here.
    OnSupportDeviceTypeUpdated();
    m_ui->m_BtnParentMap->hide();
    m_ui->m_pBtnViewMap->hide();
    m_ui->m_pBtnEditEMap->hide();
    // The page starts with m_bEditMode true, so the first text is the one for leaving edit mode.
    m_ui->m_EditPreviewCheckBox->setText(tr("Quit Edit"));
}

void CElectronicMap::ConnectControls()
{
    using Page = CElectronicMap;
    // The slots passed here take no arguments, and connect drops the checked flag that clicked
    // carries. A slot with a bool parameter would receive that flag.
    const auto onClick = [this](QAbstractButton* pButton, auto slot) {
        connect(pButton, &QAbstractButton::clicked, this, slot);
    };
    onClick(m_ui->m_pBtnShrink, &Page::OnBtnShrinkClicked);
    onClick(m_ui->m_EditPreviewCheckBox, &Page::OnBtnViewOrEditMapClicked);
    onClick(m_ui->m_pBtnAddMap, &Page::OnBtnAddMapClicked);
    onClick(m_ui->m_pBtnModifyMap, &Page::OnBtnModifyMapClicked);
    onClick(m_ui->m_pBtnRemoveMap, &Page::OnBtnRemoveMapClicked);
    onClick(m_ui->m_pBtnAddCameraHotspot, &Page::OnAddCameraHotspot);
    onClick(m_ui->m_pBtnAddAlarmInHotspot, &Page::OnAddAlarmInHotspot);
    onClick(m_ui->m_pBtnAddAlarmRegion, &Page::OnAddRegionInputHotspot);
    onClick(m_ui->m_pBtnAddDoorHotspot, &Page::OnAddAcsDoorHotspot);
    onClick(m_ui->m_pBtnAddAlarmOutHotspot, &Page::OnAddAlarmOutputHotspot);
    onClick(m_ui->m_pBtnAddHotRegion, &Page::OnClickAddHotRegion);
    onClick(m_ui->m_pBtnModify, &Page::OnModifyElement);
    onClick(m_ui->m_pBtnRemove, &Page::OnDeleteElement);
    onClick(m_ui->m_BtnParentMap, &Page::OnGotoParentMap);
    onClick(m_ui->m_BtnParentViewMap, &Page::OnGotoParentMap);

    CEmapView* pView = m_ui->m_pEmapView;
    connect(pView->GetMapNode(), &CEMapNode::SignalWriteMapPosToDB, this, &Page::OnWriteMapPosToDB);
    connect(pView->GetMapNode(), &CEMapNode::SignalDroptoAdd, this, &Page::OnDroptoAdd);
    connect(pView, &CEmapView::SignalEmapScaleChanged, this, &Page::OnMapScaleChanged);
    // Queued, so that the dialog does not run inside the canvas's handling of the mouse.
    connect(pView, &CEmapView::SignalEmapDBClicked, this, &Page::OnBtnModifyMapClicked,
            Qt::QueuedConnection);

    using Tesselkit::CSearchLineEdit;
    connect(m_ui->m_pGroupsTree, &CEmapTreeView::PressedSig, this, &Page::OnGroupClicked);
    // The two signals are not interchangeable: a search calls SearchHotspot with bFromCurrent
    // false, a changed filter with true.
    connect(m_ui->m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this, &Page::OnClickSearch);
    connect(m_ui->m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this,
            &Page::OnFilterChanged);

    connect(ClientController(), &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
            &Page::OnSupportDeviceTypeUpdated);
    connect(ClientController(), &CPublicClientController::SignalACSDataChanged, this,
            &Page::OnACSDeviceChanged);
    // Goes straight from the client to the tree, without a slot of the page in between.
    connect(ClientController(), &CPublicClientController::SignalSelectIndex, m_ui->m_pGroupsTree,
            &CEmapTreeView::OnSetTreeItemSelected);
}

void CElectronicMap::SetSkin()
{
    using namespace Strativa;
    // Without a stored skin the button keeps the style that the form gave it. With one, BlueSkin
    // for example gives white text.
    if (const auto config = CClientConfigManager::GetClientConfig(ClientConfigKey::Skin)) {
        m_ui->m_EditPreviewCheckBox->setStyleSheet(
            QString(ModeButtonStyle)
                .arg(IsDarkSkin(config->strSkinName) ? "white" : "rgb(0, 0, 0)"));
    }
}

void CElectronicMap::OnBtnShrinkClicked()
{
    // isHidden tells whether the frame itself was hidden, while isVisible would also be false
    // whenever the page is not on show. The style is chosen for the new state, not the old one.
    const bool bShow = m_ui->m_pFrameGroupTree->isHidden();
    m_ui->m_pBtnShrink->setStyleSheet(
        QString(ShrinkButtonStyle).arg(bShow ? "SepHide.png" : "SepShow.png"));
    m_ui->m_pFrameGroupTree->setVisible(bShow);
}

void CElectronicMap::OnSupportDeviceTypeUpdated()
{
    m_ui->m_pBtnAddAlarmRegion->setVisible(ClientController()->IsSupportAlarmHost());
}

void CElectronicMap::OnACSDeviceChanged(int nDevcount)
{
    m_ui->m_pBtnAddDoorHotspot->setVisible(nDevcount > 0);
}

// Previews and history playback must change together. The previews are reached through their
// manager, the playback only through the signal, so whoever owns it has to be connected.
void CElectronicMap::SetVideoWindowsHidden(bool bHidden)
{
    if (bHidden)
        PreviewMgr()->HideAllPreviews();
    else
        PreviewMgr()->ShowAllPreviews();
    emit SignalHidenHistoryPlackBack(bHidden);
}

bool CElectronicMap::CloseAllPreviews()
{
    PreviewMgr()->CloseAllPreviews();
    return false;
}

void CElectronicMap::ClosePreviewsAndPlayback()
{
    CloseAllPreviews();
    emit SignalHistoryPlackBackColse();
}

void CElectronicMap::showEvent(QShowEvent*)
{
    SelectFirstGroup();
    // In edit mode the video windows and the history are not brought back, as they would lie over
    // the map that is being changed.
    if (m_bEditMode)
        return;
    SetVideoWindowsHidden(false);
    if (m_bRestoreHistoryOnShow)
        HideHistoryAlarmFrame(false, true, false);
}

// The second argument marks the history to be restored by the next showEvent. If it is hidden
// already, the call changes nothing, and the marks stay as an earlier call set them.
void CElectronicMap::hideEvent(QHideEvent*)
{
    SetVideoWindowsHidden(true);
    HideHistoryAlarmFrame(true, true, false);
}

// Return or Enter in the search field ends here: an event that is not handed to QFrame stays
// accepted and does not travel on to the parent widgets. Other keys, and Enter pressed elsewhere,
// take the usual way.
void CElectronicMap::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bReturn = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (!bReturn || !m_ui->m_pSearchLineEdit->LineEditHasFocus())
        QFrame::keyPressEvent(pEvent);
}

} // namespace Cartolane
