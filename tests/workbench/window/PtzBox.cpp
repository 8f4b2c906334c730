/*
 * Keeps three built-in PTZ panels and a floating one working on the same cells. Each panel has its
 * own manager that is given all the cells, but the cells are attached to one panel at a time, held
 * in m_pCellsPanel. Using a cell-related control on another panel moves the cells over to it, and
 * the signal is then emitted again for them.
 */
#include "workbench/window/PtzBox.h"

#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlDialog.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"
#include "OvraPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "ui_PtzBox.h"
#include "workbench/window/FishEyeSteering.h"

namespace Workbench {

CPtzBox::CPtzBox(QWidget* pParent) : QWidget(pParent), m_ui(std::make_unique<Ui::PtzBox>())
{
    m_ui->setupUi(this);
    // The chosen row is used directly as the page number, so the entries of the box must be in the
    // order in which SetCells adds the panels.
    connect(m_ui->m_pKindBox, qOverload<int>(&QComboBox::currentIndexChanged), m_ui->m_pPanels,
            &QStackedWidget::setCurrentIndex);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
CPtzBox::~CPtzBox() = default;

void CPtzBox::SetCells(const QVector<CStreamPlayWindow*>& vecCells)
{
    // Must come before the calls of Bind, which hands m_vecCells to each manager.
    m_vecCells = vecCells;
    for (CStreamPlayWindow* pCell : vecCells) {
        connect(pCell, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                [this, pCell] { m_pSelected = pCell; });
    }

    auto* pOrdinary = new CPTZControlWnd(this);
    auto* pCompact = new CPTZControlWnd(this, true);
    auto* pFishEye = new CPTZControlWnd(this, true, true);
    new CFishEyeSteering(pFishEye);
    for (CPTZControlWnd* pPanel : {pOrdinary, pCompact, pFishEye})
        m_ui->m_pPanels->addWidget(pPanel);
    Bind(pOrdinary, "m_pOrdinaryPanel");
    Bind(pCompact, "m_pCompactPanel");
    Bind(pFishEye, "m_pFishEyePanel");

    auto* pDialog = new CPTZControlDialog(this);
    CPlayWindowsPtzMgr* pDialogMgr = Bind(pDialog->GetPtzControlWnd(), "m_pFloatingPanel");
    connect(m_ui->m_pBtnFloat, &QPushButton::clicked, this, [this, pDialog, pDialogMgr] {
        // Closing the dialog has taken its camera.
        pDialogMgr->RefreshPtzControl(m_pSelected, true, ovraclient::ShowNoPrivilegeWay::Silent);
        pDialog->show();
    });
    // Gives the cells a panel from the start, before any signal has made one take over.
    HandToCells(pOrdinary);
}

template <class... Arguments>
void CPtzBox::TakeOverOn(CPTZControlWnd* pPanel, void (CPTZControlWnd::*signal)(Arguments...))
{
    // The repeated signal runs this lambda a second time. By then the panel already holds the
    // cells, so HandToCells returns false and the repetition ends.
    connect(pPanel, signal, this, [this, pPanel, signal](Arguments... arguments) {
        // The cells have missed this emission.
        if (HandToCells(pPanel))
            emit(pPanel->*signal)(arguments...);
    });
}

CPlayWindowsPtzMgr* CPtzBox::Bind(CPTZControlWnd* pPanel, const char* pName)
{
    pPanel->setObjectName(pName);
    m_vecPanels.append(pPanel);

    // The panel that the operator uses for what happens in a cell takes the cells over.
    using Panel = CPTZControlWnd;
    TakeOverOn(pPanel, &Panel::SignalOpen3DPos);
    TakeOverOn(pPanel, &Panel::SignalOpenManualTrack);
    TakeOverOn(pPanel, &Panel::SignalEagleControl);
    TakeOverOn(pPanel, &Panel::SignalEagleAutoScanClicked);
    // Both signals must have the same signature to stand in one list.
    for (const auto signal : {&Panel::SignalOpen3DPos, &Panel::SignalOpenManualTrack})
        connect(pPanel, signal, this, [this, pPanel] { MirrorModes(pPanel); });

    auto* pMgr = new CPlayWindowsPtzMgr(this);
    pMgr->SetPtzControlWnd(pPanel);
    pMgr->SetPlayWindows(m_vecCells);
    return pMgr;
}

void CPtzBox::MirrorModes(const CPTZControlWnd* pSource)
{
    // The source is in the list as well and simply gets its own states back.
    for (CPTZControlWnd* pPanel : qAsConst(m_vecPanels)) {
        pPanel->Set3DPositionState(pSource->Is3DPositionOpen());
        pPanel->SetManualTrackState(pSource->IsManualTrackOpen());
    }
}

bool CPtzBox::HandToCells(CPTZControlWnd* pPanel)
{
    if (std::exchange(m_pCellsPanel, pPanel) == pPanel)
        return false;
    for (CStreamPlayWindow* pCell : qAsConst(m_vecCells))
        pCell->SetPtzControlWnd(pPanel);
    return true;
}

} // namespace Workbench
