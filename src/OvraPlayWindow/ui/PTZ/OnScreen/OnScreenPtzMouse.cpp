/*
 * Turns left button presses, moves and releases into camera and measuring requests, according to
 * the current mode. Window PTZ divides the video into nine zones and starts a move on press,
 * changes it as the pointer crosses zones, and stops it on release. The other modes record a drag
 * on press, stretch it on move and send its result on release. Presses must come first: later
 * events act on the drag or the moving flag that a press has set.
 */
#include "OvraPlayWindow/ui/PTZ/OnScreen/OnScreenPtzController.h"

#include "OvraPlayWindow/controller/Thermometry/LiveManualThermometryData.h"
#include "ovraclient/Camera.h"

#include <QCursor>

using OvraPlayWindow::ClampInto;

namespace {

constexpr int LinkageTarget = 1;
constexpr int SmallestRegion = 10;

/// 0, 1 or 2; both borders belong to the middle.
int GetThird(int iOffset, int iLength)
{
    // For a length of 640 a third is 213: offsets up to 212 give 0, 213 to 426 give 1, and 427
    // onwards give 2.
    const int iThird = iLength / 3;
    return iOffset < iThird ? 0 : iOffset <= 2 * iThird ? 1 : 2;
}

bool IsAutoPanOn(const CPTZControlWnd* pPanel)
{
    // A missing panel, camera or state counts as auto pan being off, which makes ReleaseWindowPtz
    // stop a started direction rather than let it run.
    ovraclient::ICamera* pCamera = pPanel ? pPanel->GetPtzCamera() : nullptr;
    const ovraclient::IPtzState* pState = pCamera ? pCamera->GetPtzState() : nullptr;
    return pState && pState->IsAutoPanOn();
}

} // namespace

void COnScreenPtzController::HandleMousePress(const QPoint& pos, QCursor& cursor)
{
    if (m_enumMode == Mode::Off)
        return;
    // The old drag goes before the area test, so a press outside the active area leaves nothing
    // for the following move or release to act on.
    SetDrag({});
    const QPoint pt = ClampInto(pos, m_rcVideo);
    if (!m_rcActive.contains(pt))
        return;

    switch (m_enumMode) {
    case Mode::Off:
        break;
    case Mode::WindowPtz:
        m_enumZone = GetZoneAt(pt);
        m_bWindowPtzMoving = true;
        StartZonePtz();
        cursor = GetModeCursor();
        break;
    case Mode::EZoom:
    case Mode::Position3D:
        SetDrag({pt, pt, true});
        cursor = GetModeCursor();
        break;
    case Mode::ManualTrack:
    case Mode::BallLinkage:
        SetDrag({pt, pt, true});
        ShowDot();
        break;
    case Mode::Thermometry:
        // Deleting needs no drag; it is sent on release.
        if (m_enumThermometryType != ThermometryType::Delete) {
            // Thermometry keeps the raw position, while the other modes use the one clamped to the
            // video.
            SetDrag({pos, pos, true});
            ShowDot();
        }
        break;
    }
}

void COnScreenPtzController::HandleMouseMove(const QPoint& pos, QCursor& cursor,
                                             bool bLeftButtonHeld)
{
    // Moves over the controls are ignored unless a drag or a camera move has already begun, which
    // must be followed to its end.
    if (m_enumMode == Mode::Off || (m_bOverControls && !m_drag.bActive && !m_bWindowPtzMoving))
        return;
    const QPoint pt = ClampInto(pos, m_rcVideo);

    if (m_enumMode == Mode::WindowPtz) {
        // A new start is sent only when the zone changes, not on each move. Going from Up to
        // UpRight with the button held sends UpRight with no stop in between.
        const Zone enumFormer = std::exchange(m_enumZone, GetZoneAt(pt));
        if (m_bWindowPtzMoving && m_enumZone != enumFormer)
            StartZonePtz();
        cursor = GetModeCursor();
        return;
    }
    if (m_enumMode == Mode::Thermometry && m_enumThermometryType == ThermometryType::Point
        && m_drag.bActive) {
        // Both points follow the pointer, so they stay equal and Draw shows a cross instead of a
        // frame.
        SetDrag({pos, pos, true});
        return;
    }

    // Runs without a press too, but then bActive stays false and no frame is shown.
    SetDrag({m_drag.ptStart, m_enumMode == Mode::Thermometry ? pos : pt, m_drag.bActive});
    const bool bZooms = m_enumMode == Mode::EZoom || m_enumMode == Mode::Position3D;
    if (bZooms)
        cursor = GetModeCursor();
    if (m_drag.bActive && (bLeftButtonHeld || !bZooms))
        ShowFrame();
}

void COnScreenPtzController::HandleMouseRelease(const QPoint& pos)
{
    // Copied first, because the handlers below need to know whether a press was active after the
    // shared drag has been marked as ended.
    const Drag drag = m_drag;
    SetDrag({drag.ptStart, drag.ptEnd, false});

    // Comes before the test for an empty video, so a held camera move is still stopped then. The
    // remaining modes wait behind that test, as ReleaseTarget divides by the video's width and
    // height.
    if (m_enumMode == Mode::WindowPtz) {
        m_enumZone = GetZoneAt(ClampInto(pos, m_rcVideo));
        ReleaseWindowPtz();
    } else if (m_rcVideo.isEmpty()) {
        return;
    } else if (m_enumMode == Mode::Thermometry) {
        ReleaseThermometry(drag, pos);
    } else if (drag.bActive) {
        if (m_enumMode == Mode::EZoom)
            ReleaseEZoom(drag);
        else if (m_enumMode == Mode::Position3D)
            ReleaseTarget(drag);
        else
            ReleaseTarget({drag.ptStart, ClampInto(pos, m_rcVideo)});
        // Erases the frame or dot. Thermometry does not reach this, as the list would take its
        // rules away too.
        emit SignalDrawDigitalZoom({});
    }
}

