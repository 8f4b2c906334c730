/*
 * Plays mouse paths on an event window and checks the areas that result, on a frame of 352 by 288
 * pixels. A path goes through the rig to the window, whose current area type decides which handler
 * acts. The outcome is read back as text from rig.Shapes(), where a shape is a number and its
 * points, through getters, or as pixels counted in a drawn image. Areas are drawn by two roads,
 * the engine's shape list and the handlers' own code, and some tests demand that both agree. A few
 * also run a live preview.
 */
#include "EventWindowRig.h"
#include "OvraPlayWindow/controller/EventArea/AreaDrawer.h"
#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "Sonavi/Overlay.h"
#include "ovraclient/OperationLog.h"

#include <QtTest>

using Rig = Test::EventWindowRig;
using Path = Rig::Path;
using ovraclient::LogType;
using Sonavi::Sharp;

// addColumn and QFETCH need the type known to QMetaType, and the macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(TraverseLineStruct)

namespace {

QString Describe(const QRect& rc)
{
    return QString("%1,%2 %3,%4").arg(rc.left()).arg(rc.top()).arg(rc.right()).arg(rc.bottom());
}

// Both corners belong to the rectangle, unlike the width and height form of QRect: 100,100 to
// 200,160 is 101 by 61 pixels.
QRect Corners(int iLeft, int iTop, int iRight, int iBottom)
{
    return {QPoint(iLeft, iTop), QPoint(iRight, iBottom)};
}

// value(0) gives a default line when the list is empty, so callers may use the result without a
// check.
TraverseLineStruct FirstLine(const Rig& rig)
{
    QVector<TraverseLineStruct> vcLines;
    rig.window.GetTraverseLines(vcLines);
    return vcLines.value(0);
}

/// One thing that an operator or the window's owner might do, sensible or not.
void ActAtRandom(Rig& rig, QRandomGenerator& random)
{
    CEventPlayWindow& window = rig.window;
    // From few values, so that presses meet edges and handles, and drags are often flat.
    const auto point = [&] {
        static constexpr int Places[] = {-900, -1, 0, 1, 98, 100, 200, 202, 287, 288, 351, 900};
        const auto place = [&] { return Places[random.bounded(int(std::size(Places)))]; };
        return QPoint{place(), place()};
    };
    // The upper bound is exclusive, so this is -2 to 5. Times 6 it becomes slot numbers from -12
    // to 30, on both sides of the valid 0 to 23, and plus 2 a list length from 0 to 7.
    const int iIndex = random.bounded(-2, 6);
    // A negative index turns into a huge point count here, with 32 bits -2 into 4294967294, and
    // the window has to cope with it.
    const EnterRegionStruct region{{}, unsigned(iIndex), {}};
    const std::function<void()> actions[] = {
        [&] { window.SetAreaType(EventAreaType(iIndex)); },
        [&] { window.SetEditMode(AreaEditMode(random.bounded(-1, 2))); },
        [&] { window.SetCurrentArea(iIndex); },
        [&] { window.GetAreaController()->GetMotionExpertHandler()->SelectSlot(iIndex * 6); },
        [&] { window.DeleteMotionExpertArea(iIndex * 6); },
        [&] { window.RefreshMotionExpertAreas(); },
        [&] { window.SetTraverseDirection(TraverseDirection(iIndex)); },
        [&] { window.SetTraverseLines(QVector<TraverseLineStruct>(iIndex + 2)); },
        [&] { window.SetEnterRegions(QVector(iIndex + 2, region)); },
        [&] { window.SelectAllArea(iIndex > 2); },
        [&] { window.ClearCurrentArea(); },
        [&] {
            // Leaves the button down, so later actions may hit the window in the middle of a drag.
            // The release is an action of its own.
            rig.Hold({point(), point()});
        },
        [&] { rig.Send(QEvent::MouseButtonRelease, point()); },
    };
    if (random.bounded(2))
        actions[random.bounded(int(std::size(actions)))]();
    else
        rig.Drag({point(), point()});
}

/// The two roads by which areas reach the video, on one black canvas that reaches `iMargin`
/// beyond the frame on every side: the shape list as the engine draws it, and the handlers' own.
struct BothRoads
{
    BothRoads(const Rig& rig, int iMargin = 0)
        : rcFrame(QPoint(iMargin, iMargin), rig.window.size())
    {
        // The canvas is the frame plus the margin on each side, and the painter is moved by that
        // margin. With 60, a window of 352 by 288 gets a canvas of 472 by 408 and its point 0,0
        // lands on 60,60, so ink outside the frame is kept instead of cut off.
        const auto draw = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(rcFrame.size() + 2 * QSize(iMargin, iMargin), QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.translate(rcFrame.topLeft());
            draw(painter);
            return image;
        };
        engine = draw([&](QPainter& painter) {
            Sonavi::DrawShapes(painter, {rig.vcShapes.begin(), rig.vcShapes.end()});
        });
        own = draw([&](QPainter& painter) {
            Gdi::DeviceContext context(painter);
            rig.window.GetAreaController()->Draw(&context);
        });
    }

