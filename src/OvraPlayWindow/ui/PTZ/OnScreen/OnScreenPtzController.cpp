/*
 * Keeps the current mouse mode of the play window and carries out the changes between modes.
 * SetMode is the single path: it leaves the old mode, stores the new one under the lock, then
 * announces it to the menu or the panel. Signals from the panel arrive through OnPanelModeChange,
 * which also records the mode to restore later. The cursor follows from the mode and, for window
 * PTZ, from the zone under the pointer.
 */
#include "OvraPlayWindow/ui/PTZ/OnScreen/OnScreenPtzController.h"

#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"

#include <QCursor>
#include <QPixmap>

namespace {

// The hot spot, in both directions, of the 3D positioning cursor.
constexpr int PositionCursorCentre = 14;

QPixmap LoadCursorPicture(const QString& strName)
{
    return QPixmap(":/OvraClient/PTZ/Images/Public/Component/PTZ/" + strName);
}

const char* GetZoneCursorName(CPTZControlWnd::PtzControlType enumZone)
{
    using Zone = CPTZControlWnd::PtzControlType;
    static const QMap<Zone, const char*> Names{
        {Zone::AutoPan, "PtzAutoCursor.png"},        {Zone::Up, "PtzUpCursor.png"},
        {Zone::UpRight, "PtzUpRightCursor.png"},     {Zone::Right, "PtzRightCursor.png"},
        {Zone::DownRight, "PtzDownRightCursor.png"}, {Zone::Down, "PtzDownCursor.png"},
        {Zone::DownLeft, "PtzDownLeftCursor.png"},   {Zone::Left, "PtzLeftCursor.png"},
    };
    // UpLeft has no entry of its own and takes this fallback, as does any other value outside the
    // map.
    return Names.value(enumZone, "PtzUpLeftCursor.png");
}

} // namespace

COnScreenPtzController::COnScreenPtzController(QWidget* pPlayWindow, CLiveViewMenuMgr* pMenuMgr)
    : QObject(pPlayWindow), m_pPlayWindow(pPlayWindow), m_pMenuMgr(pMenuMgr)
{
    // Queued connections look argument types up by name, so the names must match the spelling in
    // the signal declarations.
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
    qRegisterMetaType<OvraPlayWindow::Shapes>("QVector<Sonavi::Sharp>");
    if (m_pMenuMgr) {
        m_pMenuMgr->SetWindowPTZControlState(false);
        m_pMenuMgr->SetEZoomState(false);
    }
    m_pPlayWindow->installEventFilter(this);
}

bool COnScreenPtzController::IsRestorableMode(Mode enumMode)
{
    return enumMode == Mode::Position3D || enumMode == Mode::ManualTrack;
}

void COnScreenPtzController::SetMode(Mode enumMode, bool bOn)
{
    // Entering the current mode again must not leave it first, which would stop a running move or
    // drop a drag.
    if (bOn && enumMode == m_enumMode)
        return;
    // Must come before the new mode is stored, since leaving reads m_enumMode to know what to end.
    LeaveMode();
    {
        // Only the write needs the lock, because Draw may read the mode on another thread. It is
        // released before the announcement, which can emit signals.
        const std::lock_guard locker(m_mutex);
        m_enumMode = bOn ? enumMode : Mode::Off;
    }
    // After switching off the mode is Off, which matches no branch there, so nothing is announced.
    AnnounceMode(true);
    m_rcZoom = m_rcVideo;
}

void COnScreenPtzController::LeaveMode()
{
    if (m_enumMode == Mode::Off)
        return;
    AnnounceMode(false);
    if (m_enumMode == Mode::WindowPtz)
        StopWindowPtz();
    // A drag cut short by the mode change gets no result, so its mark is erased here.
    if (m_drag.bActive) {
        SetDrag({});
        emit SignalDrawDigitalZoom({});
    }
    emit SignalRestoreMouseCursor();
}

/// Tells the menu and the panel that the current mode begins or ends.
void COnScreenPtzController::AnnounceMode(bool bOn)
{
    if (m_enumMode == Mode::WindowPtz && m_pMenuMgr) {
        m_pMenuMgr->SetWindowPTZControlState(bOn);
    } else if (m_enumMode == Mode::EZoom) {
        SwitchEZoom(bOn);
    } else if (m_enumMode == Mode::Position3D && m_pPanel) {
        m_pPanel->Set3DPositionState(bOn);
    } else if (m_enumMode == Mode::ManualTrack && m_pPanel) {
        m_pPanel->SetManualTrackState(bOn);
    } else if (m_enumMode == Mode::BallLinkage && m_pMenuMgr && m_pPanel) {
        m_pMenuMgr->SetLinkageState(bOn);
        m_pPanel->SetLinkageStatus(bOn);
    }
}

void COnScreenPtzController::SetPtzControlWnd(CPTZControlWnd* pPanel)
{
    // Without this a replaced panel could still switch modes through its old connections.
    if (m_pPanel)
        m_pPanel->disconnect(this);
    m_pPanel = pPanel;
    if (!pPanel)
        return;
    connect(pPanel, &CPTZControlWnd::SignalPTZWndClosed, this,
            &COnScreenPtzController::OnPTZCtrlWndClose);
    connect(pPanel, &CPTZControlWnd::SignalOpen3DPos, this,
            &COnScreenPtzController::On3DPositionChange);
    connect(pPanel, &CPTZControlWnd::SignalOpenManualTrack, this,
            &COnScreenPtzController::OnManualTrackChange);
}

void COnScreenPtzController::OnPTZCtrlWndClose()
{
    // Closing the panel ends these two modes only; manual tracking and the others go on. The mode
    // to restore is left as it was.
    if (m_enumMode == Mode::WindowPtz || m_enumMode == Mode::Position3D)
        SetMode(m_enumMode, false);
}

void COnScreenPtzController::On3DPositionChange(bool bOpen)
{
    OnPanelModeChange(Mode::Position3D, bOpen);
}

void COnScreenPtzController::OnManualTrackChange(bool bOpen)
{
    OnPanelModeChange(Mode::ManualTrack, bOpen);
}

void COnScreenPtzController::OnPanelModeChange(Mode enumMode, bool bOpen)
{
    // A panel reporting one mode closed must not end another: if ManualTrack is current and
    // Position3D closes, the mode stays ManualTrack.
    if (bOpen || m_enumMode == enumMode) {
        SetMode(enumMode, bOpen);
        // Holds the opened mode, or Off after closing, so a mode the operator closed is not
        // entered again at the next preview.
        m_enumLastMode = m_enumMode;
    }
    if (!bOpen)
        SetDrag({});
}

void COnScreenPtzController::SetDrag(const Drag& drag)
{
    const std::lock_guard locker(m_mutex);
    m_drag = drag;
}

QCursor COnScreenPtzController::GetModeCursor() const
{
    switch (m_enumMode) {
    case Mode::WindowPtz:
        return QCursor(LoadCursorPicture(GetZoneCursorName(m_enumZone)));
    case Mode::EZoom:
        return OvraPlayWindow::MakeZoomCursor();
    case Mode::Position3D:
        return QCursor(LoadCursorPicture("3DPosition.png"), PositionCursorCentre,
                       PositionCursorCentre);
    case Mode::ManualTrack:
        return Qt::CrossCursor;
    default:
        return {};
    }
}

void COnScreenPtzController::UpdateCursor(const QPoint& pos, QCursor& cursor)
{
    // The zone must be fresh before the cursor is chosen, as it picks the arrow picture.
    if (m_enumMode == Mode::WindowPtz)
        m_enumZone = GetZoneAt(pos);
    cursor = GetModeCursor();
}
