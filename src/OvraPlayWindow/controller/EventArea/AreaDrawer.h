#pragma once

#include "Gdi/Gdi.h"
#include "OvraPlayWindow/controller/EventArea/AreaGeometry.h"

#include <QRectF>

/// Draws regions and lines on a video frame, with the pen and the text colour that are selected.
class CAreaDrawer
{
public:
    CAreaDrawer(HDC hDC, const CAreaGeometry& geometry) : m_hDC(hDC), m_geometry(geometry) {}

    void DrawRegionOutline(const EnterRegionStruct& region) const;
    /// With the arrows of its direction, and its sides labelled "A" and "B".
    void DrawTraverseLine(const TraverseLineStruct& line, TraverseArrowMode enumArrowMode) const;
    /// A block arrow.
    void DrawDirectionArrow(const AreaPoint& from, const AreaPoint& to) const;
    /// The boxes are in fractions of the frame.
    static QRectF GetLabelBox(const AreaPoint& point);
    void DrawLabel(const QString& strText, const QRectF& rcBox) const;

private:
    void DrawClosed(const QPolygon& polygon) const;

    HDC const m_hDC;
    const CAreaGeometry m_geometry;
};
