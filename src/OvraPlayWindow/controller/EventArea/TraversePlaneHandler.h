#pragma once

#include "OvraPlayWindow/controller/Draw/Shapes.h"
#include "OvraPlayWindow/controller/EventArea/FigureHandler.h"

/// Shows traverse lines, as shapes and by drawing.
class CTraversePlaneHandler : public CFigureHandler<TraverseLineStruct>
{
public:
    void SetArrowMode(TraverseArrowMode enumMode);
    bool HitLine(const QPoint& pt, const TraverseLineStruct& line) const;
    /// A marker on the start, and the line; nothing for a line that is not complete.
    OvraPlayWindow::Shapes MakeShapes(const TraverseLineStruct& line, COLORREF color) const;

private:
    void DrawFigure(const CAreaDrawer& drawer, const TraverseLineStruct& line) const override;

    TraverseArrowMode m_enumArrowMode = TraverseArrowMode::ByPosition;
};
