/*
 * Sends mouse, wheel and touch events to a playback pane and checks what each mode makes of them.
 * The first tests use a zoom delegate on a bare widget and read the regions it asks for. The
 * others choose modes from the menu of a whole pane and look at the engine's journal, the camera's
 * panoramic view or the tip on screen. The same drag or wheel turn means different things, so the
 * mode has to be chosen before the event is sent.
 */
#include "OvraPlayWindow/ui/Draw/DigitalZoomDelegate.h"
#include "PaneRig.h"

#include <QJsonArray>
#include <QToolTip>
#include <QtTest>

using namespace OvraPlayWindow;
using namespace Test;

namespace {

// One notch of a usual wheel is 120 in Qt, in eighths of a degree.
constexpr QPoint Forwards(0, 120);
constexpr QPoint Backwards(0, -120);

/// An open zoom on a widget of 800 by 600.
struct Zoom
{
    Zoom()
    {
        // Regions are fractions of this size: a point at (200, 150) is a quarter of the way along
        // both sides.
        widget.resize(800, 600);
        delegate.AttachWidget(&widget);
    }

    /// The regions asked for since the last call.
    QString Take()
    {
        // Emptying the spy as it reads keeps one step of a test from seeing the regions of the
        // step before. An empty string means that no region was asked for at all.
        QStringList listSides;
        while (!regions.isEmpty()) {
            for (const QVariant& side : regions.takeFirst())
                listSides << QString::number(side.toFloat(), 'g', 4);
        }
        return listSides.join(' ');
    }

