/*
 * Lets a user draw event areas on a camera's live picture and read them as text. Each choice in a
 * box or spin box is applied to the play window first; `Refresh()` then clears the drawn shapes,
 * has the window emit those of the chosen type and rewrites the readout. Buttons and mouse
 * releases only rewrite the readout. The shapes reach the picture by one of two roads, the
 * window's own signal or a draw callback, and `ApplyRoad()` keeps just one of them open.
 */
#include "workbench/window/AreaEditor.h"

#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"
#include "OvraPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Strativa/CameraRemoval.h"
#include "ui_AreaEditor.h"
#include "workbench/window/AreaReadout.h"
#include "workbench/window/CameraLookup.h"

namespace Workbench {

namespace {

// The rows of the two boxes.
enum Road { ShapeLists, DrawCallback };
enum Standard { Pal, Ntsc };

// The size decides what a point means: 72 lines down is 0.25 of the PAL height but 0.30 of the
// NTSC one.
constexpr QSize PalSize(352, 288);
constexpr QSize NtscSize(352, 240);

/// The editor emits a type's shapes when they are set, not when the type is chosen.
void EmitShapes(CEventPlayWindow& window, EventAreaType enumType)
{
    QVector<char> vcStates;
    QVector<EnterRegionStruct> vcRegions;
    QVector<TraverseLineStruct> vcLines;
    switch (enumType) {
    case EventAreaType::None:
        break;
    case EventAreaType::MotionGrid:
        // The shapes are read and set again unchanged, just to have them emitted. The cover area,
        // regions and lines below go the same way.
        window.GetMotionGrid(vcStates);
        window.SetMotionGrid(vcStates);
        break;
    case EventAreaType::Cover:
        window.SetCoverArea(window.GetCoverArea());
        break;
    case EventAreaType::EnterRegion:
        window.GetEnterRegions(vcRegions);
        window.SetEnterRegions(vcRegions);
        break;
    case EventAreaType::TraversePlane:
        window.GetTraverseLines(vcLines);
        window.SetTraverseLines(vcLines);
        break;
    case EventAreaType::MotionExpert:
        window.RefreshMotionExpertAreas();
        break;
    }
}

} // namespace

CAreaEditor::CAreaEditor(QWidget* pParent)
    : QWidget(pParent), m_ui(std::make_unique<Ui::AreaEditor>())
{
    m_ui->setupUi(this);
    // Owned by the frame, its parent, which deletes it.
    m_pWindow = new CEventPlayWindow(CCameraLookup::Instance(), m_ui->m_pVideoFrame);
    m_pWindow->installEventFilter(this);
    // Sets the size for the row the box starts with, as no change is signalled for that one.
    ApplyStandard();
    ConnectChoices();
    ConnectButtons();

    // The box's change leads back to `SelectIndex()`. The circle ends there, since setting a spin
    // box to the value it has signals nothing.
    connect(m_pWindow, &CEventPlayWindow::SignalSelectID, m_ui->m_pIndexBox, &QSpinBox::setValue);
    Strativa::ConnectCameraRemoval(this, [this](ID idCamera) {
        if (idCamera == m_idCamera)
            m_pWindow->StopPreview();
    });
}

// Defined here, where `Ui::AreaEditor` is complete, as the `unique_ptr` must be able to delete it.
CAreaEditor::~CAreaEditor() = default;

void CAreaEditor::ConnectChoices()
{
    // Slots run in the order of their connection, so `Refresh()` finds the choice already applied.
    const auto onChoice = [this](QComboBox* pBox, auto slot) {
        connect(pBox, qOverload<int>(&QComboBox::currentIndexChanged), this, slot);
        connect(pBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CAreaEditor::Refresh);
    };
    onChoice(m_ui->m_pTypeBox, [this] {
        m_pWindow->SetAreaType(GetType());
        m_pWindow->SetEditMode(AreaEditMode::Draw);
        // The new type takes over the index in the box, which has not changed and so signals
        // nothing itself.
        SelectIndex(m_ui->m_pIndexBox->value());
    });
    onChoice(m_ui->m_pRoadBox, &CAreaEditor::ApplyRoad);
    onChoice(m_ui->m_pStandardBox, &CAreaEditor::ApplyStandard);
    onChoice(m_ui->m_pDirectionBox, [this](int iRow) {
        // The row is used as the enum's value, so the box must list the directions in the enum's
        // order.
        m_pWindow->SetTraverseDirection(static_cast<TraverseDirection>(iRow));
    });

    connect(m_ui->m_pIndexBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int iIndex) {
        SelectIndex(iIndex);
        Refresh();
    });
    connect(m_ui->m_pArrowBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int iMode) {
        m_pWindow->SetTraverseArrowMode(static_cast<TraverseArrowMode>(iMode));
        Refresh();
    });
}