    /// The box around all that was drawn.
    static QRect GetInk(const QImage& image)
    {
        // Uniting with a null rectangle gives the other one, so black pixels add nothing and an
        // untouched image yields a null result.
        QRect rc;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                rc |= image.pixel(x, y) == qRgb(0, 0, 0) ? QRect() : QRect(x, y, 1, 1);
        }
        return rc;
    }

    QRect rcFrame;
    QImage engine;
    QImage own;
};

} // namespace

class EventAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void TypeDecidesWhatActs()
    {
        Rig rig;
        rig.Drag({{10, 10}, {90, 90}});
        rig.window.SetCoverArea({1, 1, 50, 50});
        rig.window.SelectAllArea(true);
        QCOMPARE(rig.Shapes(), "");

        rig.window.SetAreaType(EventAreaType::Cover);
        rig.window.SelectAllArea(true);
        // Cover calls work only under the Cover type. Under MotionGrid the clear is ignored and
        // the getter answers with a null rectangle, while the stored area survives until the type
        // is switched back.
        rig.window.SetAreaType(EventAreaType::MotionGrid);
        rig.window.ClearCoverArea();
        QVERIFY(rig.window.GetCoverArea().isNull());
        rig.window.SetAreaType(EventAreaType::Cover);
        QCOMPARE(rig.window.GetCoverArea(), QRect(0, 0, 352, 288));
    }

    void GridTogglesBlocks()
    {
        Rig rig(EventAreaType::MotionGrid);
        QVector<char> vcStates;
        const auto countSet = [&] {
            rig.window.GetMotionGrid(vcStates);
            return vcStates.count(1);
        };
        // The button stays down, so the list shows the grid and the pending rectangle, cut to
        // 351,287. Blocks are 16 by 16 pixels in 22 columns: 330,250 lies in column 20, row 15,
        // and the drag takes columns 20 and 21 of rows 15 to 17.
        rig.Hold({{330, 250}, {900, 900}});
        QCOMPARE(rig.Shapes(), "1 0,0 351,287; 1 330,250 351,287");
        rig.Send(QEvent::MouseButtonRelease, {900, 900});
        QCOMPARE(countSet(), 2 * 3);
        // Runs up column 21 and clears its three set blocks without setting those above. Column 20
        // keeps its three, and the outline of one block has 4 * 16 - 4 = 60 pixels.
        rig.Drag({{351, 287}, {340, 0}});
        QCOMPARE(countSet(), 3);
        QVERIFY(vcStates[15 * 22 + 20]);
        QCOMPARE(rig.CountDrawn(Sharp::Red, rig.window.rect()), 3 * 60);
        rig.Drag({{400, 10}, {10, 10}});
        QCOMPARE(countSet(), 3);

        // The other standard has 15 rows, so 330 states. The short list is filled up to that size,
        // and the 7 is read back as 1.
        rig.window.SetVideoStandard(false);
        rig.window.SetMotionGrid({1, 0, 7});
        QCOMPARE(countSet(), 2);
        QCOMPARE(vcStates.size(), 15 * 22);

        rig.window.GetAreaController()->SetAreaRect({}, 0, 0);
        rig.Drag({{0, 0}, {5, 5}});
        QCOMPARE(countSet(), 0);
    }

    void RectanglesAreEdited_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<QRect>("rcCover");
        QTest::addColumn<QRect>("rcExpert");
        const auto row = [](const char* pName, Path path, QRect rcCover, QRect rcExpert = {}) {
            QTest::newRow(pName) << path << rcCover << (rcExpert.isNull() ? rcCover : rcExpert);
        };
        row("beside", {{10, 10}, {50, 50}}, Corners(100, 100, 200, 160));
        row("moved", {{150, 130}, {160, 110}}, Corners(110, 80, 210, 140));
        // The two types stop at different limits: a cover at the last pixel 351,287, an expert
        // rectangle one further at 352,288. The size is kept.
        row("moved to the corner", {{150, 130}, {999, 999}}, Corners(251, 227, 351, 287),
            Corners(252, 228, 352, 288));
        // A handle is caught 2 pixels off its corner, and the offset is kept: 98 to 88 takes the
        // left edge from 100 to 90, not to 88.
        row("top left", {{98, 98}, {88, 78}}, Corners(90, 80, 200, 160));
        row("top right", {{202, 98}, {212, 78}}, Corners(100, 80, 210, 160));
        row("bottom", {{150, 162}, {170, 182}}, Corners(100, 100, 200, 180));
        // The left edge goes from 100 to 250, past the right one at 200, and the two change
        // places. A side handle ignores the vertical part of the drag.
        row("left, flipped", {{98, 130}, {248, 10}}, Corners(200, 100, 250, 160));
    }

    void RectanglesAreEdited()
    {
        QFETCH(Path, path);
        Rig rig;
        // Cover comes last because GetCoverArea() answers only under the Cover type, whereas the
        // expert handler can be asked under another type.
        for (const auto enumType : {EventAreaType::MotionExpert, EventAreaType::Cover}) {
            rig.window.SetAreaType(enumType);
            rig.Drag({{200, 100}, {100, 160}});
            QCOMPARE(rig.Shapes(), "1 100,100 200,160");
            rig.Drag(path);
        }
        QTEST(rig.window.GetCoverArea(), "rcCover");
        QTEST(rig.window.GetAreaController()->GetMotionExpertHandler()->GetArea(0), "rcExpert");
    }

    void CoverShowsWhatADragWouldDo()
    {
        Rig rig(EventAreaType::Cover);
        rig.window.SetCoverArea(Corners(0, 100, 99, 138));
        const QList<QPair<QPoint, Qt::CursorShape>> cases{
            {{2, 98}, Qt::SizeFDiagCursor},  {{2, 119}, Qt::SizeHorCursor},
            {{50, 140}, Qt::SizeVerCursor},  {{101, 98}, Qt::SizeBDiagCursor},
            {{50, 120}, Qt::OpenHandCursor}, {{200, 120}, Qt::ArrowCursor}};
        for (const auto& [pt, enumShape] : cases) {
            rig.Send(QEvent::MouseMove, pt);
            QCOMPARE(rig.window.cursor().shape(), enumShape);
        }
        // A column one pixel wide, strictly inside the cover's edges, so the red it finds belongs
        // to the inside. Growing the height from 39 to 40 pixels raises the count from 2 to 4.
        const QRect rcColumn(24, 104, 1, 31);
        QCOMPARE(rig.CountDrawn(Sharp::Red, rcColumn), 2);
        rig.window.SetCoverArea(Corners(0, 100, 99, 139));
        QCOMPARE(rig.CountDrawn(Sharp::Red, rcColumn), 4);
    }

    void ExpertSlotsAreBounded()
    {
        Rig rig(EventAreaType::MotionExpert);
        CMotionAreaExpertHandler& expert =
            *rig.window.GetAreaController()->GetMotionExpertHandler();
        // Nine separate slots are drawn but only 8 areas are kept. Slot 8 stays selected, so the
        // next drag, which starts inside slot 0's rectangle, leaves that one alone.
        for (int i = 0; i < 9; ++i) {
            expert.SelectSlot(i);
            rig.Drag({{30 * i + 10, 10}, {30 * i + 25, 40}});
        }
        QCOMPARE(expert.CountAreas(), 8);
        rig.Drag({{15, 20}, {15, 90}});
        QCOMPARE(expert.GetArea(0), Corners(10, 10, 25, 40));

        rig.window.ClearMotionExpertAreas();
        // A flat drag is kept as drawn, right end first. The second drag starts on that line and
        // must not stretch or move it.
        rig.Drag({{200, 50}, {100, 50}});
        rig.Drag({{150, 50}, {900, 50}});
        QCOMPARE(rig.Shapes(), "1 200,50 100,50");

        rig.window.ClearMotionExpertAreas();
        // Slots run from 0 to 23. With one outside that range selected, the later drag draws
        // nothing.
        for (const int iSlot : {24, -2}) {
            expert.SelectSlot(iSlot);
            rig.window.DeleteMotionExpertArea(iSlot);
            QVERIFY(!expert.IsAreaValid(iSlot));
        }
        rig.Drag({{10, 10}, {50, 50}});
        QCOMPARE(rig.Shapes(), "");

        expert.SelectSlot(23);
        // The press at x 500 is pulled to 352. Refreshing shows the unfinished rectangle with its
        // corners still in drag order, and the release after the delete must not bring it back.
        rig.Hold({{500, 10}, {50, 50}});
        rig.window.RefreshMotionExpertAreas();
        QCOMPARE(rig.Shapes(), "1 352,10 50,50");
        rig.window.DeleteMotionExpertArea(23);
        rig.Send(QEvent::MouseButtonRelease, {60, 60});
        QCOMPARE(rig.Shapes(), "");
    }

    void RegionIsClickedSelectedAndMoved()
    {
        Rig rig(EventAreaType::EnterRegion);
        QSignalSpy spy(&rig.window, &CEventPlayWindow::SignalSelectID);
        rig.window.SetCurrentArea(2);
        // The region is full after four points, so the last two clicks add none. 44/352 and 36/288
        // are both 1/8, which a float holds exactly, so the pixels come back unchanged.
        for (const QPoint& pt : Path{{44, 36}, {132, 36}, {132, 108}, {44, 108}, {9, 9}, {8, 8}})
            rig.Drag({pt});
        QCOMPARE(rig.Shapes(), "7 44,36; 2 44,36 132,36 132,108 44,108");

        rig.window.SetCurrentArea(0);
        rig.window.SetEditMode(AreaEditMode::SelectAndMove);
        rig.Drag({{88, 72}});
        QCOMPARE(spy, QList<QVariantList>{{2}});
        // Would lift the region by 45 pixels, from top 36 to -9, so the whole move is refused. The
        // next one, by 22,36, fits.
        rig.Drag({{66, 99}, {66, 54}});
        QCOMPARE(rig.Shapes(), "7 44,36; 2 44,36 132,36 132,108 44,108");
        rig.Drag({{66, 54}, {88, 90}});
        QVector<EnterRegionStruct> vcRegions;
        rig.window.GetEnterRegions(vcRegions);
        QCOMPARE(vcRegions.value(2).points[0].fX, 66 / 352.f);
        QCOMPARE(vcRegions.value(2).points[2].fY, 0.5f);

        rig.window.SetCurrentArea(1);
        rig.window.ClearCurrentArea();
        // Regions 0, 1 and 3 are empty but keep their place in the list. Region 2 gives two
        // shapes, a point and its outline, so the outline is at index 3.
        QCOMPARE(rig.Shapes(), "2; 2; 7 66,72; 2 66,72 154,72 154,144 66,144; 2");
        QCOMPARE(rig.vcShapes[3].color, Sharp::Blue);
    }

    void LineIsDraggedSelectedAndMoved()
    {
        Rig rig(EventAreaType::TraversePlane);
        QSignalSpy spy(&rig.window, &CEventPlayWindow::SignalSelectID);
        rig.Drag({{50, 50}});
        QVERIFY(FirstLine(rig).IsEmpty());
        rig.Drag({{44, 36}, {132, 108}});
        // A finished line isn't replaced by another drag.
        rig.Drag({{10, 10}, {20, 20}});
        QCOMPARE(rig.Shapes(), "7 44,36; 6 44,36 132,108");

        rig.window.SetCurrentArea(3);
        rig.window.SetEditMode(AreaEditMode::SelectAndMove);
        // 88,72 is the middle of the line. The first step moves it by 22,18; the next would take
        // its start from y 54 to -26, so it is refused and the line stays at 66,54.
        rig.Drag({{88, 72}, {110, 90}, {300, 10}});
        QCOMPARE(spy, QList<QVariantList>{{0}});
        rig.window.SetTraverseDirection(TraverseDirection::SecondSide);
        QCOMPARE(rig.Shapes(), "7 66,54; 5 66,54 154,126");
        QVERIFY(rig.CountDrawn(Sharp::Green, {140, 110, 16, 18}) > 0);
    }

    void FlatLineIsTiltedWithinTheFrame()
    {
        Rig rig(EventAreaType::TraversePlane);
        // A level line has its end lifted by 0.007 of the height, from 0.5 to 0.493. At y 1 that
        // would leave the frame, since 1/288 is about 0.0035, so the end is lowered instead.
        for (const auto& [y, fEnd] : {std::pair(144, 0.493f), {1, 1 / 288.f + 0.007f}}) {
            // Needed in each round, as a finished line takes no further drawing.
            rig.window.SetEditMode(AreaEditMode::Draw);
            rig.Drag({{50, y}, {200, y}});
            QCOMPARE(FirstLine(rig).end.fY, fEnd);
        }
    }

    void ArrowPointsToItsSide_data()
    {
        QTest::addColumn<int>("iMode");
        QTest::addColumn<bool>("bDownwards");
        QTest::addColumn<bool>("bRight");
        // Mode 2 points to the same side whichever way the line runs. In mode 1 the side turns
        // with the line: right when it goes up, left when it goes down.
        QTest::newRow("by position, down") << 2 << true << true;
        QTest::newRow("by position, up") << 2 << false << true;
        QTest::newRow("by direction, down") << 1 << true << false;
        QTest::newRow("by direction, up") << 1 << false << true;
    }

    void ArrowPointsToItsSide()
    {
        QFETCH(int, iMode);
        QFETCH(bool, bDownwards);
        QFETCH(bool, bRight);
        Rig rig(EventAreaType::TraversePlane);
        rig.window.SetCurrentArea(0);
        rig.window.SetTraverseArrowMode(TraverseArrowMode(iMode));
        const AreaPoint top{0.5f, 0.25f}, bottom{0.5f, 0.75f};
        rig.window.SetTraverseLines(
            {{bDownwards ? top : bottom, bDownwards ? bottom : top, TraverseDirection::FirstSide}});
        QCOMPARE(rig.vcShapes.last().iArrowMode, iMode);
        // The line stands at x 176. One box covers x 182 to 211, the other 140 to 169, so neither
        // holds the line itself.
        QCOMPARE(rig.CountDrawn(Sharp::Green, {182, 130, 30, 30}) > 0, bRight);
        QCOMPARE(rig.CountDrawn(Sharp::Green, {140, 130, 30, 30}) > 0, !bRight);
    }

    void LineIsHitWithinALopsidedBox_data()
    {
        QTest::addColumn<QPoint>("pt");
        QTest::addColumn<bool>("bHit");
        QTest::newRow("on it") << QPoint(150, 100) << true;
        QTest::newRow("3 below") << QPoint(150, 103) << true;
        QTest::newRow("4 below") << QPoint(150, 104) << false;
        QTest::newRow("4 above") << QPoint(150, 96) << true;
        QTest::newRow("5 above") << QPoint(150, 95) << false;
        QTest::newRow("at its start") << QPoint(100, 100) << true;
        QTest::newRow("before its start") << QPoint(99, 100) << false;
        QTest::newRow("2 beyond its end") << QPoint(202, 100) << false;
    }

    void LineIsHitWithinALopsidedBox()
    {
        QFETCH(QPoint, pt);
        // A size of 1000 makes the fractions easy to read: the line runs from 100,100 to 200,100.
        // It is hit up to 4 pixels above but only 3 below, and not left of its start.
        const CAreaGeometry geometry(QSize(1000, 1000));
        QTEST(geometry.IsPointOnSegment(pt, {{0.1f, 0.1f}, {0.2f, 0.1f}}), "bHit");
    }

    void LabelKeepsOutOfTheBottomBand_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<float>("fTop");
        QTest::newRow("middle") << QPointF(0.5, 0.5) << 0.5f;
        // Lifted by 0.04, unless the label is near the right edge too, where it stays at 0.95.
        QTest::newRow("bottom band") << QPointF(0.5, 0.95) << 0.91f;
        QTest::newRow("bottom right corner") << QPointF(0.95, 0.95) << 0.95f;
    }

    void LabelKeepsOutOfTheBottomBand()
    {
        QFETCH(QPointF, point);
        const QRectF rcBox = CAreaDrawer::GetLabelBox({float(point.x()), float(point.y())});
        QTEST(float(rcBox.top()), "fTop");
        QCOMPARE(float(rcBox.left()), float(point.x()));
        QCOMPARE(rcBox.size(), QSizeF(0.08, 0.06));
    }

    void FlatLineIsLabelledAlongItself_data()
    {
        QTest::addColumn<float>("fEndY");
        QTest::addColumn<bool>("bBeside");
        QTest::newRow("exactly flat") << 0.5f << true;
        QTest::newRow("slightly tilted") << 0.51f << false;
    }

    /// An exactly flat line has its sides to the left and the right of its middle.
    void FlatLineIsLabelledAlongItself()
    {
        QFETCH(float, fEndY);
        QFETCH(bool, bBeside);
        Rig rig(EventAreaType::TraversePlane);
        rig.window.SetCurrentArea(0);
        // The middle lies at 176,144. Labels are looked for left and right of it when the line is
        // level, above and below it when the end is 0.01 lower.
        rig.window.SetTraverseLines({{{0.25f, 0.5f}, {0.75f, fEndY}}});
        const QImage image = Test::DrawOnBlack(*rig.window.GetAreaController(), rig.window.size());
        // The labels are the only thing drawn in red; their glyphs may be smoothed.
        const auto hasLabel = [&](const QRect& rc) {
            for (int y = rc.top(); y <= rc.bottom(); ++y) {
                for (int x = rc.left(); x <= rc.right(); ++x) {
                    const QColor color = image.pixelColor(x, y);
                    if (color.red() > 100 && color.green() < 60)
                        return true;
                }
            }
            return false;
        };
        QCOMPARE(hasLabel(Corners(204, 138, 240, 165)), bBeside);
        QCOMPARE(hasLabel(Corners(140, 138, 176, 165)), bBeside);
        QCOMPARE(hasLabel(Corners(150, 105, 210, 135)), !bBeside);
        QCOMPARE(hasLabel(Corners(150, 170, 210, 200)), !bBeside);
    }

    void OddListsAndIndexesAreHarmless()
    {
        Rig rig(EventAreaType::EnterRegion);
        rig.window.SetCurrentArea(1);
        // Six regions claiming five points each are cut to five regions of four points.
        // Coordinates are clamped, -1 to 0 and 2 to 1, while the owner's data comes back
        // unchanged.
        rig.window.SetEnterRegions(QVector<EnterRegionStruct>(
            6, {{7, 8, 9}, 5, {{{-1, 0.5f}, {0.5f, 2}, {0.5f, 0.5f}, {0.1f, 0.1f}}}}));
        rig.Drag({{20, 20}});
        // Starts with one entry to show that the getter replaces the content instead of adding to
        // it.
        QVector<EnterRegionStruct> vcRegions(1);
        rig.window.GetEnterRegions(vcRegions);
        QCOMPARE(vcRegions.size(), 5);
        const EnterRegionStruct& region = vcRegions.last();
        QVERIFY(region.uPointCount == 4 && region.iOwnerData[2] == 9);
        QVERIFY(region.points[0].fX == 0 && region.points[1].fY == 1);
        QVERIFY(rig.CountDrawn(Sharp::Green, rig.window.rect()) > 0);
        rig.window.SetEnterRegions({});
        QCOMPARE(rig.Shapes(), "");
        QCOMPARE(rig.CountDrawn(Sharp::Green, rig.window.rect()), 0);

        rig.window.SetAreaType(EventAreaType::TraversePlane);
        rig.Drag({{20, 20}, {60, 60}});
        rig.window.SetTraverseLines(QVector<TraverseLineStruct>(1));
        QCOMPARE(rig.Shapes(), "");
        QCOMPARE(rig.CountDrawn(Sharp::Green, rig.window.rect()), 0);

        for (const auto enumType : {EventAreaType::EnterRegion, EventAreaType::TraversePlane}) {
            rig.window.SetAreaType(enumType);
            for (const int iIndex : {4, -2, -1}) {
                rig.window.SetCurrentArea(iIndex);
                for (const auto enumMode : {AreaEditMode::Draw, AreaEditMode::SelectAndMove}) {
                    rig.window.SetEditMode(enumMode);
                    rig.Drag({{20, 20}, {60, 60}});
                }
                // Whatever the drags did under this index, clearing has to leave neither shapes
                // nor green pixels.
                rig.window.ClearCurrentArea();
                QCOMPARE(rig.Shapes(), "");
                QCOMPARE(rig.CountDrawn(Sharp::Green, rig.window.rect()), 0);
            }
        }
    }

    void NothingLeavesTheFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("full size") << QSize(352, 288);
        QTest::newRow("no size") << QSize(0, 0);
    }

    /// The engine's thread draws all the while, and still does when the window is destroyed.
    void NothingLeavesTheFrame()
    {
        QFETCH(QSize, size);
        Rig rig;
        rig.window.resize(size);
        rig.window.show();
        QVERIFY(rig.window.StartPreview(1, ovraclient::Stream::Default));
        // Comes after StartPreview, because registering fails before a preview runs.
        QVERIFY(rig.window.RegisterAreaDrawCallback());
        VIDEO_VERIFY(size.isEmpty() || Test::Video::HasPicture(Test::Video::Grab(rig.window)));

        // The fixed seed gives the same 20000 steps in each run, so the step that broke a rule can
        // be found again.
        QRandomGenerator random(1);
        for (int iStep = 0; iStep < 20000; ++iStep) {
            ActAtRandom(rig, random);
            // Points may reach 352,288, one past the last pixel, as expert rectangles do. qAsConst
            // keeps the loop from detaching the vector.
            for (const Sharp& shape : qAsConst(rig.vcShapes)) {
                for (const QPoint& pt : shape.vcPoints)
                    QVERIFY2(Corners(0, 0, 352, 288).contains(pt), qPrintable(rig.Shapes()));
            }
        }
    }

    void AreasReachTheVideoByBothRoads()
    {
        Rig rig(EventAreaType::Cover);
        const auto countShown = [&](COLORREF color) {
            return Test::CountPixels(Test::Video::Grab(rig.window), color,
                                     Corners(90, 90, 210, 170));
        };
        rig.window.show();
        QVERIFY(!rig.window.RegisterAreaDrawCallback());
        QVERIFY(rig.window.StartPreview(1, ovraclient::Stream::Default));
        rig.Drag({{100, 100}, {200, 160}});
        // The outline of 101 by 61 pixels has 2 * 101 + 2 * 61 - 4 = 320 red ones, a little above
        // the limit.
        VIDEO_VERIFY(countShown(Sharp::Red) > 300);
        QCOMPARE(countShown(Sharp::Blue), 0);
        // Only the callback draws the handles. It is still registered when the window dies.
        QVERIFY(rig.window.RegisterAreaDrawCallback());
        // Eight handles of nine pixels each.
        VIDEO_COMPARE(countShown(Sharp::Blue), 8 * 9);
    }

    void EdgesAreDrawnAlikeByBothRoads_data()
    {
        QTest::addColumn<int>("iType");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QPoint>("ptCorner");
        QTest::addColumn<COLORREF>("color");
        // An empty path selects the whole area. `ptCorner` is the top left corner expected
        // afterwards.
        const auto row = [](const char* pName, EventAreaType enumType, Path path, QPoint ptCorner,
                            COLORREF color) {
            QTest::newRow(pName) << int(enumType) << path << ptCorner << color;
        };
        row("whole grid", EventAreaType::MotionGrid, {}, {0, 0}, Sharp::Red);
        row("whole cover", EventAreaType::Cover, {}, {0, 0}, Sharp::Red);
        row("cover moved to the corner", EventAreaType::Cover, {{150, 130}, {999, 999}}, {251, 227},
            Sharp::Red);
        row("expert rectangle moved to the corner", EventAreaType::MotionExpert,
            {{150, 130}, {999, 999}}, {252, 228}, Sharp::Blue);
        row("expert rectangle drawn to the corner", EventAreaType::MotionExpert,
            {{300, 250}, {999, 999}}, {300, 250}, Sharp::Blue);
    }

    /// An area that reaches the right or the bottom of the frame shows its edge there.
    void EdgesAreDrawnAlikeByBothRoads()
    {
        QFETCH(int, iType);
        QFETCH(Path, path);
        QFETCH(QPoint, ptCorner);
        QFETCH(COLORREF, color);
        Rig rig{EventAreaType(iType)};
        if (path.isEmpty()) {
            rig.window.SelectAllArea(true);
        } else {
            // A path that moves a rectangle needs one drawn before. Only the last row, whose path
            // starts at the expected corner, draws its own.
            if (iType == int(EventAreaType::Cover) || ptCorner != path.first())
                rig.Drag({{200, 100}, {100, 160}});
            rig.Drag(path);
        }
        const BothRoads roads(rig);
        // Both strips are one pixel thick, so width times height is the length. For the moved
        // cover the right one runs from y 227 to 287, 61 pixels, and all of them have to be
        // coloured.
        const QRect rcRightEdge(QPoint(351, ptCorner.y()), QPoint(351, 287));
        const QRect rcBottomEdge(QPoint(ptCorner.x(), 287), QPoint(351, 287));
        for (const QRect& rcEdge : {rcRightEdge, rcBottomEdge}) {
            const int iLength = rcEdge.width() * rcEdge.height();
            QCOMPARE(Test::CountPixels(roads.own, color, rcEdge), iLength);
            QCOMPARE(Test::CountPixels(roads.engine, color, rcEdge), iLength);
        }
    }

    void LabelsStayInTheVideoByBothRoads_data()
    {
        QTest::addColumn<TraverseLineStruct>("line");
        QTest::addColumn<int>("iArrowMode");
        const auto row = [](const char* pName, AreaPoint start, AreaPoint end,
                            TraverseDirection enumDirection, TraverseArrowMode enumMode) {
            QTest::newRow(pName) << TraverseLineStruct{start, end, enumDirection} << int(enumMode);
        };
        using Direction = TraverseDirection;
        using Mode = TraverseArrowMode;
        row("middle", {0.2f, 0.5f}, {0.8f, 0.6f}, Direction::BothSides, Mode::ByPosition);
        row("near the top", {0.2f, 0.13f}, {0.8f, 0.14f}, Direction::BothSides, Mode::ByPosition);
        row("near the top, rising", {0.2f, 0.14f}, {0.8f, 0.13f}, Direction::FirstSide,
            Mode::ByDirection);
        row("near the bottom", {0.2f, 0.87f}, {0.8f, 0.86f}, Direction::BothSides,
            Mode::ByPosition);
        row("near the bottom, falling", {0.8f, 0.86f}, {0.2f, 0.87f}, Direction::SecondSide,
            Mode::ByDirection);
        row("steep", {0.45f, 0.2f}, {0.55f, 0.8f}, Direction::BothSides, Mode::ByPosition);
    }

    /// The engine puts the sides' labels where the handlers' own drawing does.
    void LabelsStayInTheVideoByBothRoads()
    {
        QFETCH(TraverseLineStruct, line);
        QFETCH(int, iArrowMode);
        Rig rig(EventAreaType::TraversePlane);
        rig.window.SetCurrentArea(0);
        rig.window.SetTraverseArrowMode(TraverseArrowMode(iArrowMode));
        rig.window.SetTraverseLines({line});
        rig.window.SetTraverseDirection(line.enumDirection);
        QCOMPARE(rig.vcShapes.last().iArrowMode, iArrowMode);

        // The margin of 60 catches labels that stick out; on a canvas of the frame's size they
        // would be cut off and the next check could not fail.
        const BothRoads roads(rig, 60);
        const QRect rcOwn = BothRoads::GetInk(roads.own);
        const QRect rcEngine = BothRoads::GetInk(roads.engine);
        QVERIFY2(roads.rcFrame.contains(rcOwn), qPrintable(Describe(rcOwn)));
        // Each margin is how far the two boxes lie apart on that side, positive where the
        // handlers' own drawing reaches further. Up to 3 pixels are allowed per side.
        const QMargins apart(rcEngine.left() - rcOwn.left(), rcEngine.top() - rcOwn.top(),
                             rcOwn.right() - rcEngine.right(), rcOwn.bottom() - rcEngine.bottom());
        const auto near = [](int i) { return std::abs(i) <= 3; };
        QVERIFY2(near(apart.left()) && near(apart.top()) && near(apart.right())
                     && near(apart.bottom()),
                 qPrintable(Describe(rcOwn) + " " + Describe(rcEngine)));
    }

    void LostStreamIsAnnounced()
    {
        Rig rig;
        auto* pTip = rig.window.findChild<CLiveViewEventTip*>("m_pLiveViewEventTip");
        rig.window.show();
        QVERIFY(!rig.window.StartPreview(99, ovraclient::Stream::Default));
        QVERIFY(rig.window.StartPreview(1, ovraclient::Stream::Default));
        VIDEO_VERIFY(Test::Video::HasPicture(Test::Video::Grab(rig.window)));

        rig.site.Run("drop 1");
        VIDEO_VERIFY(pTip->isVisible());
        QVERIFY(pTip->toolTip().contains("Gate Get stream failed, begin reconnect. "));
        // A lost stream ends the playing but not the preview, which is why the picture can come
        // back without another StartPreview().
        QVERIFY(rig.window.IsPreview() && !rig.window.IsPlaying());
        rig.site.Run("restore 1");
        VIDEO_VERIFY(!pTip->isVisible() && rig.window.IsPlaying());

        rig.window.StopPreview();
        // One start and two stops: neither the failed start nor the return of the stream logs a
        // further start.
        VIDEO_COMPARE(Test::Journal::LogTypes(),
                      QList<int>({LogType::LiveViewStarted, LogType::LiveViewStopped,
                                  LogType::LiveViewStopped}));
    }
};

QTEST_MAIN(EventAreaTest)
#include "EventAreaTest.moc"
