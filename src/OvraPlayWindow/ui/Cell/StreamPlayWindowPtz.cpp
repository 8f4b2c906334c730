/*
 * Steers the previewed camera from its picture, by handing the on-screen controller's signals to
 * the PTZ control panel. The panel can be shared between cells and change its camera, so
 * GetLivePanel first makes sure that it holds this cell's camera, and GetSteeringPanel adds the
 * check of the user's right. Ends of moves skip the right check, so that a started move can still
 * be stopped. The remaining methods switch, suspend, restore and end the on-screen mode as the
 * live view comes and goes.
 */
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"

#include <QTimer>

using namespace ovraclient;
using OvraPlayWindow::CheckCameraRight;
using Cell = CStreamPlayWindow;

namespace {

/// How long one turn of the wheel moves the lens, and how long the next one is then ignored.
constexpr std::chrono::milliseconds WheelZoomTime(100);

// The kinds of `CPTZControlWnd::ManualTrack`, and the answers of its `GetLinkageStatus`.
constexpr int PlainTrack = 0;
constexpr int NotLinked = 0;
constexpr int Linked = 1;

// Relies on the order of the enumerators: whatever is declared between the ends of either range
// counts as a move that needs a stop. A new enumerator placed inside a range is therefore included
// without any change here.
bool IsDirectionOrLens(CPTZControlWnd::PtzControlType enumType)
{
    using Type = CPTZControlWnd::PtzControlType;
    return (enumType >= Type::FocusNear && enumType <= Type::IrisClose)
           || (enumType >= Type::Up && enumType <= Type::UpLeft);
}

} // namespace

// Needs both controllers and both timers to exist, so the constructor calls it after creating
// them.
void CStreamPlayWindow::ConnectOnScreenPtz()
{
    using Source = COnScreenPtzController;
    const Source* pSource = m_pOnScreenPtzController;

    // Runs the other way from the connections below: the cell tells the controller.
    connect(this, &Cell::SignalOpenManualTrack, pSource, &Source::OnManualTrackChange);
    connect(pSource, &Source::SignalDrawDigitalZoom, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);
    connect(pSource, &Source::SignalEZoomCtrl, this, &Cell::OnEZoomControl);
    connect(pSource, &Source::SignalOnScreenPtzCtrl, this, &Cell::OnPtzControl);
    connect(pSource, &Source::Signal3DPosition, this, &Cell::On3DPositionControl);
    connect(pSource, &Source::SignalManualTrack, this, &Cell::OnManualTrackControl);
    connect(pSource, &Source::SignalBallLinkage, this, &Cell::OnBallLinkageControl);
    connect(pSource, &Source::SignalManualTherData, this, &Cell::OnManualTherData);
    connect(pSource, &Source::SignalRestoreMouseCursor, this, &Cell::OnRestoreMouseCursor);

    connect(m_pTimerAutoScan, &QTimer::timeout, this, &Cell::OnTimerAutoScan);
    connect(m_pTimerPTZControl, &QTimer::timeout, this, &Cell::OnTimerPTZControl);
}

// A null panel is ignored and the former one kept.
void CStreamPlayWindow::SetPtzControlWnd(CPTZControlWnd* pWnd)
{
    if (!pWnd)
        return;
    // Cuts the former panel's signals to this cell. This also covers the same panel being set
    // again, whose signals would otherwise arrive twice.
    if (m_pPTZControlWnd)
        m_pPTZControlWnd->disconnect(this);
    m_pPTZControlWnd = pWnd;
    m_pOnScreenPtzController->SetPtzControlWnd(pWnd);
    connect(pWnd, &CPTZControlWnd::SignalEagleControl, this, &Cell::OnEagleControl);
    connect(pWnd, &CPTZControlWnd::SignalEagleControlStop, this, &Cell::OnEagleControlStop);
    connect(pWnd, &CPTZControlWnd::SignalEagleAutoScanClicked, this, &Cell::OnEagleEagleAutoScan);
}