void CAreaEditor::ConnectButtons()
{
    // The readout is connected second, so it describes the areas after the button's work.
    const auto onClick = [this](QPushButton* pButton, auto slot) {
        connect(pButton, &QPushButton::clicked, this, slot);
        connect(pButton, &QPushButton::clicked, this, &CAreaEditor::ShowReadout);
    };
    onClick(m_ui->m_pBtnDraw, [this] { m_pWindow->SetEditMode(AreaEditMode::Draw); });
    onClick(m_ui->m_pBtnMove, [this] { m_pWindow->SetEditMode(AreaEditMode::SelectAndMove); });

    // Each operation is ignored unless its own type is the chosen one.
    onClick(m_ui->m_pBtnSelectAll, [this] { m_pWindow->SelectAllArea(true); });
    onClick(m_ui->m_pBtnClear, [this] {
        m_pWindow->ClearCoverArea();
        m_pWindow->ClearCurrentArea();
        m_pWindow->DeleteMotionExpertArea(m_ui->m_pIndexBox->value());
    });
    onClick(m_ui->m_pBtnClearAll, [this] {
        m_pWindow->SelectAllArea(false);
        m_pWindow->ClearAllAreas();
        m_pWindow->ClearMotionExpertAreas();
    });
}

void CAreaEditor::ShowCamera(ID idCamera)
{
    // Kept for the removal handler, which stops the preview only for this camera.
    m_idCamera = idCamera;
    m_pWindow->StartPreview(idCamera, ovraclient::Stream::Default);
    // Comes before `Refresh()`, whose shapes need the chosen road in place.
    ApplyRoad();
    Refresh();
}

EventAreaType CAreaEditor::GetType() const
{
    // The box's rows must be in the order of `EventAreaType`.
    return static_cast<EventAreaType>(m_ui->m_pTypeBox->currentIndex());
}

void CAreaEditor::SelectIndex(int iIndex)
{
    m_pWindow->SetCurrentArea(iIndex);
    m_pWindow->GetAreaController()->GetMotionExpertHandler()->SelectSlot(iIndex);

    QVector<TraverseLineStruct> vcLines;
    m_pWindow->GetTraverseLines(vcLines);
    // Showing the line's direction must not count as a choice, which would set it on the window
    // again and refresh.
    const QSignalBlocker blocker(m_ui->m_pDirectionBox);
    // `value()` gives a default line for an index without one, so the box then shows the default
    // direction.
    m_ui->m_pDirectionBox->setCurrentIndex(static_cast<int>(vcLines.value(iIndex).enumDirection));
}

void CAreaEditor::ApplyRoad()
{
    // The window always sends its shapes; they are cut off so that the callback is seen alone.
    const CEventAreaController* pAreas = m_pWindow->GetAreaController();
    const auto* pLiveView = m_pWindow->findChild<CLiveViewController*>();
    // Cutting the connection first, whichever road is chosen, keeps repeated calls from connecting
    // the signal twice and drawing each shape double.
    disconnect(pAreas, &CEventAreaController::SignalDrawRegin, pLiveView, nullptr);
    if (m_ui->m_pRoadBox->currentIndex() == DrawCallback) {
        m_pWindow->RegisterAreaDrawCallback();
    } else {
        m_pWindow->UnregisterAreaDrawCallback();
        connect(pAreas, &CEventAreaController::SignalDrawRegin, pLiveView,
                &CLiveViewController::OnDrawDigitalZoom);
    }
}

void CAreaEditor::ApplyStandard()
{
    const bool bPal = m_ui->m_pStandardBox->currentIndex() == Pal;
    m_pWindow->SetVideoStandard(bPal);
    m_pWindow->resize(bPal ? PalSize : NtscSize);
}

void CAreaEditor::Refresh()
{
    // Cleared first, so that no shapes of the type chosen before stay on the picture.
    m_pWindow->findChild<CLiveViewController*>()->SetAreaRegion({});
    EmitShapes(*m_pWindow, GetType());
    ShowReadout();
}

void CAreaEditor::ShowReadout()
{
    m_ui->m_pReadout->setPlainText(DescribeAreas(*m_pWindow->GetAreaController(), GetType()));
}

bool CAreaEditor::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Queued, as the window has yet to see the release.
    if (pEvent->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &CAreaEditor::ShowReadout, Qt::QueuedConnection);
    // The event is passed on and not consumed, so the window still gets its release.
    return QWidget::eventFilter(pWatched, pEvent);
}

} // namespace Workbench
