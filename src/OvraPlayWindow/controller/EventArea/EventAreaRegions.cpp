/*
 * Edits enter regions. In Draw mode each release adds a point, until a release on a full region
 * switches to Finished; in SelectAndMove a press picks a region and moves drag it. Points are
 * stored normalised, and ShowCurrentRegion passes the result to the handler and to the signal.
 */
#include "OvraPlayWindow/controller/EventArea/EventAreaController.h"

#include <algorithm>

void CEventAreaController::SetEnterRegions(const QVector<EnterRegionStruct>& vcRegions)
{
    if (m_enumType != EventAreaType::EnterRegion)
        return;
    m_vcRegions = vcRegions.mid(0, MaxAreaFigures);
    // uPointCount serves as an index into points, so a larger count must not get in.
    for (EnterRegionStruct& region : m_vcRegions)
        region.uPointCount = std::min(region.uPointCount, EnterRegionStruct::MaxPoints);
    ShowCurrentRegion();
}

void CEventAreaController::GetEnterRegions(QVector<EnterRegionStruct>& vcRegions)
{
    if (m_enumType != EventAreaType::EnterRegion)
        return;
    for (EnterRegionStruct& region : m_vcRegions) {
        // MoveRegion may have left a point here that was never counted.
        if (region.uPointCount == 0)
            region.points = {};
        for (AreaPoint& point : region.points)
            point = {std::clamp(point.fX, 0.0f, 1.0f), std::clamp(point.fY, 0.0f, 1.0f)};
    }
    vcRegions += m_vcRegions;
}

void CEventAreaController::PressRegion(const QPoint& pt)
{
    if (!m_rcFrame.contains(pt) || m_enumEditMode == AreaEditMode::Finished)
        return;
    // In Draw mode a press merely tells the handler which region to draw; the point is added by
    // the release.
    m_regionHandler.SetCurrentIndex(m_iCurrentIndex);
    if (m_enumEditMode != AreaEditMode::SelectAndMove)
        return;

    m_pressPoint = m_geometry.Normalise(pt);
    // Where regions overlap, each hit is signalled in turn and the last one stays current.
    for (int i = 0; i < m_vcRegions.size(); ++i) {
        if (m_geometry.IsPointInRegion(pt, m_vcRegions.at(i))) {
            SetCurrentArea(i);
            emit SignalSelectAreaID(i);
        }
    }
    if (GetCurrentRegion())
        ShowCurrentRegion();
}

void CEventAreaController::MoveRegion(const QPoint& pt)
{
    EnterRegionStruct* pRegion = GetCurrentRegion();
    if (!pRegion || !m_rcFrame.contains(pt))
        return;
    if (m_enumEditMode == AreaEditMode::Draw) {
        // A full region has no element left for the point that follows the pointer.
        if (pRegion->uPointCount == EnterRegionStruct::MaxPoints)
            return;
        // The next point follows the pointer; it counts from the release on.
        pRegion->points[pRegion->uPointCount] = m_geometry.Normalise(pt);
        if (!m_bButtonDown)
            return;
    } else if (m_enumEditMode == AreaEditMode::SelectAndMove && m_bMousePressed) {
        if (!m_geometry.IsPointInRegion(pt, *pRegion))
            return;
        std::vector<AreaPoint*> vcPoints;
        for (AreaPoint& point : pRegion->points)
            vcPoints.push_back(&point);
        DragPoints(vcPoints, pt);
    }
    ShowCurrentRegion();
}

void CEventAreaController::ReleaseRegion(const QPoint& pt)
{
    EnterRegionStruct* pRegion = GetCurrentRegion();
    if (!pRegion || !m_rcFrame.contains(pt) || m_enumEditMode != AreaEditMode::Draw)
        return;
    // The release that stores the last point leaves the mode at Draw; it is the one after it that
    // finishes.
    if (pRegion->uPointCount == EnterRegionStruct::MaxPoints) {
        m_enumEditMode = AreaEditMode::Finished;
        return;
    }
    // With two points counted, the new one goes to index 2 and the count becomes 3.
    pRegion->points[pRegion->uPointCount++] = m_geometry.Normalise(pt);
    ShowCurrentRegion();
}

void CEventAreaController::ShowCurrentRegion()
{
    // Without a current region an empty list is emitted.
    const EnterRegionStruct* pRegion = GetCurrentRegion();
    const auto vcShapes = pRegion ? m_regionHandler.MakeShapes(*pRegion, Sonavi::Sharp::Green)
                                  : OvraPlayWindow::Shapes();
    m_regionHandler.SetFigures(m_vcRegions);
    emit SignalDrawRegin(vcShapes);
}