    QWidget widget;
    CDigitalZoomDelegate delegate;
    // Must follow the delegate, which it is attached to while the members are being built.
    QSignalSpy regions{&delegate, &CDigitalZoomDelegate::SignalDigitalZoomRegion};
};

/// Empty when none shows.
QString TipAt(QWidget* pPane, const QPoint& pt)
{
    QTest::mouseClick(pPane, Qt::LeftButton, {}, pt);
    // Gives a tip that was put off to the event loop the chance to appear.
    QCoreApplication::processEvents();
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class PlaybackPaneMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void ADragChoosesAPartOfWhatIsShown_data()
    {
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("region");
        // Starting at (100, 100), the drag covers 100/800 to 300/800 across and 100/600 to 200/600
        // down. A nested drag is taken within the shown middle half: 0.25 + 0.125 * 0.5 = 0.3125.
        // Past the edge it stops at that half's own border, 0.75.
        QTest::newRow("first") << false << QPoint(300, 200) << "0.125 0.1667 0.375 0.3333";
        QTest::newRow("nested") << true << QPoint(300, 200) << "0.3125 0.3333 0.4375 0.4167";
        QTest::newRow("beyond the pane") << true << QPoint(900, 700) << "0.3125 0.3333 0.75 0.75";
        // A region may become too small to show: 31 pixels ask for nothing, and neither do 60
        // pixels in the nested case, which are only 30 of the whole widget. A drag with no width
        // or one that ends above its start is different, as it returns to the whole picture,
        // written as four times -1.
        QTest::newRow("too narrow") << false << QPoint(131, 200) << "";
        QTest::newRow("too narrow, nested") << true << QPoint(160, 300) << "";
        QTest::newRow("straight down") << true << QPoint(100, 200) << "-1 -1 -1 -1";
        QTest::newRow("upwards") << true << QPoint(300, 50) << "-1 -1 -1 -1";
    }

    void ADragChoosesAPartOfWhatIsShown()
    {
        QFETCH(bool, zoomed);
        QFETCH(QPoint, to);
        Zoom zoom;
        if (zoomed)
            Drag(&zoom.widget, {200, 150}, {600, 450});
        // Drops the region of the preparing drag, so only the second one is compared.
        zoom.Take();
        Drag(&zoom.widget, {100, 100}, to);
        QTEST(zoom.Take(), "region");
    }

    void TheWheelZoomsInSmallSteps()
    {
        Zoom zoom;
        // Zooming out of the whole picture does nothing, and neither does a sideways turn.
        TurnWheel(&zoom.widget, {400, 300}, Backwards);
        TurnWheel(&zoom.widget, {400, 300}, {120, 0});
        QCOMPARE(zoom.Take(), "");
        // One event is one step of two per cent, even when it carries three notches. The place
        // under the mouse stays put: at the left edge all of the 0.02 comes off the right side,
        // while at half height it is shared between top and bottom.
        TurnWheel(&zoom.widget, {0, 300}, 3 * Forwards);
        QCOMPARE(zoom.Take(), "0 0.01 0.98 0.99");

        zoom.delegate.Reset();
        Drag(&zoom.widget, {160, 120}, {320, 240});
        zoom.Take();
        // Zooming out widens the present region by two per cent, from 0.2 to 0.204, around its
        // centre.
        TurnWheel(&zoom.widget, {400, 300}, Backwards);
        QCOMPARE(zoom.Take(), "0.198 0.198 0.402 0.402");

        // Some 66 steps already reach the limit, where the shorter side still covers 32 of the 600
        // pixels. The remaining turns must not go below it.
        for (int i = 0; i < 200; ++i)
            TurnWheel(&zoom.widget, {400, 300}, Forwards);
        const QVariantList last = zoom.regions.last();
        QCOMPARE(int((last[3].toFloat() - last[1].toFloat()) * 600), 32);
    }

    void TheFrameIsDrawnOnlyDuringADrag()
    {
        Zoom zoom;
        bool bEngineHasFrame = false;
        bool bDrawn = false;
        // An engine may draw before it takes the shapes.
        connect(&zoom.delegate, &CDigitalZoomDelegate::SignalDrawDigitalZoom,
                [&](const QVector<Sonavi::Sharp>& vsSharp) {
                    bEngineHasFrame = !vsSharp.isEmpty();
                    QImage picture(800, 600, QImage::Format_RGB32);
                    picture.fill(Qt::black);
                    QPainter painter(&picture);
                    Gdi::DeviceContext context(painter);
                    CAbstractDrawDelegate::DrawCallback(0, &context, &zoom.delegate);
                    // The drag runs to x = 900 and is held at the last column, 799. Row 150 is
                    // halfway down the right side of a frame that goes from 100 to 200.
                    bDrawn = picture.pixelColor(799, 150) == QColor(172, 168, 168);
                });
        QTest::mousePress(&zoom.widget, Qt::LeftButton, {}, {100, 100});
        MoveHeld(&zoom.widget, {900, 200});
        QVERIFY(bEngineHasFrame && bDrawn);

        // Detaching in the middle of a drag has to take the frame away and give the whole picture
        // back. After attaching again, the button still held must not carry the old drag on, so
        // the move and release below ask for nothing.
        zoom.delegate.DetachWidget();
        QVERIFY(!bEngineHasFrame && !bDrawn);
        QCOMPARE(zoom.Take(), "-1 -1 -1 -1");
        zoom.delegate.AttachWidget(&zoom.widget);
        MoveHeld(&zoom.widget, {300, 300});
        QTest::mouseRelease(&zoom.widget, Qt::LeftButton, {}, {300, 300});
        QVERIFY(!bEngineHasFrame && zoom.regions.isEmpty());
    }

    void TheZoomReachesTheEngineAndEndsWithThePlayback()
    {
        PaneRig rig;
        QVERIFY(rig.Play());
        const QAction* pItem = rig.menu.GetAction(Choice::DigitalZoom);
        // Reads the last region sent to the engine, which takes the whole picture as 0, 0, 1, 1.
        const auto region = [&] { return rig.Last("display-region", "region").toArray(); };

        rig.Choose(Choice::DigitalZoom);
        QCOMPARE(pItem->text(), "Close Digital Zoom");
        // The pane is 400 by 300, so the drag runs from a quarter to half of each side.
        Drag(rig.pPane, {100, 75}, {200, 150});
        QCOMPARE(region(), QJsonArray({0.25, 0.25, 0.5, 0.5}));

        // The engine shows the whole of the next file, so the next drag is not a nested one.
        emit rig.pController->SignalSwitchFile();
        // Had the former region still counted, the result would be 0.375 to 0.4375 instead of 0.5
        // to 0.75.
        Drag(rig.pPane, {200, 150}, {300, 225});
        QCOMPARE(region(), QJsonArray({0.5, 0.5, 0.75, 0.75}));

        rig.Choose(Choice::DigitalZoom);
        QCOMPARE(region(), QJsonArray({0, 0, 1, 1}));

        rig.Choose(Choice::DigitalZoom);
        // Stopping closes the zoom by itself, which the text of the menu item shows.
        rig.Choose(Choice::Stop);
        VIDEO_COMPARE(pItem->text(), "Open Digital Zoom");
    }

    void TheWheelStepsFramesUnlessItZooms()
    {
        PaneRig rig;
        QVERIFY(rig.Play());
        // Returns the total number of frame commands so far, so a turn without effect leaves the
        // number as it was.
        const auto stepsAfter = [&](const QPoint& ptAngle) {
            TurnWheel(rig.pPane, {50, 50}, ptAngle);
            return Journal::EngineCommands().count("frame");
        };
        QCOMPARE(stepsAfter(Backwards), 0);
        rig.Choose(Choice::SingleFrame);
        // In single frame mode both directions of the wheel step once. An open zoom takes the
        // wheel for itself, and the total stays at 2.
        QCOMPARE(stepsAfter(Forwards), 1);
        QCOMPARE(stepsAfter(Backwards), 2);
        rig.Choose(Choice::DigitalZoom);
        QCOMPARE(stepsAfter(Backwards), 2);
    }

    void DragWheelAndPinchTurnThePanoramicView()
    {
        PaneRig rig({{"panoramic", true}});
        QVERIFY(rig.Play());
        const auto view = [&] { return rig.Camera()->GetEagleEyePlayBack(); };
        // Before the panoramic view is chosen, a drag must leave its angles alone.
        Drag(rig.pPane, {100, 100}, {150, 175});
        QCOMPARE(view().fAngleX, 0.f);

        rig.Choose(Choice::PanoramicView);
        QCOMPARE(rig.Last("panoramic-view", "on"), true);
        Drag(rig.pPane, {100, 100}, {150, 175});
        // The button is up again after the drag, so this move may not turn the view any further.
        MoveHeld(rig.pPane, {300, 200});
        QCOMPARE(view().fAngleX, float(M_PI));
        QCOMPARE(view().fAngleY, float(M_PI));
        TurnWheel(rig.pPane, {50, 50}, 2 * Forwards);
        QCOMPARE(view().fZoom, 0.6f);

        QWidget* pPane = rig.pPane;
        QTouchDevice* pScreen = QTest::createTouchDevice();
        // The fingers go from 30 to 150 pixels apart. The zoom rises only from 0.6 to 0.7, so it
        // does not follow the ratio of the distances.
        QTest::touchEvent(pPane, pScreen).press(0, {100, 100}, pPane).press(1, {130, 100}, pPane);
        QTest::touchEvent(pPane, pScreen).move(0, {40, 100}, pPane).move(1, {190, 100}, pPane);
        QTest::touchEvent(pPane, pScreen)
            .release(0, {40, 100}, pPane)
            .release(1, {190, 100}, pPane);
        QCOMPARE(view().fZoom, 0.7f);

        rig.Choose(Choice::PanoramicView);
        QCOMPARE(rig.Last("panoramic-view", "on"), false);
        TurnWheel(rig.pPane, {50, 50}, Forwards);
        QCOMPARE(view().fZoom, 0.7f);
        QCOMPARE(Journal::Messages(), QStringList());
    }

    void APressTellsTheTemperatureOfThatPlace()
    {
        PaneRig rig({{"thermal", true}, {"radiometric", true}});
        QVERIFY(rig.Play());
        QCOMPARE(TipAt(rig.pPane, {30, 30}), "");
        rig.Choose(Choice::TemperatureDisplay);
        const QString strTip = TipAt(rig.pPane, {30, 30});
        // The character 0x2103 is the single sign for degrees Celsius, not a degree sign followed
        // by a letter.
        QVERIFY(strTip.contains("Current Temperature:") && strTip.contains(QChar(0x2103)));
    }

    void APressTellsTheTemperaturesOfARule()
    {
        PaneRig rig({{"thermal", true}, {"radiometric", false}, {"streamRules", 3}});
        QVERIFY(rig.Play());
        // As a play window does, to fit its pane to the picture.
        unsigned int uWidth = 0;
        unsigned int uHeight = 0;
        QVERIFY(rig.pPane->GetPictureSize(uWidth, uHeight));
        rig.Choose(Choice::TemperatureDisplay);
        QMap<int, QPolygon> mapRules;
        // The comma fetches the rules afresh at every check, since they arrive with the stream
        // some time after the first picture.
        VIDEO_VERIFY((rig.pController->GetRealRects(mapRules), mapRules.size() == 3));

        const auto linesAt = [&](const QPoint& pt) {
            return TipAt(rig.pPane, pt).count("degreeC");
        };
        // The number of lines tells the kind of rule: a region has average, maximum, minimum and
        // difference, a line only the first three, and a point its single temperature.
        QCOMPARE(linesAt({100, 130}), 4);
        QCOMPARE(linesAt({290, 213}), 3);
        QCOMPARE(linesAt({243, 117}), 1);
        QCOMPARE(TipAt(rig.pPane, {390, 20}), "");

        rig.Choose(Choice::DigitalZoom);
        Drag(rig.pPane, {200, 150}, {399, 299});
        // The zoom shows the lower right quarter at twice the size, so the click at (100, 120)
        // means (200 + 50, 150 + 60) = (250, 210) of the whole pane, which lies on the line.
        QCOMPARE(linesAt({100, 120}), 3);
    }
};

QTEST_MAIN(PlaybackPaneMouseTest)
#include "PlaybackPaneMouseTest.moc"
