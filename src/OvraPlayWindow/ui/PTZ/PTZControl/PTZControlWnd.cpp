/*
 * Builds the PTZ panel and connects its buttons, tables and timers to their handlers. The
 * constructor sets up the form first, then fills the tables, applies the compact and fisheye
 * variants and fixes the keyboard order. Commands go through m_control, which also holds the
 * camera name used in error messages. Helpers at the end run modal dialogs, and they check
 * afterwards that the panel still exists and still has the same camera.
 */
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/WarningDlg.h"
#include "ui_PTZControl.h"

#include <QPointer>
#include <QScreen>
#include <QTabBar>

#include <tuple>
#include <utility>

namespace {

/// Between the panel and a dialog beside it.
constexpr int DialogGap = 2;

} // namespace

CPTZControlWnd::CPTZControlWnd(QWidget* parent, bool bCompact, bool bFishEye, bool bAbilityCache)
    : QFrame(parent),
      m_pUi(std::make_unique<Ui::CPTZControlClass>()),
      m_control(parent, bFishEye),
      m_bCompact(bCompact),
      m_bFishEye(bFishEye),
      m_bAbilityCache(bAbilityCache)
{
    m_pUi->setupUi(this);
    m_pUi->m_pGroupFrame->setLayoutDirection(Qt::LeftToRight);
    // A fisheye panel can be used from the start, which matches IsOperable; any other starts
    // disabled.
    m_pUi->m_pContentFrame->setEnabled(m_bFishEye);
    m_pUi->m_pBtnPresetAdd->hide();

    ResetPresetNames();
    InitPresetTable();
    InitPatrolTable();
    FillPatternCombo();
    ApplyLayoutFlags();
    SetOperationToolTips();
    InitMoveButtons();
    InitAuxiliaryButtons();
    // Must follow InitAuxiliaryButtons, which hands buttons to the strip; the tab order is set
    // once they are in their final place.
    InitKeyboard();
    ConnectPages();

    using Self = CPTZControlWnd;
    // The panel listens to its own signal, which the floating dialog emits on closing to switch 3D
    // positioning off.
    connect(this, &Self::SignalPTZWndClosed, this, &Self::OnClickBtn3D);
    connect(this, &Self::UpdateBtnsStateSig, this, &Self::OnUpdateBtnsState);
    connect(this, &Self::UpdateTableSig, this, &Self::OnUpdateTable);
    connect(this, &Self::SetDefaultTableSig, this, &Self::OnSetTablesDefault);
    connect(this, &Self::SignalUpdateAbility, this, &Self::OnUpdateAfterGetAbility);
    connect(this, &Self::SignalShowLastErrorInfoGetAbilityFailed, this,
            &Self::OnShowLastErrorInfoGetAbilityFailed);
    OnUpdateBtnsState();
}

CPTZControlWnd::~CPTZControlWnd()
{
    // What a play window started is stopped by the command layer as it goes.
    m_heldButton.Release();
    // The held button and key are released in the body because m_control, like every member, is
    // destroyed after it and can still take commands here.
    m_heldKey.Release();
    GetPtzWindowRegistry().remove(this);
}

void CPTZControlWnd::ApplyLayoutFlags()
{
    const Ui::CPTZControlClass& ui = *m_pUi;
    // Compact panels lose the extra lens buttons, the strip, one tab and the speed column of the
    // patrol table. removeTab takes the page out of the tabs without deleting it, so pointers into
    // that page stay valid.
    if (m_bCompact) {
        for (QWidget* pButton :
             {ui.m_pBtnFocusPointAdd, ui.m_pBtnApertureSub_4, ui.m_pBtnFocusPointSub,
              ui.m_pBtnApertureAdd, ui.m_pBtnApertureSub_3, ui.m_pBtnApertureSub})
            pButton->hide();
        ui.pChoosenWidget->hide();
        ui.m_pTabWidget->removeTab(ui.m_pTabWidget->indexOf(ui.tab_2));
        ui.m_pTreeViewPatrol->hideColumn(SpeedColumn);
    }
    for (QWidget* pDiagonal :
         {ui.m_pBtnLeftUp, ui.m_pBtnRightUp, ui.m_pBtnLeftDown, ui.m_pBtnRightDown})
        pDiagonal->setVisible(!m_bFishEye);
}

void CPTZControlWnd::SetOperationToolTips()
{
    const Ui::CPTZControlClass& ui = *m_pUi;
    // The leading space joins the action to the shared text: "Add" becomes "Add Preset Position
    // Information and Name".
    const QString strPreset = ' ' + tr("Preset Position Information and Name");
    ui.m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    ui.m_pBtnPresetAdd->setToolTip(tr("Add") + strPreset);
    ui.m_pBtnPresetEdit->setToolTip(tr("Setting") + strPreset);
    ui.m_pBtnPresetRemove->setToolTip(tr("Remove") + strPreset);
    ui.m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    ui.m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    ui.m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    ui.m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    ui.btnClearCurrentPattern->setToolTip(tr("Clear current pattern"));
    ui.btnClearAllPattern->setToolTip(tr("Clear all patterns"));
    ui.m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    ui.m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    ui.m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));
}

