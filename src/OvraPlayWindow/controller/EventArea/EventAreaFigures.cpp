/*
 * Keeps the current index and does the erasing and dragging that regions and lines share. The
 * controller's lists are the ones edited; after a change they are copied to the handler with
 * SetFigures, since Draw reads just that copy.
 */
#include "OvraPlayWindow/controller/EventArea/EventAreaController.h"

// What enter regions and traverse lines have in common.

using OvraPlayWindow::Shapes;
using Sonavi::Sharp;

namespace {

void Erase(EnterRegionStruct& region)
{
    region.uPointCount = 0;
    region.points = {};
}

void Erase(TraverseLineStruct& line)
{
    line.start = line.end = {};
}

/// Answers the shapes of all figures.
template <class Figure, class Handler>
Shapes EraseCurrent(QVector<Figure>& vcFigures, int iCurrent, Handler& handler)
{
    // The index must be valid; ClearCurrentArea makes sure by asking for the current figure first.
    Erase(vcFigures[iCurrent]);
    handler.SetFigures(vcFigures);
    Shapes vcShapes;
    for (int i = 0; i < vcFigures.size(); ++i)
        vcShapes += handler.MakeShapes(vcFigures.at(i), i == iCurrent ? Sharp::Green : Sharp::Blue);
    return vcShapes;
}

template <class Figure>
void EraseAll(QVector<Figure>& vcFigures, CFigureHandler<Figure>& handler)
{
    for (Figure& figure : vcFigures)
        Erase(figure);
    handler.SetFigures(vcFigures);
}

template <class Figure>
Figure* Find(QVector<Figure>& vcFigures, int iIndex)
{
    // QVector shares its data with the handler's copy until the non-const operator[] detaches it.
    // Fetch the pointer anew after each SetFigures, or a write through it would reach the data
    // that Draw reads.
    return iIndex >= 0 && iIndex < vcFigures.size() ? &vcFigures[iIndex] : nullptr;
}

} // namespace

EnterRegionStruct* CEventAreaController::GetCurrentRegion()
{
    return Find(m_vcRegions, m_iCurrentIndex);
}

TraverseLineStruct* CEventAreaController::GetCurrentLine()
{
    return Find(m_vcLines, m_iCurrentIndex);
}

void CEventAreaController::SetCurrentArea(int iIndex)
{
    // At -1 the controller has no current figure, while the handler ignores the value and keeps
    // its former index.
    m_iCurrentIndex = iIndex;
    if (m_enumType == EventAreaType::EnterRegion)
        m_regionHandler.SetCurrentIndex(iIndex);
    else if (m_enumType == EventAreaType::TraversePlane)
        m_lineHandler.SetCurrentIndex(iIndex);
}

void CEventAreaController::ClearCurrentArea()
{
    if (m_enumType == EventAreaType::EnterRegion && GetCurrentRegion())
        emit SignalDrawRegin(EraseCurrent(m_vcRegions, m_iCurrentIndex, m_regionHandler));
    else if (m_enumType == EventAreaType::TraversePlane && GetCurrentLine())
        emit SignalDrawRegin(EraseCurrent(m_vcLines, m_iCurrentIndex, m_lineHandler));
}

void CEventAreaController::ClearAllAreas()
{
    if (m_enumType == EventAreaType::EnterRegion)
        EraseAll(m_vcRegions, m_regionHandler);
    else if (m_enumType == EventAreaType::TraversePlane)
        EraseAll(m_vcLines, m_lineHandler);
    else
        return;
    emit SignalDrawRegin({});
}

void CEventAreaController::DragPoints(const std::vector<AreaPoint*>& vcPoints, const QPoint& pt)
{
    const AreaPoint to = m_geometry.Normalise(pt);
    // The start moves on even if the step is refused, so a refused step is not made up for later.
    const AreaPoint from = std::exchange(m_pressPoint, to);
    const auto moved = [&](const AreaPoint& point) {
        return AreaPoint{point.fX + (to.fX - from.fX), point.fY + (to.fY - from.fY)};
    };
    // Every point is checked before one is written, which keeps the figure's form. On a step of
    // 0.10 a point at 0.95 would land at 1.05, so none moves.
    for (const AreaPoint* pPoint : vcPoints) {
        if (!CAreaGeometry::IsPointInFrame(moved(*pPoint)))
            return;
    }
    for (AreaPoint* pPoint : vcPoints)
        *pPoint = moved(*pPoint);
}
