// The patrol table, and running a route.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "Tesselkit/TableDelegate.h"
#include "ui_PTZControl.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

using namespace Sarnic;

namespace {

// Fills the route list, shows the chosen route's points and runs or stops its patrol.
// RefreshPatrolTable empties m_vcPatrolPoints, refills it through ReadCruisePathPoints on a
// compact panel or ReadPatrolPoints otherwise, and lets ShowPatrolPoints draw it. Running and
// stopping send a cruise command and, once it is accepted, record the state in m_control and pass
// it to the other windows. On a fisheye panel no such command is sent and only the signals go out.
constexpr int DefaultRouteCount = 16;
constexpr int CompactRouteCount = 32;
constexpr int DefaultMaxPoints = 32;
constexpr int ColumnWidths[] = {30, 20, 70, 40, 40};

constexpr char AddIcon[] = ":/OvraClient/Icon/Images/Public/Icon/Add.png";
constexpr char RemoveIcon[] = ":/OvraClient/Icon/Images/Public/Icon/Remove.png";

} // namespace

void CPTZControlWnd::InitPatrolTable()
{
    FillRoutes(std::nullopt, m_bCompact ? CompactRouteCount : DefaultRouteCount);

    Tesselkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    pTable->setItemDelegate(new Tesselkit::CTableDelegate(pTable));
    pTable->setHeaderHidden(true);
    pTable->SetColumnCount(std::size(ColumnWidths));
    // Has to come before the widths: the header does not make a column narrower than its minimum
    // section size.
    pTable->header()->setMinimumSectionSize(ColumnWidths[PointColumn]);
    for (int iColumn = ButtonColumn; iColumn <= SpeedColumn; ++iColumn)
        pTable->setColumnWidth(iColumn, ColumnWidths[iColumn]);
    ShowPatrolPoints(0);
}

void CPTZControlWnd::FillPatrolRouteCombo()
{
    if (GetPtzCamera())
        FillRoutes(m_abilities.struPtz.struPatrol.routes, DefaultRouteCount);
}

void CPTZControlWnd::FillRoutes(const std::optional<Featrin::Range>& routes, int iDefaultCount)
{
    QComboBox* pCombo = m_pUi->m_pComboPatrol;
    // Clearing and filling change the current index, and without the blocker each refill would
    // emit the combo box's change signals.
    const QSignalBlocker blocker(pCombo);
    pCombo->clear();
    const Featrin::Range range = routes.value_or(Featrin::Range{1, iDefaultCount});
    // The number is attached as data only when the range came from the caller. Otherwise the data
    // stays invalid, which tells GetRoute to count by position.
    for (int iRoute = range.iMin; iRoute <= range.iMax; ++iRoute)
        pCombo->addItem(tr("Track") + QString(" %1").arg(iRoute), routes ? iRoute : QVariant());
}

int CPTZControlWnd::GetRoute() const
{
    const QVariant route = m_pUi->m_pComboPatrol->currentData();
    // With a range of 5 to 8 the second entry gives 6 from its data; in a default list it gives
    // index 1 plus 1, so 2. An empty combo box has index -1 and gives 0.
    return route.isValid() ? route.toInt() : m_pUi->m_pComboPatrol->currentIndex() + 1;
}

int CPTZControlWnd::GetMaxPatrolPoints() const
{
    // ReadPatrolPoints indexes struPoints up to this count, so a larger number reported by the
    // device must not get through.
    return std::clamp(m_abilities.struPtz.struPatrol.maxPoints.value_or(DefaultMaxPoints), 0,
                      SARNIC_PATROL_ROUTE::MaxPoints);
}

void CPTZControlWnd::OnChangePatrolRoute(int)
{
    RefreshPatrolTable();
}

void CPTZControlWnd::RefreshPatrolTable()
{
    // Leaves before the list is cleared, so a panel that is not operable keeps the points it
    // shows.
    if (!IsOperable())
        return;
    m_vcPatrolPoints.clear();
    if (m_bCompact)
        ReadCruisePathPoints();
    else
        ReadPatrolPoints();
    ShowPatrolPoints(0);
}

