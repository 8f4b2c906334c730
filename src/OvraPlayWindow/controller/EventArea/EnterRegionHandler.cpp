/*
 * Turns a region into a marker and a polygon, or has the drawer outline it.
 */
#include "OvraPlayWindow/controller/EventArea/EnterRegionHandler.h"

using namespace OvraPlayWindow;
using Sonavi::Sharp;

Shapes CEnterRegionHandler::MakeShapes(const EnterRegionStruct& region, COLORREF color) const
{
    const QPolygon polygon = m_geometry.ToPolygon(region, region.uPointCount);
    Shapes vcShapes;
    // An empty polygon has no first point to mark; its polygon shape is still added below.
    if (!polygon.isEmpty())
        vcShapes << MakeShape(Sharp::Marker, Sharp::Green, {polygon.first()});
    return vcShapes << MakeShape(Sharp::Polygon, color, {polygon.begin(), polygon.end()});
}

void CEnterRegionHandler::DrawFigure(const CAreaDrawer& drawer,
                                     const EnterRegionStruct& region) const
{
    drawer.DrawRegionOutline(region);
}
