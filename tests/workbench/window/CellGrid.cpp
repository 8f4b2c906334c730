/*
 * Lays out a fixed block of four stream windows and connects each of them to the grid. A cell gets
 * its own tag search, handlers for selection, exchange and zoom, and a link that turns its
 * requests for client pages into one text signal. m_pSelected points to the first cell from the
 * start and then follows the selection signals of the cells. An exchange moves cells in the layout
 * only, so their order in m_vecCells stays as it was made.
 */
#include "workbench/window/CellGrid.h"

#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"
#include "OvraPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "OvraPlayWindow/controller/Search/SearchCameraFileController.h"
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "Strativa/CameraRemoval.h"
#include "workbench/window/CameraLookup.h"

#include <QGridLayout>

using namespace OvraPlayWindow;

namespace Workbench {

namespace {

constexpr int Columns = 2;
constexpr int CellCount = 4;

/// The types count from 1.
template <class Type>
QList<Type> AllUpTo(Type enumLast)
{
    // Casts each number from 1 up to and including enumLast, so it relies on an enumeration
    // without gaps. A type added behind the one that the caller names is left out.
    QList<Type> listTypes;
    for (int i = 1; i <= static_cast<int>(enumLast); ++i)
        listTypes.append(static_cast<Type>(i));
    return listTypes;
}

/// Instant playback has no tags unless its owner searches them along with the records.
void AddTags(CStreamPlayWindow* pCell)
{
    // Found by its class among the cell's child objects, so the cell must have made it by the time
    // its constructor returns.
    auto* pPlayback = pCell->findChild<CInstantPlaybackController*>();
    auto* pTags = new CSearchLabelFileController(pPlayback);
    pPlayback->SetSearchLabelFileController(pTags);
    // Tags are searched after each successful record search, for the records just found and the
    // camera of that search. With pTags as the context object, the connection ends when it is
    // destroyed.
    QObject::connect(pPlayback, &CInstantPlaybackController::SignalSearchFileSucc, pTags, [=] {
        std::vector<Replora::CPlaybackFile*> vcRecords;
        pPlayback->GetPlaybackFiles(vcRecords);
        pTags->SearchLabelFiles(pPlayback->GetSearchFileController()->GetCamera(), vcRecords, {});
    });
}

void ToggleZeroChannelZoom(CStreamPlayWindow* pCell, int iX, int iY)
{
    // The point is passed as a fraction of the cell's size: x = 160 in a cell 640 wide gives 0.25.
    // The cast has to come before the division, since whole numbers would give 0. The last
    // argument is the opposite of the present state, so one call serves for opening and closing.
    pCell->GetLiveViewController()->ZeroChannelZoom(
        float(iX) / pCell->width(), float(iY) / pCell->height(), !pCell->IsZeroChannelZoomOpen());
}

} // namespace

CCellGrid::CCellGrid(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(2);
    for (int i = 0; i < CellCount; ++i) {
        auto* pCell = new CStreamPlayWindow(AllUpTo(LiveViewAction::AdvancedConfig),
                                            AllUpTo(PlaybackActionType::Preview),
                                            CCameraLookup::Instance(), nullptr, this);
        // OnExchange uses the numbers it gets as places in m_vecCells, so this index must equal
        // the position at which the cell is appended.
        pCell->SetWindowIndex(i);
        // Cell 3 goes to row 3 / 2 = 1 and column 3 % 2 = 1.
        pLayout->addWidget(pCell, i / Columns, i % Columns);
        m_vecCells.append(pCell);
        AddTags(pCell);
        ConnectCell(pCell);
        ConnectRequests(pCell);
    }
    // Sets the pointer only. The cell itself is not told, so the owner of the grid still has to
    // call SetSelected on it.
    m_pSelected = m_vecCells.first();
}

void CCellGrid::ShowCamera(ID idCamera)
{
    CLiveViewController* pController = m_pSelected->GetLiveViewController();
    if (pController->IsCycle())
        pController->TemporaryPreview(idCamera, ovraclient::Stream::Default);
    else
        m_pSelected->StartPreview(idCamera, ovraclient::Stream::Default);
}

void CCellGrid::ConnectCell(CStreamPlayWindow* pCell)
{
    using Cell = CStreamPlayWindow;
    connect(pCell, &Cell::SignalPlayWindowSelected, this, [this, pCell] { OnCellSelected(pCell); });
    connect(pCell, &Cell::SignalExchangePlayWindow, this, &CCellGrid::OnExchange);
    connect(pCell, &Cell::SignalLiveViewPlayWindowDoubleClick, this,
            [pCell](int iX, int iY, bool bZeroChannelDisplayCtrl) {
                if (bZeroChannelDisplayCtrl)
                    ToggleZeroChannelZoom(pCell, iX, iY);
            });
    // The start of a live view does not open the link for the manual rules by itself.
    connect(pCell, &Cell::SignalUpdateLiveViewState, this, [pCell](const CLiveViewEvent& event) {
        if (event.GetCode() == Livora::PreviewCode::Started
            && pCell->GetLiveViewController()->IsSupportManualThermometry())
            pCell->StartManualThermometry(pCell->GetLiveManualThermometryData());
    });
    Strativa::ConnectCameraRemoval(pCell, [pCell](ID idCamera) { pCell->RemoveCamera(idCamera); });
}

void CCellGrid::ConnectRequests(CStreamPlayWindow* pCell)
{
    // Generic in the signal, so it takes any signal of the cell whose argument is a camera ID. The
    // inner lambda copies strWhat because it outlives this call.
    const auto report = [this, pCell](auto signal, const QString& strWhat) {
        connect(pCell, signal, this, [this, strWhat](ID idCamera) {
            emit SignalRequest(tr("Camera %1 asks the client for: %2").arg(idCamera).arg(strWhat));
        });
    };
    using Cell = CStreamPlayWindow;
    report(&Cell::SignalShowStreamState, tr("its status"));
    report(&Cell::SignalShowStreamConfig, tr("its configuration"));
    report(&Cell::SignalProxyWebConfig, tr("its basic configuration"));
    report(&Cell::SignalMoreRemConfig, tr("its advanced configuration"));
    report(&Cell::SignalShowStreamVCAConfig, tr("its VCA configuration"));
    report(&Cell::SignalShowFishEyeWnd, tr("a fisheye window"));
    report(&Cell::SignalUnlockDoor, tr("unlocking its door"));
}

void CCellGrid::OnCellSelected(CStreamPlayWindow* pCell)
{
    // Selecting the same cell again must do nothing, or the cell would deselect itself. The
    // pointer changes before the old cell is deselected, so whatever that call triggers already
    // sees the new selection.
    if (pCell != m_pSelected)
        std::exchange(m_pSelected, pCell)->SetSelected(false);
}

void CCellGrid::OnExchange(int iFrom, int iTo)
{
    auto* pLayout = static_cast<QGridLayout*>(layout());
    const auto placeOf = [pLayout](QWidget* pCell) {
        int iRow = 0;
        int iColumn = 0;
        int iSpan = 0;
        // Qt wants four targets here. Both spans are unused and share one variable.
        pLayout->getItemPosition(pLayout->indexOf(pCell), &iRow, &iColumn, &iSpan, &iSpan);
        return QPoint(iColumn, iRow);
    };
    // Both places are read before anything moves. After the first addWidget, the first cell would
    // already report the place of the second.
    const QPoint ptFrom = placeOf(m_vecCells[iFrom]);
    const QPoint ptTo = placeOf(m_vecCells[iTo]);
    // Adding a widget that is already in the layout moves it. A QPoint holds the column as x and
    // the row as y, so y is passed first.
    pLayout->addWidget(m_vecCells[iFrom], ptTo.y(), ptTo.x());
    pLayout->addWidget(m_vecCells[iTo], ptFrom.y(), ptFrom.x());
}

} // namespace Workbench
