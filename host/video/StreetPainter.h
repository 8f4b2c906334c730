#pragma once

#include "Sonavi/Types.h"

#include <QColor>
#include <QRectF>

#include <functional>

class QPainter;

namespace Host {

/// Draws the street of a scene in degrees: to the right of the home position and below the horizon.
class CStreetPainter
{
public:
    /// A thing's colour, and how warm a thermal camera sees it, from 0 to 1.
    struct Material
    {
        QRgb color;
        double dHeat;
    };

    CStreetPainter(QPainter& painter, const QRectF& rcView, unsigned int uSeed, bool bThermal);

    void Draw(Sonavi::Millis time);

private:
    void DrawSky(double dSeconds);
    void DrawHouse(int iHouse, double x);
    void DrawTree(double x);
    void DrawGround();
    void DrawCar(int iCar, double x, double y, bool bToRight);
    void DrawWalker(int iWalker, double x, double y, double dSeconds);

    /// Calls `draw(index, x)` for those in view of `iCount` things that stand evenly round the
    /// circle, the first at `dShift`.
    void Around(int iCount, double dShift, const std::function<void(int, double)>& draw) const;
    /// From 0 to 1; always the same for a thing's `iIndex` and its property `iTrait`.
    double Random(int iIndex, int iTrait) const;
    QColor GetColor(const Material& material) const;
    void Fill(const QRectF& rc, const Material& material);
    void FillBand(double dTop, double dBottom, const Material& material);
    void FillRound(const QRectF& rc, double dRadius, const Material& material);

    QPainter& m_painter;
    const QRectF m_rcView;
    const unsigned int m_uSeed;
    const bool m_bThermal;
};

} // namespace Host
