// The pad, the lens buttons, the arrow keys and the requests of the play windows.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "ovraclient/Camera.h"
#include "ui_PTZControl.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <climits>
#include <tuple>

using namespace Sarnic;
using Type = CPTZControlWnd::PtzControlType;

namespace {

// Turns presses on the pad and lens buttons, arrow keys and typed requests into camera commands. A
// button press goes from eventFilter to PressMoveButton, which emits signals for fisheye and
// eagle-eye panels and otherwise calls StartStopPtzMove. Keys and typed requests enter at
// ControlPtzByType, are looked up in Requests and run by ExecutePtzCode. Moves begun by a button
// or key leave their stop with m_heldButton or m_heldKey. StopRunningPtzActions keeps the recorded
// auto pan, pattern and patrol states in step with the moves that replace them.
constexpr int NoCode = -1;

struct Request
{
    Type enumType;
    int iCode;
    /// Whether the code's argument is the request's parameter, not its stop flag.
    bool bTakesParam = false;
};

constexpr Request Requests[] = {
    {Type::FocusNear, PtzCode::FocusNear},
    {Type::FocusFar, PtzCode::FocusFar},
    {Type::ZoomIn, PtzCode::ZoomIn},
    {Type::ZoomOut, PtzCode::ZoomOut},
    {Type::IrisOpen, PtzCode::IrisOpen},
    {Type::IrisClose, PtzCode::IrisClose},
    {Type::Light, PtzCode::Light},
    {Type::Wiper, PtzCode::Wiper},
    {Type::AutoPan, PtzCode::AutoPan},
    {Type::Up, PtzCode::Up},
    {Type::UpRight, PtzCode::UpRight},
    {Type::Right, PtzCode::Right},
    {Type::DownRight, PtzCode::DownRight},
    {Type::Down, PtzCode::Down},
    {Type::DownLeft, PtzCode::DownLeft},
    {Type::Left, PtzCode::Left},
    {Type::UpLeft, PtzCode::UpLeft},
    {Type::GotoPreset, PtzCode::GotoPreset, true},
    {Type::RunPatrol, PtzCode::RunPatrol, true},
    {Type::RunPattern, PtzCode::RunPattern, true},
};

// Gives null for a type without a row, such as Type::None, and ControlPtzByType answers that with
// false. OneKeyFocus, ResetLens and RunChosenPattern are handled before the lookup, so they need
// no row.
const Request* FindRequest(Type enumType)
{
    for (const Request& request : Requests) {
        if (request.enumType == enumType)
            return &request;
    }
    return nullptr;
}

Type GetKeyType(int iKey)
{
    switch (iKey) {
    case Qt::Key_Left:
        return Type::Left;
    case Qt::Key_Up:
        return Type::Up;
    case Qt::Key_Right:
        return Type::Right;
    case Qt::Key_Down:
        return Type::Down;
    default:
        return Type::None;
    }
}

/// The second of two quick presses arrives as a double click.
bool IsLeftPress(const QEvent* pEvent)
{
    return (pEvent->type() == QEvent::MouseButtonPress
            || pEvent->type() == QEvent::MouseButtonDblClick)
           && static_cast<const QMouseEvent*>(pEvent)->button() == Qt::LeftButton;
}

} // namespace

void CPTZControlWnd::InitMoveButtons()
{
    const Ui::CPTZControlClass& ui = *m_pUi;
    const std::tuple<QWidget*, int, QString> buttons[] = {
        {ui.m_pBtnLeftUp, PtzCode::UpLeft, {}},
        {ui.m_pBtnUp, PtzCode::Up, {}},
        {ui.m_pBtnRightUp, PtzCode::UpRight, {}},
        {ui.m_pBtnLeft, PtzCode::Left, {}},
        {ui.m_pBtnRight, PtzCode::Right, {}},
        {ui.m_pBtnLeftDown, PtzCode::DownLeft, {}},
        {ui.m_pBtnDown, PtzCode::Down, {}},
        {ui.m_pBtnRightDown, PtzCode::DownRight, {}},
        {ui.m_pBtnFocusDistanceAdd, PtzCode::ZoomIn, tr("Zoom In")},
        {ui.m_pBtnFocusDistanceSub, PtzCode::ZoomOut, tr("Zoom Out")},
        {ui.m_pBtnFocusPointAdd, PtzCode::FocusNear, tr("Focus Near")},
        {ui.m_pBtnFocusPointSub, PtzCode::FocusFar, tr("Focus Far")},
        {ui.m_pBtnApertureAdd, PtzCode::IrisOpen, tr("Iris Open")},
        {ui.m_pBtnApertureSub, PtzCode::IrisClose, tr("Iris Close")},
    };
    for (const auto& [pButton, iCode, strToolTip] : buttons) {
        m_mapButtonCodes.insert(pButton, iCode);
        pButton->setToolTip(strToolTip);
        // Without the filter the presses would not reach eventFilter, and the map entry alone
        // would do nothing.
        pButton->installEventFilter(this);
    }
}

