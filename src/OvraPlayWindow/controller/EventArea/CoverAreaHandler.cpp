/*
 * Turns mouse presses, moves and releases into one rectangle that is drawn, moved or resized
 * within the bounds. A press picks the kind of drag and fills m_rcDragged, moves change that copy
 * and hand it to SetCoverRect, which rebuilds the handles and emits the shape, and a release ends
 * the drag. The handle that FindHandle answers steers both cursor and drag, so it is set before
 * GetCursor is asked. Draw shares a mutex with the writers of the cover, the handles and the
 * drawing flag.
 */
#include "OvraPlayWindow/controller/EventArea/CoverAreaHandler.h"

#include <QCursor>

#include <algorithm>
#include <utility>

using namespace OvraPlayWindow;
using Sonavi::Sharp;

namespace {

constexpr Gdi::Pen CoverPen{Sharp::Red, 2};

/// A last cell of less than half the size joins the one before it.
int CountGridLines(int iLength)
{
    // Were AreaCellSize 16, a length of 40 would give lines at 16 and 32, and 39 just the one at
    // 16. A length of 5 gives -1, and the loops in Draw then do not run.
    return iLength / AreaCellSize - (iLength % AreaCellSize < AreaCellSize / 2 ? 1 : 0);
}

} // namespace

const CCoverAreaHandler::HandleKind& CCoverAreaHandler::GetKind(CoverHandle enumHandle)
{
    static constexpr HandleKind Kinds[HandleCount + 1] = {
        {{Side::Middle, Side::Middle}, Qt::ArrowCursor},
        {{Side::Low, Side::Low}, Qt::SizeFDiagCursor},
        {{Side::Middle, Side::Low}, Qt::SizeVerCursor},
        {{Side::High, Side::Low}, Qt::SizeBDiagCursor},
        {{Side::High, Side::Middle}, Qt::SizeHorCursor},
        {{Side::High, Side::High}, Qt::SizeFDiagCursor},
        {{Side::Middle, Side::High}, Qt::SizeVerCursor},
        {{Side::Low, Side::High}, Qt::SizeBDiagCursor},
        {{Side::Low, Side::Middle}, Qt::SizeHorCursor},
    };
    // The table follows the order of CoverHandle, with None first. A negative value turns into a
    // huge index here and falls back to None like one that is too large.
    const auto uIndex = static_cast<std::size_t>(enumHandle);
    return Kinds[uIndex <= HandleCount ? uIndex : 0];
}

QCursor CCoverAreaHandler::CursorForHandle(CoverHandle enumHandle)
{
    return GetKind(enumHandle).enumCursor;
}

void CCoverAreaHandler::SetBounds(const QRect& rcBounds)
{
    m_rcBounds = rcBounds;
    EmitCover();
}

void CCoverAreaHandler::SetCoverRect(const QRect& rcCover)
{
    std::unique_lock locker(m_mutex);
    m_rcCover = rcCover;
    RebuildHandles();
    // Draw needs cover and handles that match, so both change under one lock. It is released first
    // so that slots called directly by the signal do not run under it.
    locker.unlock();
    EmitCover();
}

void CCoverAreaHandler::SetDrawing(bool bDrawing)
{
    const std::lock_guard locker(m_mutex);
    m_bDrawing = bDrawing;
}

void CCoverAreaHandler::RebuildHandles()
{
    m_handles = {};
    if (!HasArea(m_rcCover))
        return;
    // The handles lie outside the cover, as far as the bounds let them.
    const QRect rcOuter =
        m_rcCover.adjusted(-HandleSize, -HandleSize, HandleSize, HandleSize) & m_rcBounds;
    // Were HandleSize 8, a cover starting at x = 100 would get a low handle from 92 to 100. If the
    // bounds also start at 100, the handle covers 100 to 108 and lies over the cover instead.
    const auto start = [](Side enumSide, int iLow, int iMiddle, int iHigh) {
        if (enumSide == Side::Middle)
            return iMiddle - HandleSize / 2;
        return enumSide == Side::Low ? iLow : iHigh - HandleSize;
    };
    const QPoint ptMiddle =
        m_rcCover.topLeft() + QPoint(m_rcCover.width() / 2, m_rcCover.height() / 2);
    for (int i = 0; i < HandleCount; ++i) {
        const HandlePlace& place = GetKind(CoverHandle(i + 1)).place;
        const QPoint pt(start(place.enumX, rcOuter.left(), ptMiddle.x(), rcOuter.right()),
                        start(place.enumY, rcOuter.top(), ptMiddle.y(), rcOuter.bottom()));
        m_handles[i] = QRect(pt, pt + QPoint(HandleSize, HandleSize));
        ClampRect(m_handles[i]);
    }
}

