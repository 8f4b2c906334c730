/*
 * Shows the marks of the current drag and the thermometry rules in two ways: painted directly with
 * GDI in Draw, or emitted as shapes through SignalDrawDigitalZoom. Draw may run on another thread,
 * so what it reads is written under the mutex, while the shape list stays on the controller's own
 * thread. The event filter hides marks as the pointer enters or leaves the window.
 */
#include "OvraPlayWindow/ui/PTZ/OnScreen/OnScreenPtzController.h"

#include <QEvent>

using namespace OvraPlayWindow;
using Sonavi::Sharp;

namespace {

constexpr Gdi::Pen LightFramePen{DragFrameColor, 1};
constexpr Gdi::Pen DarkFramePen{0xACACA9, 2};
constexpr Gdi::Pen RedPen = CThermometryRuleOverlay::RedPen;
constexpr QPoint DotRadius(13, 13);

void DrawDot(HDC hDC, const QPoint& ptCentre)
{
    const QPoint ptFrom = ptCentre - DotRadius, ptTo = ptCentre + DotRadius;
    // The former pen and brush are selected back at the end, so the caller's device context is
    // left as it came.
    const Gdi::Pen penFormer = Gdi::SelectObject(hDC, RedPen);
    const Gdi::Brush brushFormer = Gdi::SelectObject(hDC, Gdi::Brush{RedPen.color});
    Gdi::Ellipse(hDC, ptFrom.x(), ptFrom.y(), ptTo.x(), ptTo.y());
    Gdi::SelectObject(hDC, brushFormer);
    Gdi::SelectObject(hDC, penFormer);
}

} // namespace

void COnScreenPtzController::Draw(HDC hDC) const
{
    const std::lock_guard locker(m_mutex);
    // Equal points mean a press that has not moved, drawn as a dot or cross. Once they differ a
    // frame is drawn, but only while the button is down; after release neither appears.
    if (m_drag.ptStart != m_drag.ptEnd) {
        if (m_drag.bActive)
            DrawFrame(hDC, m_drag.ptStart, m_drag.ptEnd, LightFramePen, DarkFramePen);
    } else if (m_enumMode == Mode::Thermometry) {
        DrawCross(hDC, m_drag.ptStart, RedPen);
    } else if (m_enumMode == Mode::ManualTrack || m_enumMode == Mode::BallLinkage) {
        if (m_bPointerInside)
            DrawDot(hDC, m_drag.ptStart);
    }
    // Drawn both ways, the labels would lie over each other.
    if (m_enumMode == Mode::Thermometry && !m_bRuleShapesEnabled)
        m_rules.Draw(hDC);
}

void COnScreenPtzController::ShowDot()
{
    // The dot is given by its bounding square: a press at (100, 80) yields (87, 67) to (113, 93).
    Sharp dot = MakeShape(Sharp::Dot, RedPen.color,
                          {m_drag.ptStart - DotRadius, m_drag.ptStart + DotRadius});
    dot.bFilled = true;
    ShowMark(dot);
}

void COnScreenPtzController::ShowFrame()
{
    const COLORREF color = m_enumMode == Mode::Thermometry ? Sharp::Red : DragFrameColor;
    ShowMark(MakeShape(Sharp::Rectangle, color, {m_drag.ptStart, m_drag.ptEnd}));
}

void COnScreenPtzController::ShowMark(const Sharp& mark)
{
    // Each emission carries the whole set of shapes, so in thermometry the rules must go along
    // with the mark or they would vanish during a drag. The sum is a new list; the stored rules
    // stay unmarked.
    if (m_enumMode != Mode::Thermometry)
        emit SignalDrawDigitalZoom({mark});
    else
        emit SignalDrawDigitalZoom(m_bRuleShapesEnabled ? m_vcRuleShapes + Shapes{mark} : Shapes());
}

void COnScreenPtzController::SetManualThermometryData(
    const std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules)
{
    // Filled before the lock is taken, so Draw waits only for the copy. While rules are not shown
    // it stays empty and replaces the old ones.
    CThermometryRuleOverlay rules;
    if (m_bRulesShown)
        rules.SetRules(vcRules, m_sizeVideo);
    // The shapes of rules that are gone must not come back with the next drag.
    m_vcRuleShapes.clear();
    const std::lock_guard locker(m_mutex);
    m_rules = rules;
}

void COnScreenPtzController::DrawManualThermometryRegions()
{
    m_vcRuleShapes = m_bRuleShapesEnabled ? m_rules.MakeShapes() : Shapes();
    emit SignalDrawDigitalZoom(m_vcRuleShapes);
}

bool COnScreenPtzController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const bool bEnter = pEvent->type() == QEvent::Enter;
    if (pWatched == m_pPlayWindow && (bEnter || pEvent->type() == QEvent::Leave)) {
        {
            const std::lock_guard locker(m_mutex);
            // Outside a drag the start point moves out of sight, so no old dot shows up on return;
            // a running drag keeps its start.
            m_bPointerInside = bEnter;
            if (!m_drag.bActive)
                m_drag.ptStart = OffScreen;
        }
        // Emitted after the lock's scope ends. Thermometry is left out because an empty list would
        // also erase its rule shapes.
        if (!bEnter && m_enumMode != Mode::Thermometry)
            emit SignalDrawDigitalZoom({});
    }
    return QObject::eventFilter(pWatched, pEvent);
}
