/*
 * Keeps a grid of cells that are set or clear and lets a mouse drag change a block of them. A
 * press notes the start point, moves update the end point, and the release turns both into cell
 * indexes and writes the states between them. States and cell rectangles share one row-by-row
 * index, so SetGrid rebuilds the two together. State changes go out as shapes through
 * SignalDrawRegin, while Draw paints from the same fields.
 */
#include "OvraPlayWindow/controller/EventArea/MotionAreaHandler.h"

#include <algorithm>

using namespace OvraPlayWindow;
using Sonavi::Sharp;

void CMotionAreaHandler::SetGrid(const QRect& rcGrid, int iRows, int iColumns)
{
    std::unique_lock locker(m_mutex);
    m_rcGrid = rcGrid;
    m_iRows = std::max(iRows, 0);
    m_iColumns = std::max(iColumns, 0);
    // With no rows or no columns this list is empty, so the loop below does not run and its
    // divisions by m_iColumns and m_iRows never meet a zero.
    m_vcStates.fill(0, m_iRows * m_iColumns);
    m_vcCells.clear();
    for (int iCell = 0; iCell < m_vcStates.size(); ++iCell) {
        const int iRow = iCell / m_iColumns, iColumn = iCell % m_iColumns;
        const QSize size(rcGrid.width() / m_iColumns, rcGrid.height() / m_iRows);
        QRect rcCell(QPoint(size.width() * iColumn, size.height() * iRow), size);
        // Integer division leaves a remainder, which the last column takes: a width of 100 in 3
        // columns gives cells 33 wide, and the last one runs from 66 to 99. QRect edges are
        // inclusive, hence the - 1.
        if (iColumn == m_iColumns - 1)
            rcCell.setRight(rcGrid.width() - 1);
        if (iRow == m_iRows - 1)
            rcCell.setBottom(rcGrid.height() - 1);
        m_vcCells << rcCell;
    }
    // Unlocked before the signal, so that a slot called directly can take the mutex itself, as
    // Draw does.
    locker.unlock();
    emit SignalDrawRegin({MakeGridShape()});
}

void CMotionAreaHandler::SetGridStates(const QVector<char>& vcStates)
{
    std::unique_lock locker(m_mutex);
    // value() answers 0 past the end of the list, and surplus entries are ignored. Any non-zero
    // entry is stored as 1.
    for (int iCell = 0; iCell < m_vcStates.size(); ++iCell)
        m_vcStates[iCell] = vcStates.value(iCell) != 0;
    locker.unlock();
    emit SignalDrawRegin({MakeGridShape()});
}

void CMotionAreaHandler::SetAllCells(bool bSet)
{
    std::unique_lock locker(m_mutex);
    m_vcStates.fill(bSet);
    locker.unlock();
    // Clearing sends an empty list, so not even the grid is shown, unlike SetGridStates with
    // nothing but zeros.
    emit SignalDrawRegin(bSet ? Shapes{MakeGridShape()} : Shapes());
}

int CMotionAreaHandler::CellIndexAt(const QPoint& pt) const
{
    for (int iCell = 0; iCell < m_vcCells.size(); ++iCell) {
        if (m_vcCells[iCell].contains(pt))
            return iCell;
    }
    return -1;
}

void CMotionAreaHandler::OnMousePress(const QPoint& pt)
{
    if (CellIndexAt(pt) < 0)
        return;
    const std::lock_guard locker(m_mutex);
    // Both ends start at the same point, so a click without a move changes just the cell under it.
    m_ptDragStart = m_ptDrag = pt;
    m_bDragging = true;
}

void CMotionAreaHandler::OnMouseMove(const QPoint& pt)
{
    // A drag that leaves the grid goes on along its edge instead of ending.
    const QPoint ptInside = ClampInto(pt, m_rcGrid);
    if (!m_bDragging || CellIndexAt(ptInside) < 0)
        return;
    std::unique_lock locker(m_mutex);
    m_ptDrag = ptInside;
    locker.unlock();
    // The states stay as they are until the release; the block is only a green rectangle over the
    // unchanged grid.
    Sharp dragged = MakeShape(Sharp::Rectangle, Sharp::Green, {m_ptDragStart, m_ptDrag});
    dragged.bFilled = true;
    emit SignalDrawRegin({MakeGridShape(), dragged});
}

void CMotionAreaHandler::OnMouseRelease(const QPoint& pt)
{
    if (!m_bDragging)
        return;
    std::unique_lock locker(m_mutex);
    m_bDragging = false;
    ToggleBlock(CellIndexAt(m_ptDragStart), CellIndexAt(ClampInto(pt, m_rcGrid)));
    locker.unlock();
    emit SignalDrawRegin({MakeGridShape()});
}

void CMotionAreaHandler::ToggleBlock(int iFirstCell, int iLastCell)
{
    if (iFirstCell < 0 || iLastCell < 0)
        return;
    // The first cell decides for the whole block, so a block with mixed states becomes uniform.
    const bool bSet = !m_vcStates.at(iFirstCell);
    // Index to column and row: with 10 columns, cells 12 and 34 become (2, 1) and (4, 3), so rows
    // 1 to 3 of columns 2 to 4 change, nine cells in all.
    const QRect rcBlock = RectFromPoints({iFirstCell % m_iColumns, iFirstCell / m_iColumns},
                                         {iLastCell % m_iColumns, iLastCell / m_iColumns});
    for (int iRow = rcBlock.top(); iRow <= rcBlock.bottom(); ++iRow) {
        for (int iColumn = rcBlock.left(); iColumn <= rcBlock.right(); ++iColumn)
            m_vcStates[iRow * m_iColumns + iColumn] = bSet;
    }
}

Sharp CMotionAreaHandler::MakeGridShape() const
{
    Sharp grid = MakeRectShape(m_rcGrid, Sharp::Red);
    grid.iRows = m_iRows;
    grid.iColumns = m_iColumns;
    grid.vcCells.assign(m_vcStates.begin(), m_vcStates.end());
    return grid;
}

void CMotionAreaHandler::Draw(HDC hDC) const
{
    const std::lock_guard locker(m_mutex);
    Gdi::SelectObject(hDC, Gdi::Pen{Sharp::Red, 1});
    for (int iCell = 0; iCell < m_vcStates.size(); ++iCell) {
        if (m_vcStates[iCell])
            DrawOutline(hDC, m_vcCells[iCell]);
    }
    if (m_bDragging) {
        const QRect rcDragged = RectFromPoints(m_ptDragStart, m_ptDrag);
        DrawOutline(hDC, rcDragged);
        FillInside(hDC, rcDragged, Sharp::Green);
    }
}
