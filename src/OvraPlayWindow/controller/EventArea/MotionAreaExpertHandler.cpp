/*
 * Edits a fixed set of rectangles, one per slot, as a small state machine. A move without a
 * gesture arms the handle under the pointer; a press then starts resizing, moving or drawing,
 * further moves apply it to the current slot, and a release ends it. The selected slot is chosen
 * by the caller, whereas the current slot is the one a gesture works on. Areas and selected slot
 * are written under the mutex because Draw reads them.
 */
#include "OvraPlayWindow/controller/EventArea/MotionAreaExpertHandler.h"

#include <algorithm>
#include <utility>

using namespace OvraPlayWindow;
using Sonavi::Sharp;

namespace {
constexpr int SmallestResizable = 2;
}

// Corners first: on a small rectangle they win over the handles that they overlap.
const std::array<CAreaHandler::HandlePlace, 8> CMotionAreaExpertHandler::Handles{{
    {Side::Low, Side::Low},
    {Side::Low, Side::High},
    {Side::High, Side::Low},
    {Side::High, Side::High},
    {Side::Low, Side::Middle},
    {Side::Middle, Side::Low},
    {Side::High, Side::Middle},
    {Side::Middle, Side::High},
}};

void CMotionAreaExpertHandler::SetFrameRect(const QRect& rcFrame)
{
    // The limit starts at the origin wherever the frame lies. QRect includes its last corner, so a
    // frame 100 wide allows x from 0 to 100 and the limit's own width is 101.
    m_rcLimit = QRect(QPoint(0, 0), QPoint(rcFrame.width(), rcFrame.height()));
}

void CMotionAreaExpertHandler::ClearAll()
{
    for (int iSlot = 0; iSlot < SlotCount; ++iSlot)
        SetArea(iSlot, {});
    ForgetCurrent();
    EmitAreas();
}

void CMotionAreaExpertHandler::DeleteArea(int iSlot)
{
    if (!IsSlot(iSlot))
        return;
    SetArea(iSlot, {});
    if (iSlot == m_iCurrentSlot)
        ForgetCurrent();
    EmitAreas();
}

void CMotionAreaExpertHandler::SelectSlot(int iSlot)
{
    if (iSlot >= SlotCount)
        return;
    // Ends a running gesture while m_iCurrentSlot still names its rectangle.
    if (m_enumGesture != Gesture::None)
        OnMouseRelease(m_ptLast);
    ForgetCurrent();
    m_iCurrentSlot = std::max(iSlot, NoSlot);
    const std::lock_guard locker(m_mutex);
    m_iSelectedSlot = iSlot;
}

int CMotionAreaExpertHandler::CountAreas() const
{
    return static_cast<int>(std::count_if(m_areas.begin(), m_areas.end(), HasArea));
}

void CMotionAreaExpertHandler::Refresh()
{
    // The made-up move tests the handles at the origin and emits. During a gesture it would drag
    // the rectangle there, so the areas are just emitted.
    if (m_enumGesture == Gesture::None)
        OnMouseMove({0, 0});
    else
        EmitAreas();
}

void CMotionAreaExpertHandler::HitTestHandles(const QPoint& pt)
{
    if (m_enumGesture != Gesture::None)
        return;
    m_armedHandle.reset();
    const QRect rc = GetArea(m_iCurrentSlot);
    // The sides may be negative after a flat drag, hence the absolute values. A rectangle under
    // two pixels on a side stops being current and gets no handle.
    if (std::min(std::abs(rc.width()), std::abs(rc.height())) < SmallestResizable) {
        m_iCurrentSlot = NoSlot;
        return;
    }
    const auto itHit = std::find_if(Handles.begin(), Handles.end(), [&](const HandlePlace& place) {
        return GetHandleRect(rc, place).contains(pt);
    });
    if (itHit != Handles.end())
        m_armedHandle = *itHit;
}

void CMotionAreaExpertHandler::OnMousePress(const QPoint& pt)
{
    m_ptLast = pt;
    if (m_enumGesture != Gesture::None)
        return;
    // The handle was armed by the last move, not by this point. It comes before the areas because
    // handles lie mostly outside their rectangle.
    if (m_armedHandle) {
        m_enumGesture = Gesture::Resizing;
        return;
    }
    // Where rectangles overlap, the lowest slot is taken.
    for (int iSlot = 0; iSlot < SlotCount; ++iSlot) {
        if (m_areas[iSlot].contains(pt)) {
            m_iCurrentSlot = iSlot;
            m_enumGesture = Gesture::Moving;
            return;
        }
    }
    m_iCurrentSlot = NoSlot;
    // Drawing needs a selected slot without a valid area, and fewer than MaxAreas areas in total.
    if (!IsSlot(m_iSelectedSlot) || IsAreaValid(m_iSelectedSlot) || CountAreas() >= MaxAreas)
        return;
    m_iCurrentSlot = m_iSelectedSlot;
    m_enumGesture = Gesture::Drawing;
    const QPoint ptStart = ClampInto(pt, m_rcLimit);
    SetArea(m_iCurrentSlot, {ptStart, ptStart});
}

