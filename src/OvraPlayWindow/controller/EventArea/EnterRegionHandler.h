#pragma once

#include "OvraPlayWindow/controller/Draw/Shapes.h"
#include "OvraPlayWindow/controller/EventArea/FigureHandler.h"

/// Shows enter regions, as shapes and by drawing.
class CEnterRegionHandler : public CFigureHandler<EnterRegionStruct>
{
public:
    /// A marker on the first point, and the polygon.
    OvraPlayWindow::Shapes MakeShapes(const EnterRegionStruct& region, COLORREF color) const;

private:
    void DrawFigure(const CAreaDrawer& drawer, const EnterRegionStruct& region) const override;
};
