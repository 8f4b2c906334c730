/*
 * Turns a traverse line into shapes for the player or draws it through a CAreaDrawer. Both ways
 * use the same arrow mode, and the geometry of the base class converts the line's points to pixels
 * for the shapes and answers hit tests.
 */
#include "OvraPlayWindow/controller/EventArea/TraversePlaneHandler.h"

using namespace OvraPlayWindow;
using Sonavi::Sharp;

namespace {

Sharp::Type GetShapeType(TraverseDirection enumDirection)
{
    switch (enumDirection) {
    case TraverseDirection::FirstSide:
        return Sharp::LineToFirstSide;
    case TraverseDirection::SecondSide:
        return Sharp::LineToSecondSide;
    // Any direction other than the two single sides is shown as crossing both ways.
    default:
        return Sharp::LineToBothSides;
    }
}

} // namespace

void CTraversePlaneHandler::SetArrowMode(TraverseArrowMode enumMode)
{
    // Nothing is emitted here; the new mode shows the next time shapes are made or the figure is
    // drawn.
    const std::lock_guard locker(m_mutex);
    m_enumArrowMode = enumMode;
}

bool CTraversePlaneHandler::HitLine(const QPoint& pt, const TraverseLineStruct& line) const
{
    return m_geometry.IsPointOnSegment(pt, line);
}

Shapes CTraversePlaneHandler::MakeShapes(const TraverseLineStruct& line, COLORREF color) const
{
    if (!line.IsComplete())
        return {};
    const QPoint ptStart = m_geometry.ToPixel(line.start);
    Sharp shape =
        MakeShape(GetShapeType(line.enumDirection), color, {ptStart, m_geometry.ToPixel(line.end)});
    // For a line these two fields carry the frame's height and width in pixels, not a count of
    // grid cells.
    shape.iRows = m_geometry.GetFrameSize().height();
    shape.iColumns = m_geometry.GetFrameSize().width();
    shape.iArrowMode = static_cast<int>(m_enumArrowMode);
    return {MakeShape(Sharp::Marker, Sharp::Green, {ptStart}), shape};
}

void CTraversePlaneHandler::DrawFigure(const CAreaDrawer& drawer,
                                       const TraverseLineStruct& line) const
{
    // Less strict than MakeShapes: a line that is begun but not complete is still handed to the
    // drawer.
    if (!line.IsEmpty())
        drawer.DrawTraverseLine(line, m_enumArrowMode);
}