// Answers NoCode for an object that is not a widget, for a widget missing from the map and for a
// disabled button. The enabled test is needed because a filter sees an event before the widget can
// drop it.
int CPTZControlWnd::GetButtonPtzCode(const QObject* pWidget) const
{
    const auto* pButton = qobject_cast<const QWidget*>(pWidget);
    return pButton && pButton->isEnabled() ? m_mapButtonCodes.value(pButton, NoCode) : NoCode;
}

bool CPTZControlWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (IsLeftPress(pEvent) && IsOperable()) {
        if (const int iCode = GetButtonPtzCode(pWatched); iCode != NoCode)
            PressMoveButton(static_cast<QWidget*>(pWatched), iCode);
    }
    // The press is not swallowed, so the button still handles it and shows itself pressed.
    return QFrame::eventFilter(pWatched, pEvent);
}

// In each branch the stop is handed to m_heldButton before the start goes out, so no move begins
// without its stop in place.
void CPTZControlWnd::PressMoveButton(QWidget* pButton, int iCode)
{
    if (m_bFishEye) {
        m_heldButton.WatchButton(pButton, [this] { emit SignalPTZControlStop(); });
        emit SignalPTZControlStart(iCode, GetSpeed());
    } else if (m_bEagleEye) {
        m_heldButton.WatchButton(pButton, [this] { emit SignalEagleControlStop(); });
        emit SignalEagleControl(iCode, GetSpeed());
    } else {
        // The session is captured by value: the stop goes to the session the move was started in,
        // even if m_strCloudSession has changed by then. The speed is read afresh at that moment.
        m_heldButton.WatchButton(pButton, [this, iCode, strSession = m_strCloudSession] {
            StartStopPtzMove(strSession, iCode, true, GetSpeed());
        });
        StartStopPtzMove(m_strCloudSession, iCode, false, GetSpeed());
    }
}

void CPTZControlWnd::keyPressEvent(QKeyEvent* pEvent)
{
    const Type enumType = GetKeyType(pEvent->key());
    // A key held down keeps producing press events marked as auto-repeat. Without this test each
    // of them would register the key and send the start again.
    if (enumType != Type::None && !pEvent->isAutoRepeat()) {
        const auto control = [this, enumType](bool bStop) {
            // The empty session means that arrow keys work only with a camera that has a login,
            // and the false lets directions through without the 3D test.
            ControlPtzByType(enumType, bStop, NoParam, SliderSpeed, false, {});
        };
        m_heldKey.WatchKey(this, pEvent->key(), [control] { control(true); });
        control(false);
    }
    QFrame::keyPressEvent(pEvent);
}

void CPTZControlWnd::hideEvent(QHideEvent* pEvent)
{
    // A hidden panel may no longer receive the release of a button or key, so whatever it started
    // is stopped here.
    StopStartedMoves();
    QFrame::hideEvent(pEvent);
}

void CPTZControlWnd::StopStartedMoves()
{
    m_heldButton.Release();
    m_heldKey.Release();
    m_control.StopStartedMoves();
}