void CPTZControlWnd::ReadPatrolPoints()
{
    SARNIC_PATROL_ROUTE struRoute{};
    // The list is already empty here, so after a failed read the table shows only its add row.
    if (!m_control.GetPTZPatrol(GetRoute(), struRoute, 1))
        return;
    for (int i = 0; i < GetMaxPatrolPoints(); ++i) {
        const SARNIC_PATROL_POINT& point = struRoute.struPoints[i];
        // A zero number with the flag set is a real preset, FlaggedPreset. Without this case it
        // would be taken for an empty slot and skipped below.
        const int iPreset = point.uPresetNo == 0 && point.byPreset256 == 1
                                ? SARNIC_PATROL_POINT::FlaggedPreset
                                : point.uPresetNo;
        // The point keeps its slot number: if slots 0 and 2 are filled, the points are 1 and 3.
        if (iPreset != 0)
            m_vcPatrolPoints.push_back({i + 1, iPreset, point.uDwell, point.bySpeed});
    }
}

void CPTZControlWnd::ReadCruisePathPoints()
{
    std::vector<Livora::FishEyeCruisePathInfo> vcPaths;
    m_control.GetFishEyeStream().GetAllCruisePaths(vcPaths);
    const auto itPath = std::find_if(vcPaths.begin(), vcPaths.end(), [this](const auto& path) {
        // Path ids count from zero while routes count from one, so route 1 looks for id 0.
        return path.iID == GetRoute() - 1;
    });
    if (itPath == vcPaths.end())
        return;
    int iPoint = 0;
    for (const Livora::FishEyeCruisePoint& point : itPath->vcPoints) {
        // A point with neither dwell nor speed marks the end of the path, and whatever follows it
        // is ignored.
        if (point.byDwell == 0 && point.bySpeed == 0)
            break;
        m_vcPatrolPoints.push_back(
            {++iPoint, point.struPreset.iIndex + 1, point.byDwell, point.bySpeed});
    }
}

void CPTZControlWnd::ShowPatrolPoints(int iCurrentRow)
{
    Tesselkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    pTable->Clear();
    const QIcon removeIcon(RemoveIcon);
    for (const PatrolPoint& point : m_vcPatrolPoints) {
        const int iRow = pTable->AppendRow();
        pTable->SetIcon(iRow, ButtonColumn, removeIcon);
        // Shows the row's place in the table, not the device's number: points 1 and 3 appear as 1
        // and 2.
        pTable->SetText(iRow, PointColumn, QString::number(iRow + 1));
        pTable->SetText(iRow, NameColumn, GetPatrolPresetName(point.iPreset));
        pTable->SetText(iRow, DwellColumn, QString::number(point.iDwell) + 's');
        pTable->SetText(iRow, SpeedColumn, QString::number(point.iSpeed));
        pTable->SetUserData(iRow, point.iPreset);
    }
    // The add row comes last, so its index equals the number of points, which is how
    // OnPatrolTableClicked recognises it.
    pTable->SetIcon(pTable->AppendRow(), ButtonColumn, QIcon(AddIcon));
    pTable->SetCurrentRow(iCurrentRow);
}

QString CPTZControlWnd::GetPatrolPresetName(int iPreset) const
{
    const Tesselkit::CTableWidget* pPresets = m_pUi->m_pTreeViewPreset;
    // Preset 3 is read from row 2 of the preset table. Fisheye presets and numbers beyond the last
    // row take their name from GetPresetDisplayName instead.
    if (m_bFishEye || iPreset > pPresets->GetRowCount())
        return GetPresetDisplayName(iPreset, true);
    return pPresets->GetText(iPreset - 1, PresetNameColumn);
}

void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!IsOperable())
        return;
    if (!m_bFishEye)
        RunPatrol(GetRoute());
    emit SignalRunPratrol();
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    if (!IsOperable())
        return;
    if (!m_bFishEye && m_control.Cruise(PtzCode::StopPatrol, GetRoute(), 0, 0)) {
        m_control.SetPatrolRunningState(false);
        SyncPtzStateAcrossWindows(SyncKind::Patrol);
    }
    emit SinalStopPratrol();
}

bool CPTZControlWnd::RunPatrol(int iRoute)
{
    // Auto pan and a pattern are marked as ended before the patrol command goes out, so the
    // buttons do not show two actions at once.
    StopRunningPtzActions(RunningAutoPan | RunningPattern);
    if (!m_control.Cruise(PtzCode::RunPatrol, iRoute, 0, 0))
        return false;
    m_control.SetPatrolRunningState(true);
    SyncPtzStateAcrossWindows(SyncKind::Patrol);
    return true;
}

void CPTZControlWnd::UpdatePatrolButtons()
{
    const bool bRunning = m_control.IsPatrolRunning();
    m_pUi->m_pBtnPatrolRun->setEnabled(!bRunning);
    // The patrol of a fisheye panel is its owner's, so the panel cannot know whether it runs.
    m_pUi->m_pBtnPatrolStop->setEnabled(bRunning || m_bFishEye);
}
