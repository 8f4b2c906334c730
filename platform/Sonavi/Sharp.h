#pragma once

#include "Gdi/Gdi.h"

#include <QMetaType>
#include <QPoint>
#include <QString>

#include <vector>

namespace Sonavi {

/// A shape that an engine draws over its picture, in the pixels of the widget that shows it.
struct Sharp
{
    enum Type : int {
        None = 0,
        /// Two corners. With rows and columns a grid: its set cells, or all if it names none.
        Rectangle = 1,
        Polygon = 2,
        /// The ellipse in the box of two corners.
        Dot = 3,
        /// Two ends, with the sides "A" and "B" and an arrow to one side or to both.
        LineToFirstSide = 4,
        LineToSecondSide = 5,
        LineToBothSides = 6,
        /// One point; with `bText` a label in the box of two corners.
        Marker = 7,
        /// One point.
        Cross = 9,
    };

    enum ArrowMode : int {
        /// The sides of a line follow its direction from start to end.
        SidesByDirection = 1,
        /// Side "B" is the one further right.
        SidesByPosition = 2,
    };

    static constexpr COLORREF Red = 0x0000FF;
    static constexpr COLORREF Green = 0x00FF00;
    static constexpr COLORREF Blue = 0xFF0000;

    Type enumType = None;
    bool bFilled = false;
    COLORREF color = Green;
    std::vector<QPoint> vcPoints;
    /// Of a grid; a line holds the height and the width of its reference frame here.
    int iRows = 0;
    int iColumns = 0;
    /// Row by row; 1 is set.
    std::vector<int> vcCells;
    QString strText;
    bool bText = false;
    int iArrowMode = SidesByPosition;
};

inline Sharp MakeShape(Sharp::Type enumType, COLORREF color, std::vector<QPoint> vcPoints)
{
    Sharp shape;
    shape.enumType = enumType;
    shape.color = color;
    shape.vcPoints = std::move(vcPoints);
    return shape;
}

} // namespace Sonavi

Q_DECLARE_METATYPE(Sonavi::Sharp)