void CPTZControlWnd::ConnectPages()
{
    using Self = CPTZControlWnd;
    const Ui::CPTZControlClass& ui = *m_pUi;
    // One row per button, so a new button on these pages needs just a row here. The slots must be
    // members without parameters, and the checked flag of clicked() is dropped.
    const std::pair<QAbstractButton*, void (Self::*)()> buttons[] = {
        {ui.m_pBtnPresetRun, &Self::OnClickBtnPresetRun},
        {ui.m_pBtnPresetAdd, &Self::OnClickBtnPresetAdd},
        {ui.m_pBtnPresetEdit, &Self::OnClickBtnPresetEdit},
        {ui.m_pBtnPresetRemove, &Self::OnClickBtnPresetRemove},
        {ui.m_pBtnPatternRun, &Self::OnClickBtnPatternRun},
        {ui.m_pBtnPatternStop, &Self::OnStopRunPattern},
        {ui.m_pBtnPatternStart, &Self::OnClickBtnPatternStart},
        {ui.m_pBtnPatternEnd, &Self::OnClickBtnPatternEnd},
        {ui.btnClearCurrentPattern, &Self::ClearCurrentPattern},
        {ui.btnClearAllPattern, &Self::ClearAllPattern},
        {ui.m_pBtnPatrolRun, &Self::OnClickBtnPatrolRun},
        {ui.m_pBtnPatrolStop, &Self::OnClickBtnPatrolStop},
        {ui.m_pBtnPatrolEdit, &Self::OnClickBtnPatrolEdit},
    };
    for (const auto& [pButton, slot] : buttons)
        connect(pButton, &QAbstractButton::clicked, this, slot);

    using Table = Tesselkit::CTableWidget;
    connect(ui.m_pTabWidget, &QTabWidget::currentChanged, this, &Self::OnTabChanged);
    connect(ui.m_pTreeViewPreset, &Table::doubleClicked, this, &Self::OnDoubleClickedPreset);
    connect(ui.m_pTreeViewPatrol, &Table::SignalClicked, this, &Self::OnPatrolTableClicked);
    connect(ui.m_pTreeViewPatrol, &Table::doubleClicked, this, &Self::OnDoubleClickedPatrol);
    // qOverload picks the int form, as currentIndexChanged also has a QString form in Qt 5.
    connect(ui.m_pComboPatrol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Self::OnChangePatrolRoute);
}

void CPTZControlWnd::InitAuxiliaryButtons()
{
    using Self = CPTZControlWnd;
    const Ui::CPTZControlClass& ui = *m_pUi;
    // The order of the rows is the order in which the strip receives the buttons.
    const std::tuple<QPushButton*, QString, void (Self::*)()> strip[] = {
        {ui.m_pBtn3D, tr("3D Positioning"), &Self::OnClickBtn3D},
        {ui.m_pBtnKeyFocus, tr("One-Touch Focus"), &Self::ClickBtnOneKeyFocus},
        {ui.m_pBtnResetPos, tr("Lens Initialization"), &Self::ClickBtnResetPosition},
        {ui.m_pBtnLight, tr("Light"), &Self::OnClickBtnLight},
        {ui.m_pBtnWiper, tr("Wiper"), &Self::OnClickBtnWiper},
        {ui.m_pBtnManualTrack, tr("Manual Track"), &Self::OnClickManualTrack},
        {ui.m_pBtnMenu, tr("Menu"), &Self::OnClickBtnMenu},
        {ui.m_pBtnCurise, tr("One-touch Patrol"), &Self::OnClickBtnCurise},
        {ui.m_pBtnLighthouse, tr("One-touch Park"), &Self::OnClickBtnLightHouse},
        {ui.m_pBtnDeicing, tr("Deicing"), &Self::OnClickBtnDeicing},
        {ui.m_pBtnManualFaceSnap, tr("Manual Face Snap"), &Self::OnClickBtnManualFaceSnap},
    };
    for (const auto& [pButton, strToolTip, slot] : strip) {
        ui.pChoosenWidget->AddWidget(pButton);
        pButton->setToolTip(strToolTip);
        connect(pButton, &QPushButton::clicked, this, slot);
    }

    // The middle button belongs to the direction pad and not to the strip, so it is connected
    // apart. The timers are merely connected here, not started.
    connect(ui.m_pBtnMiddle, &QPushButton::clicked, this, &Self::OnAutoTurn);
    connect(&m_lightTimer, &QTimer::timeout, this, &Self::OnUpdateLightIcon);
    connect(&m_wiperTimer, &QTimer::timeout, this, &Self::OnUpdateWiperIcon);
    connect(&m_deicingTimer, &QTimer::timeout, this, &Self::OnUpdateDeicingIcon);
}

