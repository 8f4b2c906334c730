/*
 * Edits traverse lines. In Draw mode a press sets both ends, moves carry the second end along, and
 * the release fixes it and switches to Finished. In SelectAndMove a press picks the line under the
 * pointer and moves drag it whole. Each change ends in ShowCurrentLine, which updates the
 * handler's copy and emits the current line.
 */
#include "OvraPlayWindow/controller/EventArea/EventAreaController.h"

#include <cmath>

namespace {

/// Lifts or lowers the end of a line that is too flat to have two sides, within the frame.
void Tilt(TraverseLineStruct& line)
{
    const float fDrop = line.end.fY - line.start.fY;
    if (std::abs(fDrop) >= CAreaGeometry::SmallestRise)
        return;
    // Were SmallestRise 0.01, a line from 0.500 to 0.503 would end at 0.510, and a level one at
    // 0.490. A level line at 0.005 would end at -0.005, outside the frame, so it ends at 0.015
    // instead.
    const float fNudge = fDrop > 0 ? CAreaGeometry::SmallestRise : -CAreaGeometry::SmallestRise;
    line.end.fY = line.start.fY + fNudge;
    if (!CAreaGeometry::IsPointInFrame(line.end))
        line.end.fY = line.start.fY - fNudge;
}

} // namespace

void CEventAreaController::SetTraverseLines(const QVector<TraverseLineStruct>& vcLines)
{
    if (m_enumType != EventAreaType::TraversePlane)
        return;
    m_vcLines = vcLines.mid(0, MaxAreaFigures);
    ShowCurrentLine();
}

void CEventAreaController::GetTraverseLines(QVector<TraverseLineStruct>& vcLines) const
{
    if (m_enumType == EventAreaType::TraversePlane)
        vcLines += m_vcLines;
}

void CEventAreaController::SetTraverseDirection(TraverseDirection enumDirection)
{
    if (TraverseLineStruct* pLine = GetCurrentLine()) {
        pLine->enumDirection = enumDirection;
        ShowCurrentLine();
    }
}

void CEventAreaController::PressLine(const QPoint& pt)
{
    if (!m_rcFrame.contains(pt) || m_enumEditMode == AreaEditMode::Finished)
        return;
    const bool bSelects = m_enumEditMode == AreaEditMode::SelectAndMove;
    // The loop does not stop at a hit, so where lines cross the last one in the list wins.
    for (int i = 0; bSelects && i < m_vcLines.size(); ++i) {
        if (m_vcLines.at(i).IsComplete() && m_lineHandler.HitLine(pt, m_vcLines.at(i)))
            m_iCurrentIndex = i;
    }
    TraverseLineStruct* pLine = GetCurrentLine();
    if (!pLine)
        return;
    m_lineHandler.SetCurrentIndex(m_iCurrentIndex);
    // In SelectAndMove this is where DragPoints measures the first step from.
    m_pressPoint = m_geometry.Normalise(pt);
    if (bSelects)
        emit SignalSelectAreaID(m_iCurrentIndex);
    else
        pLine->start = pLine->end = m_pressPoint;
    ShowCurrentLine();
}

void CEventAreaController::MoveLine(const QPoint& pt)
{
    TraverseLineStruct* pLine = GetCurrentLine();
    if (!pLine || !m_bButtonDown || !m_rcFrame.contains(pt))
        return;
    if (m_enumEditMode == AreaEditMode::Draw) {
        pLine->end = m_geometry.Normalise(pt);
    } else if (m_enumEditMode == AreaEditMode::SelectAndMove && m_bMousePressed) {
        // A move that finds the pointer off the line leaves m_pressPoint alone, so the next one on
        // the line covers the whole distance.
        if (!m_lineHandler.HitLine(pt, *pLine))
            return;
        DragPoints({&pLine->start, &pLine->end}, pt);
    }
    ShowCurrentLine();
}

void CEventAreaController::ReleaseLine(const QPoint& pt)
{
    TraverseLineStruct* pLine = GetCurrentLine();
    if (!pLine || !m_rcFrame.contains(pt) || m_enumEditMode != AreaEditMode::Draw)
        return;
    pLine->end = m_geometry.Normalise(pt);
    // A click without a drag gives equal ends. The line is erased and the mode stays Draw, so the
    // next press can start again.
    if (pLine->end.fX == pLine->start.fX && pLine->end.fY == pLine->start.fY) {
        pLine->start = pLine->end = {};
        m_lineHandler.SetFigures(m_vcLines);
        return;
    }
    Tilt(*pLine);
    m_enumEditMode = AreaEditMode::Finished;
    ShowCurrentLine();
}

void CEventAreaController::ShowCurrentLine()
{
    m_lineHandler.SetFigures(m_vcLines);
    // Unlike at(), value() accepts an index outside the list and answers an empty line.
    emit SignalDrawRegin(
        m_lineHandler.MakeShapes(m_vcLines.value(m_iCurrentIndex), Sonavi::Sharp::Green));
}
