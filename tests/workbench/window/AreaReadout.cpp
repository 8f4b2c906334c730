/*
 * Turns what the getters of an event-area controller answer into plain text for one area type.
 * DescribeAreas picks the helper by type; helpers that can find several areas return a list with
 * one string per line, and it joins them with line breaks, so an empty list ends up as an empty
 * string. Rectangles are printed with whole numbers, points with two decimals.
 */
#include "workbench/window/AreaReadout.h"

#include "OvraPlayWindow/controller/EventArea/EventAreaController.h"

namespace Workbench {

namespace {

// The states come as one flat run of cells; this width alone decides where DescribeGrid breaks it
// into rows.
constexpr int GridColumns = 22;

QString Describe(const QRect& rc)
{
    // QRect counts its right and bottom edges as inside: 10 by 10 at the origin reads (0, 0) to
    // (9, 9).
    return QString("(%1, %2) to (%3, %4)")
        .arg(rc.left())
        .arg(rc.top())
        .arg(rc.right())
        .arg(rc.bottom());
}

QString Describe(const AreaPoint& point)
{
    return QString("(%1, %2)").arg(point.fX, 0, 'f', 2).arg(point.fY, 0, 'f', 2);
}

QStringList DescribeGrid(const CEventAreaController& areas)
{
    QVector<char> vcStates;
    areas.GetMotionGrid(vcStates);
    QStringList listRows;
    // Without a set cell there are no rows at all, instead of rows of dots. An empty vector ends
    // here too.
    if (!vcStates.contains(1))
        return listRows;
    for (int i = 0; i < vcStates.size(); ++i) {
        // A row starts at cells 0, 22, 44 and so on. As cell 0 is one of them, last() below has a
        // row to append to.
        if (i % GridColumns == 0)
            listRows << QString();
        listRows.last() += vcStates[i] ? '#' : '.';
    }
    return listRows;
}

QStringList DescribeRegions(CEventAreaController& areas)
{
    QVector<EnterRegionStruct> vcRegions;
    areas.GetEnterRegions(vcRegions);
    QStringList listRegions;
    for (int i = 0; i < vcRegions.size(); ++i) {
        QStringList listPoints;
        for (unsigned uPoint = 0; uPoint < vcRegions[i].uPointCount; ++uPoint)
            listPoints << Describe(vcRegions[i].points[uPoint]);
        // The number is the region's index, not its place in the text: if only regions 0 and 2
        // have points, the lines begin with "0:" and "2:".
        if (!listPoints.isEmpty())
            listRegions << QString("%1: %2").arg(i).arg(listPoints.join(' '));
    }
    return listRegions;
}

QStringList DescribeLines(const CEventAreaController& areas)
{
    QVector<TraverseLineStruct> vcLines;
    areas.GetTraverseLines(vcLines);
    QStringList listLines;
    for (int i = 0; i < vcLines.size(); ++i) {
        const TraverseLineStruct& line = vcLines[i];
        if (!line.IsEmpty()) {
            listLines << QString("%1: %2 to %3, direction %4")
                             .arg(i)
                             .arg(Describe(line.start), Describe(line.end))
                             .arg(static_cast<int>(line.enumDirection));
        }
    }
    return listLines;
}

QStringList DescribeExpertAreas(const CMotionAreaExpertHandler& handler)
{
    QStringList listAreas;
    for (int i = 0; i < CMotionAreaExpertHandler::SlotCount; ++i) {
        if (handler.IsAreaValid(i))
            listAreas << QString("%1: %2").arg(i).arg(Describe(handler.GetArea(i)));
    }
    return listAreas;
}

} // namespace

QString DescribeAreas(CEventAreaController& areas, EventAreaType enumType)
{
    switch (enumType) {
    case EventAreaType::None:
        break;
    case EventAreaType::MotionGrid:
        return DescribeGrid(areas).join('\n');
    case EventAreaType::Cover:
        return areas.GetCoverArea().isEmpty() ? QString() : Describe(areas.GetCoverArea());
    case EventAreaType::EnterRegion:
        return DescribeRegions(areas).join('\n');
    case EventAreaType::TraversePlane:
        return DescribeLines(areas).join('\n');
    case EventAreaType::MotionExpert:
        return DescribeExpertAreas(*areas.GetMotionExpertHandler()).join('\n');
    }
    // Reached for None. The switch has no default label, so that a compiler can warn when a new
    // type is not handled.
    return {};
}

} // namespace Workbench