// Null unless the live picture is in front and the panel holds the camera previewed here. Without
// the comparison, a command given in this cell could move the camera of another one.
CPTZControlWnd* CStreamPlayWindow::GetLivePanel() const
{
    const bool bOurs =
        m_pPTZControlWnd && IsLiveShown() && m_pPTZControlWnd->GetPtzCamera() == GetPreviewCamera();
    return bOurs ? m_pPTZControlWnd.data() : nullptr;
}

// The right is checked before the panel is matched, and only while the live picture is shown.
// Unlike UpdateBallLinkageState, it does not ask for a silent check.
CPTZControlWnd* CStreamPlayWindow::GetSteeringPanel()
{
    return IsLiveShown() && CheckCameraRight(Right::Ptz, GetPreviewCamera(), this) ? GetLivePanel()
                                                                                   : nullptr;
}

// Auto pan works as a toggle, so the caller's bStop is not used for it: when the camera reports
// that auto pan is on, the command becomes a stop, otherwise a start. Other commands pass
// unchanged.
void CStreamPlayWindow::OnPtzControl(PtzType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility)
{
    if (enumCommand != PtzType::AutoPan) {
        ForwardPtzControl(enumCommand, bStop, bNeedJudge3DPTZAbility);
        return;
    }
    ICamera* pCamera = GetPreviewCamera();
    // Without a usable camera or its PTZ state the direction of the toggle is unknown, and the
    // command is dropped.
    if (const IPtzState* pState = IsUsable(pCamera) ? pCamera->GetPtzState() : nullptr)
        ForwardPtzControl(enumCommand, pState->IsAutoPanOn(), bNeedJudge3DPTZAbility);
}

void CStreamPlayWindow::ForwardPtzControl(PtzType enumCommand, bool bStop,
                                          bool bNeedJudge3DPTZAbility)
{
    // The panel checks a stop silently, and lets that of a move which it started always pass.
    const bool bEndsMove = bStop && IsDirectionOrLens(enumCommand);
    // Ending a move needs only the matching panel, so a right withdrawn while the camera moves
    // does not keep it moving. A start, or a stop of anything else, needs the right as well.
    if (CPTZControlWnd* pPanel = bEndsMove ? GetLivePanel() : GetSteeringPanel()) {
        pPanel->ControlPtzByType(enumCommand, bStop, CPTZControlWnd::NoParam,
                                 CPTZControlWnd::SliderSpeed, bNeedJudge3DPTZAbility,
                                 GetSkylumeSession());
    } else if (bEndsMove && m_pPTZControlWnd) {
        // The panel has turned to another camera, or the live picture is no longer in front, so
        // the one stop cannot be addressed through it. The panel is told to end the moves it has
        // started instead.
        m_pPTZControlWnd->StopStartedMoves();
    }
}

void CStreamPlayWindow::Control3DPtz(const SARNIC_PTZ_3D_CONTROL* pStep, bool bStop)
{
    if (CPTZControlWnd* pPanel = GetSteeringPanel())
        pPanel->Control3DPtz(pStep, bStop);
}

// Digital zoom changes only the part of the picture that is displayed, so neither the panel nor
// the PTZ right is involved.
void CStreamPlayWindow::OnEZoomControl(float fLeft, float fTop, float fRight, float fBottom)
{
    m_pLiveViewController->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
}

void CStreamPlayWindow::On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (CPTZControlWnd* pPanel = GetSteeringPanel())
        pPanel->Position3D(iXStart, iYStart, iXEnd, iYEnd);
}

void CStreamPlayWindow::OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY)
{
    OnBallLinkageControl(fStartX, fStartY, fEndX, fEndY, PlainTrack);
}

void CStreamPlayWindow::OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY,
                                             int iType)
{
    if (CPTZControlWnd* pPanel = GetSteeringPanel())
        pPanel->ManualTrack(fStartX, fStartY, fEndX, fEndY, iType);
}

