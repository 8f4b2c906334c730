#pragma once

#include "OvraPlayWindow/controller/EventArea/AreaHandler.h"

/// The motion grid: a drag gives a block of cells the opposite of the state of its first cell.
class CMotionAreaHandler : public CAreaHandler
{
    Q_OBJECT

public:
    using CAreaHandler::CAreaHandler;

    /// Clears every cell. The last row and column take what is left over. The cells are laid out
    /// from (0, 0), wherever `rcGrid` lies.
    void SetGrid(const QRect& rcGrid, int iRows, int iColumns);
    /// Row by row; 1 is set.
    void GetGridStates(QVector<char>& vcStates) const { vcStates = m_vcStates; }
    /// Cells that the list does not reach are cleared.
    void SetGridStates(const QVector<char>& vcStates);
    void SetAllCells(bool bSet);
    /// -1 where there is no cell.
    int CellIndexAt(const QPoint& pt) const;

    void OnMousePress(const QPoint& pt);
    void OnMouseMove(const QPoint& pt);
    void OnMouseRelease(const QPoint& pt);
    void Draw(HDC hDC) const;

private:
    void ToggleBlock(int iFirstCell, int iLastCell);
    Sonavi::Sharp MakeGridShape() const;

    QRect m_rcGrid;
    int m_iRows = 0;
    int m_iColumns = 0;
    QVector<char> m_vcStates;
    QVector<QRect> m_vcCells;

    QPoint m_ptDragStart;
    QPoint m_ptDrag;
    bool m_bDragging = false;
};