bool CPTZControlWnd::ControlPtzByType(PtzControlType enumType, bool bStop, int iParam, int iSpeed,
                                      bool bNeedJudge3DPtzAbility,
                                      const std::string& strCloudSession)
{
    const ovraclient::ICamera* pCamera = GetPtzCamera();
    // A camera without a login can be controlled only through a cloud session, so one of the two
    // must be present.
    if (!pCamera || (strCloudSession.empty() && pCamera->GetLoginID() == ovraclient::NoLogin))
        return false;

    if (enumType == Type::OneKeyFocus)
        return m_control.FocusOnePush();
    if (enumType == Type::ResetLens)
        return m_control.ResetLens();
    if (enumType == Type::RunChosenPattern) {
        StopRunningPtzActions(RunningAutoPan | RunningPattern);
        return RecordPatternRunning(m_control.TrackEx(PtzCode::RunPattern, GetChosenPattern()),
                                    true);
    }

    const Request* pRequest = FindRequest(enumType);
    if (!pRequest)
        return false;
    const int iCode = pRequest->iCode;
    // Returns true without sending anything when the camera prefers 3D control, so the caller
    // takes the request as handled. Only directions and zoom are held back; focus and iris still
    // go out.
    if (bNeedJudge3DPtzAbility && (PtzCode::IsDirection(iCode) || PtzCode::IsZoom(iCode))
        && PtzAbility::Prefers3DControl(*pCamera))
        return true;
    // One argument carries two meanings. GotoPreset with iParam 5 passes 5, while Up with bStop
    // true passes 1 and with bStop false passes 0.
    return ExecutePtzCode(strCloudSession, iCode, pRequest->bTakesParam ? iParam : bStop, iSpeed);
}

bool CPTZControlWnd::ExecutePtzCode(const std::string& strSession, int iCode, int iArg, int iSpeed)
{
    switch (iCode) {
    case PtzCode::AutoPan:
        // Auto pan, light and wiper are toggles here: neither iArg nor iSpeed is passed on to
        // them.
        return ToggleAutoPan(strSession);
    case PtzCode::Light:
        return ToggleLight(strSession);
    case PtzCode::Wiper:
        return ToggleWiper(strSession);
    case PtzCode::GotoPreset:
        return strSession.empty() && CallPreset(iArg);
    case PtzCode::RunPatrol:
        // Patrols run only without a cloud session, and the route must fit one byte without being
        // zero: 1 to 255 pass, 0 and 256 are refused before anything is sent.
        return strSession.empty() && iArg >= 1 && iArg <= UCHAR_MAX && RunPatrol(iArg);
    case PtzCode::RunPattern:
        if (!strSession.empty() || RefuseWhileRecording())
            return false;
        StopRunningPtzActions(RunningAutoPan | RunningPatrol);
        return RecordPatternRunning(m_control.Track(PtzCode::RunPattern), true);
    default:
        // A speed of zero or less stands for the panel's own speed, taken from GetSpeed.
        return StartStopPtzMove(strSession, iCode, iArg != 0, iSpeed > 0 ? iSpeed : GetSpeed());
    }
}

bool CPTZControlWnd::StartStopPtzMove(const std::string& strSession, int iCode, bool bStop,
                                      int iSpeed)
{
    // Codes that are neither a direction nor a lens movement have no start and stop pair and are
    // refused before any running action is touched.
    if (!PtzCode::IsDirection(iCode) && !PtzCode::IsLens(iCode))
        return false;
    if (!bStop)
        StopRunningPtzActions(AllRunning);
    if (!m_control.SendPtzCommand(iCode, bStop ? CPTZControl::Stop : CPTZControl::Start, iSpeed,
                                  strSession))
        return false;
    // A direction's stop ends all movement, and comes without a start when window PTZ is closed.
    if (bStop && PtzCode::IsDirection(iCode) && !m_bEagleEye)
        StopRunningPtzActions(RunningAutoPan | RunningPattern);
    return true;
}

// The command that follows ends auto pan and a pattern by itself; only a patrol needs its own.
// Without the right no command follows, and all keeps running.
void CPTZControlWnd::StopRunningPtzActions(int iRunning)
{
    if (!m_control.MayControl(ovraclient::ShowNoPrivilegeWay::Silent))
        return;
    if ((iRunning & RunningAutoPan) && m_control.IsAutoPanOn()) {
        m_control.SetAutoPanState(false);
        SyncPtzStateAcrossWindows(SyncKind::AutoPan);
    }
    // Nothing is sent here. Passing true as if a command had been accepted reuses the code that
    // records the state and tells the other windows.
    if ((iRunning & RunningPattern) && m_control.IsPatternRunning())
        RecordPatternRunning(true, false);
    // This one does send a command, for the route now chosen in the combo box, and does nothing
    // while the panel is not operable.
    if ((iRunning & RunningPatrol) && m_control.IsPatrolRunning())
        OnClickBtnPatrolStop();
}