void CPTZControlWnd::InitKeyboard()
{
    // The pad takes no focus, so a click on it gives the arrow keys to the panel.
    setFocusPolicy(Qt::ClickFocus);
    // In a dialog, Return would otherwise start auto pan.
    for (QPushButton* pButton : findChildren<QPushButton*>())
        pButton->setAutoDefault(false);

    // Not in the form: the strip takes its buttons over afterwards, and chaining a tab widget to
    // one of its own children cuts the pages out of Qt's focus chain.
    const Ui::CPTZControlClass& ui = *m_pUi;
    const QWidgetList listChain{
        ui.m_pBtnMiddle,       ui.m_pSliderSpeed,   ui.m_pBtnMenu,
        ui.m_pBtnManualTrack,  ui.m_pBtn3D,         ui.m_pBtnLight,
        ui.m_pBtnWiper,        ui.m_pBtnDeicing,    ui.m_pTabWidget->tabBar(),
        ui.m_pBtnPresetRun,    ui.m_pBtnPresetEdit, ui.m_pBtnPresetRemove,
        ui.m_pTreeViewPreset,  ui.m_pBtnPatrolEdit, ui.m_pTreeViewPatrol,
        ui.m_pBtnPatrolStop,   ui.m_pBtnPatternEnd, ui.m_pBtnPatrolRun,
        ui.m_pBtnPatternStart, ui.m_pComboPatrol,   ui.m_pBtnPatternStop,
        ui.combPatternID,      ui.m_pBtnPatternRun, ui.btnClearCurrentPattern,
        ui.btnClearAllPattern};
    // setTabOrder links two widgets at a time, so the loop starts at 1 and joins each widget to
    // the one before it: the 25 entries give 24 links. A link in the middle depends on the earlier
    // ones, so they are made from front to back.
    for (int i = 1; i < listChain.size(); ++i)
        setTabOrder(listChain[i - 1], listChain[i]);
}

void CPTZControlWnd::OnTabChanged(int iTabIndex)
{
    // Compares pages and not indexes, because the compact panel removes a tab and the numbers may
    // shift. An index of -1 yields a null page and matches nothing.
    if (m_pUi->m_pTabWidget->widget(iTabIndex) == m_pUi->m_pTabCruise)
        RefreshPatrolTable();
}

bool CPTZControlWnd::IsOperable() const
{
    // A fisheye panel counts as operable even without a camera, so a true answer does not promise
    // that GetPtzCamera returns one.
    return m_control.IsFishEye() || GetPtzCamera();
}

int CPTZControlWnd::GetSpeed() const
{
    return m_pUi->m_pSliderSpeed->value();
}

bool CPTZControlWnd::Confirm(const QString& strQuestion)
{
    // The message box runs its own event loop, in which the panel can be deleted or given another
    // camera. Both are noted before the question is asked.
    const QPointer<CPTZControlWnd> pAlive(this);
    const ovraclient::ICamera* pCamera = GetPtzCamera();
    const int iAnswer =
        Tesselkit::CWarningDlg::CheckMessageInfo(tr("Information"), strQuestion, this);
    // pAlive is tested before GetPtzCamera, which would otherwise run on a deleted panel. After
    // false the caller must leave the panel's members alone, since the panel may be gone.
    return iAnswer != Tesselkit::CWarningDlg::Declined && pAlive && GetPtzCamera() == pCamera;
}

bool CPTZControlWnd::RunDialog(QDialog* pDialog)
{
    const QPointer<CPTZControlWnd> pAlive(this);
    const ovraclient::ICamera* pCamera = GetPtzCamera();
    PlaceDialogBesidePanel(this, pDialog);
    // Same rule as in Confirm: an accepted dialog counts only if the panel survived it and the
    // camera did not change, so that a choice made for one camera is not applied to another.
    return pDialog->exec() == QDialog::Accepted && pAlive && GetPtzCamera() == pCamera;
}

void CPTZControlWnd::PlaceDialogBesidePanel(const QWidget* pPanel, QWidget* pDialog)
{
    if (!pPanel || !pDialog)
        return;
    const QRect screen = pPanel->screen()->geometry();
    const QPoint corner = pPanel->mapToGlobal(QPoint());
    // Room to the right of the panel. On a screen from 0 to 1920, a panel 215 wide at x 1600
    // leaves 105. A dialog 324 wide needs 326, so it goes to the left at 1274; with the panel at x
    // 100 it would go to 317. Adding screen.x() makes this hold on a second monitor too.
    const int iRoom = screen.x() + screen.width() - corner.x() - pPanel->width();
    // The dialog has not been shown yet, so its size must already be set for this to be right.
    const int iNeeded = pDialog->width() + DialogGap;
    pDialog->move(corner.x() + (iRoom < iNeeded ? -iNeeded : pPanel->width() + DialogGap),
                  corner.y());
}

void CPTZControlWnd::ShowControlError(int iModule, int iCode)
{
    // For calls that return an error code: the text is looked up by module and code instead of
    // being taken from the last error, which a later request may have replaced.
    Strativa::InformationMgr()->ShowLastErrorInfo(
        Strativa::ClientController()->GetErrorInfoByCode(iModule, iCode), m_control.GetCameraName(),
        tr("controls PTZ failed."), this);
}
