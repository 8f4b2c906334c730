#pragma once

#include "OvraPlayWindow/controller/EventArea/AreaRecords.h"

#include <QPolygon>
#include <QSize>

/// Goes between the fractions in which regions and lines are held and the pixels of a frame.
class CAreaGeometry
{
public:
    /// A line is kept from lying flatter than this, as a fraction of the frame's height.
    static constexpr float SmallestRise = 0.007f;

    explicit CAreaGeometry(const QSize& sizeFrame = {}) : m_sizeFrame(sizeFrame) {}

    QSize GetFrameSize() const { return m_sizeFrame; }
    QPoint ToPixel(const AreaPoint& point) const;
    AreaPoint Normalise(const QPoint& pt) const;
    /// The first `uCount` points.
    QPolygon ToPolygon(const EnterRegionStruct& region, unsigned uCount) const;

    /// The right and the bottom edge are included.
    static bool IsPointInFrame(const AreaPoint& point);
    /// Within a few pixels.
    bool IsPointOnSegment(const QPoint& pt, const TraverseLineStruct& line) const;
    /// Looks at all four points, whatever the count.
    bool IsPointInRegion(const QPoint& pt, const EnterRegionStruct& region) const;

private:
    QSize m_sizeFrame;
};
