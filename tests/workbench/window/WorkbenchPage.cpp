/*
 * Connects the camera tree to the cells, the PTZ box and the area editor. A double click in the
 * tree or a drop on a cell leads to ShowCurrentCamera, which takes the camera from the tree's
 * current row. The PTZ box must be given the cells before the first one is selected, because it
 * learns of a selection only through their signals.
 */
#include "workbench/window/WorkbenchPage.h"

#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "Strativa/LogicModel.h"
#include "Strativa/LogicRoles.h"
#include "Strativa/PublicClientController.h"
#include "ui_WorkbenchPage.h"

namespace Workbench {

CPage::CPage(QWidget* pParent) : QWidget(pParent), m_ui(std::make_unique<Ui::WorkbenchPage>())
{
    m_ui->setupUi(this);
    m_ui->m_pPtzBox->SetCells(Grid().Cells());
    Grid().Cells().first()->SetSelected(true);
    InitCameraTree();
    InitCycleControls();

    connect(&Grid(), &CCellGrid::SignalRequest, m_ui->m_pRequestLabel, &QLabel::setText);
    // The signal comes only from a choice by the user, not from a change made in code. The row
    // number is cast to the scale, so the entries must follow the order of the enumeration.
    connect(m_ui->m_pScaleBox, qOverload<int>(&QComboBox::activated), this, [this](int iScale) {
        for (CStreamPlayWindow* pCell : Grid().Cells())
            pCell->SetDisplayScale(static_cast<CStreamPlayWindow::DisplayScale>(iScale));
    });
}

CPage::~CPage() = default;

CCellGrid& CPage::Grid() const
{
    return *m_ui->m_pGrid;
}

void CPage::InitCameraTree()
{
    QTreeView* pTree = m_ui->m_pCameraTree;
    pTree->setModel(Strativa::ClientController()->GetEncodeGroupMgrModel());
    pTree->expandAll();
    connect(pTree, &QTreeView::doubleClicked, this, &CPage::ShowCurrentCamera);
    for (CStreamPlayWindow* pCell : Grid().Cells()) {
        pCell->SetDragSources({pTree});
        connect(pCell, &CStreamPlayWindow::SignalDropEvent, this, [this, pCell] {
            // Selecting comes first, since ShowCurrentCamera shows the camera in the selected cell
            // and not in the one that received the drop.
            pCell->SetSelected(true);
            ShowCurrentCamera();
        });
    }
}

void CPage::InitCycleControls()
{
    connect(m_ui->m_pBtnCycle, &QPushButton::clicked, this, [this] {
        SelectedController().StartCycle(GetCurrentGroupCameras(), ovraclient::Stream::Default,
                                        m_ui->m_pCycleSeconds->value());
    });
    connect(m_ui->m_pBtnPauseCycle, &QPushButton::clicked, this,
            [this] { SelectedController().PauseCycle(); });
    connect(m_ui->m_pBtnStopCycle, &QPushButton::clicked, this,
            [this] { SelectedController().StopCycle(); });
    connect(m_ui->m_pBtnAddToCycle, &QPushButton::clicked, this, [this] {
        CLiveViewController& controller = SelectedController();
        // The size of the list is the position behind its last camera: with three in the cycle,
        // the new one is inserted at 3.
        controller.InsertCycleCamera(GetCurrentCamera(), controller.GetCycleCameras().size());
    });
}

void CPage::ShowCurrentCamera()
{
    const ID idCamera = GetCurrentCamera();
    if (idCamera == ovraclient::InvalidID)
        return;
    if (m_ui->m_pTabs->currentWidget() == m_ui->m_pAreaEditor)
        m_ui->m_pAreaEditor->ShowCamera(idCamera);
    else
        Grid().ShowCamera(idCamera);
}

ID CPage::GetCurrentCamera() const
{
    const QVariant id = m_ui->m_pCameraTree->currentIndex().data(Strativa::CameraIDRole);
    // A row without this role gives an invalid QVariant, and so does an empty selection, as data()
    // on an invalid index does.
    return id.isValid() ? id.toUInt() : ovraclient::InvalidID;
}

std::vector<ID> CPage::GetCurrentGroupCameras() const
{
    const QModelIndex miCurrent = m_ui->m_pCameraTree->currentIndex();
    // An invalid index has no model, so the code below needs this exit.
    if (!miCurrent.isValid())
        return {};
    // A row with a parent counts as a camera and one without as a group. From the third camera of
    // a group this goes up to the group, and the loop then collects all its cameras in tree order,
    // starting with the first.
    const QModelIndex miGroup = miCurrent.parent().isValid() ? miCurrent.parent() : miCurrent;
    const QAbstractItemModel* pModel = miGroup.model();
    std::vector<ID> vcCameraIDs;
    for (int iRow = 0; iRow < pModel->rowCount(miGroup); ++iRow)
        vcCameraIDs.push_back(
            pModel->index(iRow, 0, miGroup).data(Strativa::CameraIDRole).toUInt());
    return vcCameraIDs;
}

CLiveViewController& CPage::SelectedController() const
{
    // Looked up on each use, because the selected cell can change between two clicks.
    return *Grid().Selected()->GetLiveViewController();
}

} // namespace Workbench