void CMotionAreaExpertHandler::OnMouseMove(const QPoint& pt)
{
    const QPoint offset = pt - std::exchange(m_ptLast, pt);
    QRect rc = GetArea(m_iCurrentSlot);
    switch (m_enumGesture) {
    case Gesture::None:
        HitTestHandles(pt);
        EmitAreas();
        return;
    case Gesture::Drawing:
        rc.setBottomRight(ClampInto(pt, m_rcLimit));
        break;
    // A rectangle outside the selected slot becomes current when pressed but is not moved.
    case Gesture::Moving:
        // What a flat drag leaves behind may have crossed edges, which the limit would not hold.
        if (m_iCurrentSlot == m_iSelectedSlot && HasArea(rc))
            MoveRectWithin(rc, offset, m_rcLimit.size());
        break;
    case Gesture::Resizing:
        // Resizing starts with an armed handle, and HitTestHandles leaves it alone during a
        // gesture, so it is set here.
        DragEdges(rc, *m_armedHandle, offset, m_rcLimit);
        break;
    }
    SetArea(m_iCurrentSlot, rc);
    if (m_enumGesture != Gesture::Resizing)
        EmitAreas();
}

void CMotionAreaExpertHandler::OnMouseRelease(const QPoint& pt)
{
    const Gesture enumGesture = std::exchange(m_enumGesture, Gesture::None);
    const QRect rc = GetArea(m_iCurrentSlot);
    if (m_armedHandle) {
        m_armedHandle.reset();
        // Resizing may have crossed the edges; this puts them in order. The result is emitted by
        // the next move without a gesture.
        SetArea(m_iCurrentSlot, RectFromPoints(rc.topLeft(), rc.bottomRight()));
        return;
    }
    if (enumGesture == Gesture::Moving)
        return;
    if (enumGesture == Gesture::Drawing) {
        // A flat result is not stored, so the slot keeps what the last move put there.
        const QRect rcDrawn = RectFromPoints(rc.topLeft(), ClampInto(pt, m_rcLimit));
        if (HasArea(rcDrawn))
            SetArea(m_iCurrentSlot, rcDrawn);
        else
            m_iCurrentSlot = NoSlot;
    }
    EmitAreas();
}

void CMotionAreaExpertHandler::MoveRectWithin(QRect& rc, const QPoint& offset,
                                              const QSize& sizeLimit)
{
    // With a limit 101 wide, a rectangle from 20 to 50 is 31 wide and may start at 70 at most,
    // which puts its right edge at 100.
    const QPoint ptFarthest(sizeLimit.width() - rc.width(), sizeLimit.height() - rc.height());
    rc.moveTopLeft(ClampInto(rc.topLeft() + offset, {QPoint(0, 0), ptFarthest}));
}

QRect CMotionAreaExpertHandler::GetHandleRect(const QRect& rc, const HandlePlace& place)
{
    // Were HandleSize 8, a side from 20 to 50 would have handles at 12 to 19, 31 to 38 and 50 to
    // 57.
    const auto start = [](Side enumSide, int iLow, int iHigh) {
        if (enumSide == Side::Middle)
            return (iLow + iHigh) / 2 - HandleSize / 2;
        return enumSide == Side::Low ? iLow - HandleSize : iHigh;
    };
    return {start(place.enumX, rc.left(), rc.right()), start(place.enumY, rc.top(), rc.bottom()),
            HandleSize, HandleSize};
}

void CMotionAreaExpertHandler::SetArea(int iSlot, const QRect& rc)
{
    // The slot is not checked here, so callers must pass a valid one.
    const std::lock_guard locker(m_mutex);
    m_areas[iSlot] = rc;
}

void CMotionAreaExpertHandler::ForgetCurrent()
{
    m_iCurrentSlot = NoSlot;
    m_armedHandle.reset();
    m_enumGesture = Gesture::None;
}

void CMotionAreaExpertHandler::EmitAreas()
{
    Shapes vcShapes;
    for (const QRect& rc : m_areas) {
        // A flat or crossed rectangle is not null and is still emitted, so a drawing shows from
        // its first point.
        if (!rc.isNull())
            vcShapes << MakeRectShape(rc, Sharp::Blue);
    }
    emit SignalDrawRegin(vcShapes);
}

void CMotionAreaExpertHandler::Draw(HDC hDC) const
{
    const std::lock_guard locker(m_mutex);
    Gdi::SelectObject(hDC, Gdi::Pen{Sharp::Blue, 1});
    for (int iSlot = 0; iSlot < SlotCount; ++iSlot) {
        const QRect& rc = m_areas[iSlot];
        if (!HasArea(rc))
            continue;
        // The selected rectangle gets a second outline. For edges at 20 and 50 the two run from 19
        // to 50 and from 20 to 49.
        if (iSlot == m_iSelectedSlot) {
            for (const HandlePlace& place : Handles)
                FillInside(hDC, GetHandleRect(rc, place).adjusted(-1, -1, 1, 1), Sharp::Blue);
            DrawOutline(hDC, rc.adjusted(-1, -1, 0, 0));
        }
        DrawOutline(hDC, rc.adjusted(0, 0, -1, -1));
    }
}
