#pragma once

#include <QSize>

#include <array>

// The reference frames of the two video standards.
constexpr QSize PalFrame(352, 288);
constexpr QSize NtscFrame(352, 240);
/// The side of a cell of the motion grid and of the cover area, in their pixels.
constexpr int AreaCellSize = 16;

enum class EventAreaType : int {
    None = 0,
    MotionGrid = 1,
    Cover = 2,
    EnterRegion = 3,
    TraversePlane = 4,
    MotionExpert = 5,
};

/// What the mouse does to enter regions and traverse lines.
enum class AreaEditMode : int {
    /// Nothing, until the owner sets another mode.
    Finished = -1,
    Draw = 0,
    SelectAndMove = 1,
};

/// Which way a line must be crossed: towards its side "B", its side "A", or either.
enum class TraverseDirection : int { BothSides = 0, FirstSide = 1, SecondSide = 2 };

/// Which side of a line is "B": the right-hand one on the way from its start to its end, or the
/// one further right in the picture.
enum class TraverseArrowMode : int { ByDirection = 1, ByPosition = 2 };

/// How many enter regions, and how many traverse lines, the editor holds.
constexpr int MaxAreaFigures = 4;

/// In fractions of the reference frame.
struct AreaPoint
{
    float fX = 0;
    float fY = 0;
};

struct EnterRegionStruct
{
    static constexpr unsigned MaxPoints = 4;

    /// Carried unchanged.
    std::array<int, 3> iOwnerData{};
    unsigned uPointCount = 0;
    std::array<AreaPoint, MaxPoints> points{};
};

struct TraverseLineStruct
{
    bool IsEmpty() const { return start.fX == 0 && start.fY == 0 && end.fX == 0 && end.fY == 0; }
    /// Only such a line becomes a shape and can be selected.
    bool IsComplete() const { return start.fX != 0 && start.fY != 0 && end.fX != 0 && end.fY != 0; }

    AreaPoint start;
    AreaPoint end;
    TraverseDirection enumDirection = TraverseDirection::BothSides;
    /// Carried unchanged.
    int iOwnerData = 0;
};