void CCoverAreaHandler::ClampRect(QRect& rc) const
{
    rc &= m_rcBounds;
    if (!HasArea(rc))
        rc = {};
}

CoverHandle CCoverAreaHandler::FindHandle(const QPoint& pt) const
{
    for (int i = 0; i < HandleCount; ++i) {
        if (m_handles[i].contains(pt))
            return CoverHandle(i + 1);
    }
    return CoverHandle::None;
}

QCursor CCoverAreaHandler::GetCursor(const QPoint& pt, Qt::CursorShape enumInside) const
{
    const bool bInside = m_enumHandle == CoverHandle::None && m_rcCover.contains(pt);
    return bInside ? enumInside : CursorForHandle(m_enumHandle);
}

void CCoverAreaHandler::OnMousePress(const QPoint& pt, QCursor& cursor)
{
    if (!m_rcBounds.contains(pt))
        return;
    m_enumHandle = FindHandle(pt);
    if (!HasArea(m_rcCover)) {
        cursor = Qt::ArrowCursor;
        SetDrawing(true);
        m_rcDragged = {pt, pt};
    } else {
        cursor = GetCursor(pt, Qt::ClosedHandCursor);
        if (m_enumHandle == CoverHandle::None && !m_rcCover.contains(pt))
            return;
        // The drag works on a copy because its corners may cross, while m_rcCover gets them in
        // order at each move.
        m_rcDragged = m_rcCover;
    }
    m_ptLast = pt;
    m_bPressed = true;
}

void CCoverAreaHandler::OnMouseMove(const QPoint& pt, QCursor& cursor)
{
    // During a drag the handle stays the one that was pressed, even when the pointer leaves it.
    if (!m_bPressed)
        m_enumHandle = FindHandle(pt);
    cursor = GetCursor(pt, m_bPressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    if (!m_bPressed)
        return;

    QPoint ptInside = pt;
    ClampPoint(ptInside);
    // Both ends of the step are clamped, so movement beyond the bounds adds nothing to the drag.
    const QPoint offset = ptInside - std::exchange(m_ptLast, ptInside);
    if (m_bDrawing) {
        m_rcDragged.setBottomRight(ptInside);
    } else if (m_enumHandle == CoverHandle::None) {
        // The offsets that keep the rectangle inside. With bounds from 0 to 99 and a cover from 20
        // to 39, x may change by -20 to 60, so a step of 75 ends at 80 to 99.
        const QRect rcFreedom(m_rcBounds.topLeft() - m_rcDragged.topLeft(),
                              m_rcBounds.bottomRight() - m_rcDragged.bottomRight());
        m_rcDragged.translate(ClampInto(offset, rcFreedom));
    } else {
        DragEdges(m_rcDragged, GetKind(m_enumHandle).place, offset, m_rcBounds);
    }
    SetCoverRect(RectFromPoints(m_rcDragged.topLeft(), m_rcDragged.bottomRight()));
}

void CCoverAreaHandler::OnMouseRelease(const QPoint& pt, QCursor& cursor)
{
    SetDrawing(false);
    m_bPressed = false;
    m_enumHandle = FindHandle(pt);
    cursor = GetCursor(pt, Qt::ClosedHandCursor);
}

void CCoverAreaHandler::EmitCover()
{
    Sharp cover = MakeRectShape(m_rcCover, Sharp::Red);
    // Whole cells only, so a remainder is dropped here, whereas CountGridLines may give it a cell
    // of its own.
    cover.iRows = m_rcCover.height() / AreaCellSize;
    cover.iColumns = m_rcCover.width() / AreaCellSize;
    emit SignalDrawRegin(m_rcCover.isNull() ? Shapes() : Shapes{cover});
}

void CCoverAreaHandler::Draw(HDC hDC) const
{
    const std::lock_guard locker(m_mutex);
    const QRect& rc = m_rcCover;
    if (!HasArea(rc))
        return;
    Gdi::SelectObject(hDC, CoverPen);
    DrawOutline(hDC, rc);
    for (int i = 1; i <= CountGridLines(rc.height()); ++i)
        DrawLine(hDC, rc.topLeft() + QPoint(0, i * AreaCellSize),
                 rc.topRight() + QPoint(0, i * AreaCellSize));
    for (int i = 1; i <= CountGridLines(rc.width()); ++i)
        DrawLine(hDC, rc.topLeft() + QPoint(i * AreaCellSize, 0),
                 rc.bottomLeft() + QPoint(i * AreaCellSize, 0));
    if (m_bDrawing)
        return;
    for (const QRect& rcHandle : m_handles)
        FillInside(hDC, rcHandle, Sharp::Blue);
}