COnScreenPtzController::Zone COnScreenPtzController::GetZoneAt(const QPoint& pos) const
{
    static constexpr Zone Zones[3][3] = {{Zone::UpLeft, Zone::Up, Zone::UpRight},
                                         {Zone::Left, Zone::AutoPan, Zone::Right},
                                         {Zone::DownLeft, Zone::Down, Zone::DownRight}};
    // The row comes from y and the column from x. In a video of 300 by 300, an offset of (250, 50)
    // gives row 0 and column 2, hence UpRight.
    const QPoint offset = pos - m_rcVideo.topLeft();
    return Zones[GetThird(offset.y(), m_rcVideo.height())][GetThird(offset.x(), m_rcVideo.width())];
}

void COnScreenPtzController::StartZonePtz()
{
    // Stays set until the move is released or stopped, so a direction that was followed by the
    // middle zone is remembered.
    m_bDirectionStarted |= m_enumZone != Zone::AutoPan;
    emit SignalOnScreenPtzCtrl(m_enumZone, false, false);
}

void COnScreenPtzController::ReleaseHeldMove()
{
    // No position is known here, so the zone last stored decides whether a stop is sent.
    if (m_bWindowPtzMoving)
        ReleaseWindowPtz();
}

// Pressing and releasing in the middle sends no stop, so auto pan continues. Pressing on Up and
// releasing in the middle sends one only if auto pan is not reported as on.
void COnScreenPtzController::ReleaseWindowPtz()
{
    // A release whose press started nothing must not halt what a patrol or another operator
    // moves. Auto pan goes on; but where it has not taken over from a direction, that one still
    // runs.
    if (m_bWindowPtzMoving
        && (m_enumZone != Zone::AutoPan || (m_bDirectionStarted && !IsAutoPanOn(m_pPanel))))
        StopWindowPtz();
    m_bWindowPtzMoving = m_bDirectionStarted = false;
}

void COnScreenPtzController::StopWindowPtz()
{
    // Cleared before the signal, so a slot that calls ReleaseHeldMove causes no second stop.
    m_bWindowPtzMoving = m_bDirectionStarted = false;
    emit SignalOnScreenPtzCtrl(Zone::Up, true, false);
}

/// Sends the rectangle that the camera is to turn to, follow or link to.
void COnScreenPtzController::ReleaseTarget(const Drag& drag)
{
    SetDrag(Drag{drag.ptStart, drag.ptEnd, false});
    const QPoint &start = drag.ptStart, &end = drag.ptEnd;
    const int iWidth = m_rcVideo.width(), iHeight = m_rcVideo.height();
    if (m_enumMode == Mode::Position3D) {
        constexpr int Scale = SARNIC_POINT_FRAME::Scale;
        // Multiplied before dividing, since these are integers: 320 in a width of 640 gives half
        // of Scale, whereas dividing first would give 0.
        emit Signal3DPosition(start.x() * Scale / iWidth, start.y() * Scale / iHeight,
                              end.x() * Scale / iWidth, end.y() * Scale / iHeight);
        return;
    }
    // Converted to float before dividing, or the fractions would be cut to whole numbers.
    const float fStartX = float(start.x()) / iWidth, fStartY = float(start.y()) / iHeight;
    const float fEndX = float(end.x()) / iWidth, fEndY = float(end.y()) / iHeight;
    if (m_enumMode == Mode::ManualTrack)
        emit SignalManualTrack(fStartX, fStartY, fEndX, fEndY);
    else
        emit SignalBallLinkage(fStartX, fStartY, fEndX, fEndY, LinkageTarget);
}

void COnScreenPtzController::ReleaseThermometry(const Drag& drag, const QPoint& pos)
{
    const auto send = [this](const QPoint& start, const QPoint& end, int iKind) {
        emit SignalManualTherData(start.x(), start.y(), end.x(), end.y(), iKind);
    };
    // Needs no active drag, because a press in this type starts none; the points sent are zero.
    if (m_enumThermometryType == ThermometryType::Delete) {
        send({}, {}, CLiveManualThermometryData::NothingDrawn);
    } else if (m_enumThermometryType == ThermometryType::Point && drag.bActive) {
        send(pos, pos, CLiveManualThermometryData::PointDrawn);
    } else if (m_enumThermometryType == ThermometryType::Region && drag.bActive
               && drag.ptEnd != drag.ptStart) {
        SetDrag({drag.ptStart, pos, false});
        const QRect rc(drag.ptStart, pos);
        // QRect counts both edges: from (50, 50) to (55, 90) the width is 6 and the height 41. One
        // short side is enough to send the smallest region instead, here (50, 50) to (60, 60).
        const bool bSmall = rc.width() < SmallestRegion || rc.height() < SmallestRegion;
        send(drag.ptStart, bSmall ? drag.ptStart + QPoint(SmallestRegion, SmallestRegion) : pos,
             CLiveManualThermometryData::RegionDrawn);
    } else {
        // Nothing was sent, for instance after a click that drew no region, so the shapes need no
        // refresh.
        return;
    }
    // With rule shapes off this emits an empty list, which clears whatever shapes were still
    // shown.
    if (!m_bRuleShapesEnabled)
        DrawManualThermometryRegions();
}