// Starts the lens, stops it after 100 ms and clears m_bWheelZooming after 200 ms. The flag is set
// but not tested here, so a caller has to look at it before starting another turn.
void CStreamPlayWindow::StartWheelZoom(PtzType enumCommand)
{
    // A shared panel follows the selection.
    SetSelected(true);
    m_bWheelZooming = true;
    if (CPTZControlWnd* pPanel = GetSteeringPanel()) {
        ForwardPtzControl(enumCommand, false, false);
        // Timed by the panel, so that the lens stops whatever becomes of the cell.
        QTimer::singleShot(WheelZoomTime, pPanel, [pPanel, enumCommand, pCell = QPointer(this)] {
            // Looks the panel up again, because the selection may have moved it to another camera
            // within the 100 ms; ForwardPtzControl then falls back on StopStartedMoves.
            if (pCell)
                pCell->ForwardPtzControl(enumCommand, true, false);
            else
                pPanel->StopStartedMoves();
        });
    }
    // Runs whether or not a panel was found, so the flag cannot stay set. With the cell as
    // context, the call is dropped if the cell is destroyed first.
    QTimer::singleShot(2 * WheelZoomTime, this, [this] { m_bWheelZooming = false; });
}

// Without a running live view the mode remembered by the controller counts, not the current one. A
// mode that cannot be restored is reported as Off.
COnScreenPtzController::Mode CStreamPlayWindow::GetOnScreenPtzMode() const
{
    const Mode enumMode = IsLiveViewing() ? m_pOnScreenPtzController->GetMode()
                                          : m_pOnScreenPtzController->GetLastMode();
    return COnScreenPtzController::IsRestorableMode(enumMode) ? enumMode : Mode::Off;
}

void CStreamPlayWindow::ToggleOnScreenMode(Mode enumMode)
{
    // Linkage is switched on the device.
    if (enumMode == Mode::BallLinkage && m_pPTZControlWnd && !GetSteeringPanel())
        return;
    // Choosing the mode that is already on switches it off; choosing another switches that one on.
    m_pOnScreenPtzController->SetMode(enumMode, m_pOnScreenPtzController->GetMode() != enumMode);
}

// Remembers the mode for RestoreOnScreenMode and then switches it off. Ball linkage is left
// running and is not remembered here.
void CStreamPlayWindow::SuspendOnScreenMode()
{
    const Mode enumMode = m_pOnScreenPtzController->GetMode();
    if (enumMode == Mode::Off || enumMode == Mode::BallLinkage)
        return;
    m_pOnScreenPtzController->SetLastMode(enumMode);
    m_pOnScreenPtzController->SetMode(enumMode, false);
}

// Does not clear the remembered mode, so a later start of the live view applies it again.
void CStreamPlayWindow::RestoreOnScreenMode()
{
    const Mode enumMode = m_pOnScreenPtzController->GetLastMode();
    if (COnScreenPtzController::IsRestorableMode(enumMode))
        m_pOnScreenPtzController->SetMode(enumMode, true);
}

void CStreamPlayWindow::EndOnScreenMode()
{
    // Without the panel, which would switch the linkage off on whichever camera it has by now.
    if (m_pOnScreenPtzController->GetMode() == Mode::BallLinkage) {
        m_pOnScreenPtzController->SetPtzControlWnd(nullptr);
        m_pLiveViewMenuMgr->SetLinkageState(false);
    }
    m_pOnScreenPtzController->SetMode(Mode::Off, true);
    // Attached again only after the mode is off; any earlier, and the linkage would be switched
    // off through the panel after all.
    m_pOnScreenPtzController->SetPtzControlWnd(m_pPTZControlWnd);
}

void CStreamPlayWindow::UpdateBallLinkageState()
{
    CPTZControlWnd* pPanel = GetLivePanel();
    // -1 stands for no matching panel. Like any status other than Linked and NotLinked, it leaves
    // the menu as it is.
    const int iStatus = pPanel ? pPanel->GetLinkageStatus() : -1;
    if (iStatus == Linked || iStatus == NotLinked)
        m_pLiveViewMenuMgr->SetLinkageState(iStatus == Linked);
    // Takes over a linkage that is already on at the device. The check is silent because the user
    // has not asked for anything here.
    if (iStatus == Linked
        && CheckCameraRight(Right::Ptz, GetPreviewCamera(), this, ShowNoPrivilegeWay::Silent)) {
        m_pOnScreenPtzController->SetMode(Mode::BallLinkage, true);
    }
}
