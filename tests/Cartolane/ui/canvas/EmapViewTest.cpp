/*
 * Checks the map view as a whole, from loading a stored view to zooming, panning, selecting and
 * dropping. Most tests load a generated picture, act through named buttons, the slider, the wheel
 * or the mouse, and compare the map node's position with numbers worked out beforehand. These
 * follow from a viewport of 600 by 500, the picture's size and the zoom, which is the slider's
 * value divided by 50. The view saves positions with a delay, so a test either waits for the write
 * or flushes it.
 */
#include "CanvasFixture.h"

#include "Cartolane/ui/canvas/PixmapItem.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QSlider>
#include <QtTest>

using namespace Cartolane;
using Test::CCanvasFixture;

namespace {

QSlider* Slider(const CCanvasFixture& canvas)
{
    return canvas.Child<QSlider>("m_pSliderMapSize");
}

/// Whether the canvas kept the wheel from the widgets around it.
bool TurnWheel(const CCanvasFixture& canvas, QPoint ptDelta)
{
    // Fills in the angle delta only. A value of 120 is one notch of an ordinary wheel.
    QWheelEvent event({300, 200}, {}, {}, ptDelta, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas.view.GetGraphicsView()->viewport(), &event);
    return event.isAccepted();
}

/// Where the overview marks the visible part.
QRect OverviewRect(const CCanvasFixture& canvas)
{
    const QGraphicsScene* pScene = canvas.Child<QGraphicsView>("m_pViewNavigationMap")->scene();
    // A scene lists its topmost item first, so the mark has to lie above all else in the overview.
    return pScene->items().first()->sceneBoundingRect().toRect();
}

/// How many pixels are pure red.
int RedPixels(const QImage& image)
{
    int nRed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            nRed += image.pixelColor(x, y) == Qt::red;
    }
    return nRed;
}

} // namespace

class EmapViewTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsStoredView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QPointF>("shown");

        const QSize large(2000, 1000);
        QTest::newRow("as stored") << large << 1.0 << QPoint(-300, -70) << 50 << QPointF(-300, -70);
        // A map of 2000 by 1000 may lie between 600 - 2000 = -1400 and 0 in x. The stored y of 40
        // would bare the top edge and becomes 0.
        QTest::newRow("out of bounds")
            << large << 1.0 << QPoint(-9000, 40) << 50 << QPointF(-1400, 0);
        // The map shows as 800 by 400. In x it can still be panned and keeps its -90, in y it fits
        // and is centred at (500 - 400) / 2 = 50.
        QTest::newRow("one axis fits")
            << large << 0.4 << QPoint(-90, -90) << 20 << QPointF(-90, 50);
        // In floating point 0.58 * 50 comes out just below 29, so cutting instead of rounding
        // would give 28.
        QTest::newRow("inexact ratio") << large << 0.58 << QPoint() << 29 << QPointF();
        // The zoom is raised to 0.2, the slider's 10. The map then shows as 400 by 200 and is
        // centred at (100, 150).
        QTest::newRow("scale too small") << large << 0.0 << QPoint() << 10 << QPointF(100, 150);
        // Every comparison with NaN is false, so a limit check can let it through. It has to end
        // at the lower limit like 0.
        QTest::newRow("scale no number") << large << qQNaN() << QPoint() << 10 << QPointF(100, 150);
        // Limited to 2, the slider's 100, which shows 200 by 200 in the middle.
        QTest::newRow("scale too large")
            << QSize(100, 100) << 9.0 << QPoint() << 100 << QPointF(200, 150);
    }

    void loadsStoredView()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QFETCH(QPoint, stored);
        CCanvasFixture canvas;
        QSignalSpy scaleChanges(&canvas.view, &CEmapView::SignalEmapScaleChanged);

        QVERIFY(canvas.Load(size, scale, stored));

        QTEST(Slider(canvas)->value(), "slider");
        QCOMPARE(canvas.view.GetZoomRatio(), Slider(canvas)->value() / 50.0);
        QTEST(canvas.Map()->pos(), "shown");
        // Restoring a stored scale is no change of it, so nothing is reported that a listener
        // might save.
        QVERIFY(scaleChanges.isEmpty());
    }

    void keepsTheMapWhenAnotherDoesNotLoad()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({2000, 1000}, 0.8, {-50, -60}));
        QFile damaged(canvas.Path("damaged.jpg"));
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("\xff\xd8\xff no more") > 0);
        damaged.close();
        // A valid picture of one row, refused for its size and not for its content.
        QVERIFY(QImage(40000, 1, QImage::Format_Mono).save(canvas.Path("huge.pbm")));
        // Opening for writing is enough to create the empty file.
        QVERIFY(QFile(canvas.Path("empty.jpg")).open(QIODevice::WriteOnly));

        QVERIFY(!canvas.view.LoadMap(nullptr));
        for (const char* pName : {"missing.jpg", "damaged.jpg", "huge.pbm", "empty.jpg", ""})
            QVERIFY2(!canvas.LoadFile(canvas.Path(pName)), pName);

        // A refused file must leave zoom, position and picture alone, so a load may change nothing
        // before the new picture has been read.
        QCOMPARE(canvas.view.GetZoomRatio(), 0.8);
        QCOMPARE(canvas.Map()->pos(), QPointF(-50, -60));
        QCOMPARE(canvas.Map()->boundingRect().size(), QSizeF(2000, 1000));
    }

    void drawsTheNewPictureOfTheSameSize()
    {
        CCanvasFixture canvas;
        // All four loads use the same file name and picture size. A drawing cached by either of
        // them would still show the previous colour. The two scales cover reducing and enlarging.
        for (const double dScale : {0.5, 1.5}) {
            for (const QColor color : {Qt::red, Qt::blue}) {
                QVERIFY(canvas.Load({2000, 1000}, dScale, {}, color));
                QCOMPARE(canvas.Grab().pixelColor(300, 200), color);
            }
        }
    }

    void theScreenShowsTheNewMapThoughAControlIsPaintedFirst()
    {
        CCanvasFixture canvas;
        const auto onScreen = [&] {
            // Reads the window's pixels from the screen. Grab renders the view afresh and would
            // hide a repaint that was left out.
            const QPixmap shown = canvas.view.screen()->grabWindow(canvas.view.winId());
            return shown.toImage().pixelColor(300, 200);
        };
        QVERIFY(canvas.Load({2000, 1000}, 1, {}, Qt::red));
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.view));
        QTRY_COMPARE(onScreen(), QColor(Qt::red));

        // The paint falls between the scene's pass over its items and its notice to the view.
        canvas.Map()->update();
        QMetaObject::invokeMethod(Slider(canvas), "repaint", Qt::QueuedConnection);
        QVERIFY(canvas.Load({2000, 1000}, 1, {}, Qt::blue));
        QTRY_COMPARE(onScreen(), QColor(Qt::blue));
    }

    void survivesItsControlsWithoutAMap()
    {
        CCanvasFixture canvas;
        QSignalSpy scaleChanges(&canvas.view, &CEmapView::SignalEmapScaleChanged);
        // Fitting has no picture size to reckon with here, so the zoom has to stay at 1.
        canvas.Child("m_pBtnMiddle")->click();
        canvas.view.resize(700, 600);

        QVERIFY(scaleChanges.isEmpty());
        QCOMPARE(canvas.view.GetZoomRatio(), 1.0);
        QCOMPARE(canvas.Map()->pos(), QPointF());
    }

    void zoomsInSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QList<int>>("wheel");
        QTest::addColumn<int>("to");

        const QByteArray enlarge = "m_pBtnMapEnlarge", reduce = "m_pBtnMapReduce", none;
        // The steps are the multiples of 10 on the slider. A button goes to the next one in its
        // direction, from 47 to 50 or to 40, and not by a fixed amount.
        QTest::newRow("enlarge") << 47 << enlarge << QList<int>() << 50;
        QTest::newRow("enlarge at the top") << 100 << enlarge << QList<int>() << 100;
        QTest::newRow("reduce between steps") << 47 << reduce << QList<int>() << 40;
        QTest::newRow("reduce on a step") << 40 << reduce << QList<int>() << 30;
        QTest::newRow("reduce at the bottom") << 10 << reduce << QList<int>() << 10;
        // The width asks for 600 / 2000 = 0.3 and the height for 500 / 1000 = 0.5. The smaller one
        // shows the whole map, and 0.3 * 50 = 15.
        QTest::newRow("fit") << 47 << QByteArray("m_pBtnMiddle") << QList<int>() << 15;
        QTest::newRow("wheel") << 47 << none << QList<int>{120, 120, -120} << 50;
        QTest::newRow("less than a notch") << 47 << none << QList<int>{60} << 47;
        // Parts of a notch add up: 80 + 80 + 80 = 240 makes two steps. The sideways turn in
        // between must not disturb the sum.
        QTest::newRow("fine wheel") << 50 << none << QList<int>{80, 0, 80, 80} << 70;
        // A turn the other way drops the 100 collected so far, so the two of -60 make one whole
        // notch down. A plain sum of -20 would leave the slider at 50.
        QTest::newRow("turned back") << 50 << none << QList<int>{100, -60, -60} << 40;
    }

    void zoomsInSteps()
    {
        QFETCH(int, from);
        QFETCH(QByteArray, button);
        QFETCH(QList<int>, wheel);
        QFETCH(int, to);
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({2000, 1000}, from / 50.0));
        QSignalSpy scaleChanges(&canvas.view, &CEmapView::SignalEmapScaleChanged);

        if (!button.isEmpty())
            canvas.Child(button)->click();
        // A 0 stands for a sideways turn of 120. The canvas keeps that from the widgets around it
        // too, though it does not zoom.
        for (const int iDelta : wheel)
            QVERIFY(TurnWheel(canvas, {iDelta ? 0 : 120, iDelta}));

        QCOMPARE(Slider(canvas)->value(), to);
        QCOMPARE(float(canvas.Map()->scale()), to / 50.0f);
        QCOMPARE(scaleChanges.isEmpty(), from == to);
    }

    void pansWithinBoundsAndSavesOnce()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        QSignalSpy writes(canvas.Map(), &CEMapNode::SignalWriteMapPosToDB);

        // Asks for 100 to the left and 100 down. The map's top edge already lies at the view's, so
        // y stays 0.
        canvas.Drag({400, 200}, {300, 300});
        QCOMPARE(canvas.Map()->pos(), QPointF(-100, 0));
        // A click moves the map by 10 against the button's direction: -100 - 10 - 10 + 10 = -110
        // in x and -30 + 10 = -20 in y.
        for (const char* pName : {"m_pBtnMapRight", "m_pBtnMapRight", "m_pBtnMapLeft",
                                  "m_pBtnMapDown", "m_pBtnMapDown", "m_pBtnMapDown", "m_pBtnMapUp"})
            canvas.Child(pName)->click();
        // The drag and the seven clicks end in one delayed write of the last position.
        QTRY_COMPARE(writes.size(), 1);
        QCOMPARE(writes.first(), QVariantList({-110.0, -20.0}));

        // Nothing is due any more, so this flush writes nothing. The one after the next click
        // writes at once, without the delay.
        canvas.Map()->FlushPos();
        QCOMPARE(writes.size(), 1);
        canvas.Child("m_pBtnMapUp")->click();
        canvas.Map()->FlushPos();
        QCOMPARE(writes.last(), QVariantList({-110.0, -10.0}));
    }

    void keepsItsPlaceThroughResizingAndZooming()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({1999, 1333}, 0.74, {-701, -333}));
        // Fifty resizings by one pixel would add up any rounding, so the position has to come out
        // exact.
        for (int i = 0; i < 50; ++i)
            canvas.view.resize(600 + i, 500 + i);
        QCOMPARE(canvas.Map()->pos(), QPointF(-701, -333));

        // From 37 to 74 the zoom doubles around the view's top left corner, and so do the map's
        // distances from it: -701 becomes -1402.
        Slider(canvas)->setValue(74);
        QCOMPARE(canvas.Map()->pos(), QPointF(-1402, -666));
    }

    void overviewFollowsAndLeads()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({2060, 1700}, 1, {-500, -300}));
        // The overview shows the map at a tenth, as 206 by 170. The visible 600 by 500 from (500,
        // 300) is marked as 60 by 50 at (50, 30).
        QCOMPARE(OverviewRect(canvas), QRect(50, 30, 60, 50));

        canvas.Drag({400, 200}, {300, 100});
        QCOMPARE(OverviewRect(canvas), QRect(60, 40, 60, 50));

        // Takes the mark at (80, 60) and pulls it by (420, -10). In x it stops at the overview's
        // edge, 206 - 60 = 146, in y it goes from 40 to 30. The map follows at ten times that,
        // with the sign reversed.
        canvas.Drag({80, 60}, {500, 50}, "m_pViewNavigationMap");
        QCOMPARE(OverviewRect(canvas), QRect(146, 30, 60, 50));
        QCOMPARE(canvas.Map()->pos(), QPointF(-1460, -300));

        QAbstractButton* pFold = canvas.Child("m_pBtnHideShow");
        pFold->click();
        QVERIFY(!canvas.Child<QWidget>("m_pFrameOperate")->isVisible());
        // The button moves 210 to the right as the panel folds, and returns to its old place when
        // it unfolds.
        QCOMPARE(pFold->pos(), QPoint(589, 383));
        pFold->click();
        QCOMPARE(pFold->pos(), QPoint(379, 383));
    }

    void selectsByRectangle()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({2000, 1000}, 0.5));
        auto* pCaught = canvas.Add<CHotzoneNode>({400, 400});
        auto* pGrazed = canvas.Add<CHotzoneNode>({600, 400});
        canvas.view.SetEditMode(true);
        canvas.Child("m_pBtnRoveSelect")->click();
        QSignalSpy selections(&canvas.view, &CEmapView::SignalRectSelectionChanged);

        // Drawn upwards and to the left, so the corners arrive in reverse order. At scale 0.5 the
        // zones cover x from 200 to 290 and from 300 to 390, both y from 200 to 280. The rectangle
        // takes 25 by 20 of the first and 14 by 20 of the second, and only the first counts as
        // selected.
        canvas.Drag({314, 350}, {265, 260});

        QVERIFY(pCaught->IsHighlighted());
        QVERIFY(!pGrazed->IsHighlighted());
        QCOMPARE(selections.size(), 1);
        QCOMPARE(canvas.Map()->pos(), QPointF());

        // Leaving the edit mode also ends the rectangle tool, so the same gesture pans the map
        // again.
        canvas.view.SetEditMode(false);
        canvas.Drag({450, 100}, {400, 100});
        QCOMPARE(canvas.Map()->pos(), QPointF(-50, 0));
    }

    void reportsDoubleClicksOnTheBareMapWhileEditing()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        const auto* pZone = canvas.Add<CHotzoneNode>({100, 100});
        QSignalSpy clicks(&canvas.view, &CEmapView::SignalEmapDBClicked);

        // None of the next three counts: one comes in view mode, one with Ctrl held, and one hits
        // an item instead of the bare map.
        canvas.DoubleClick({400, 200});
        canvas.view.SetEditMode(true);
        canvas.DoubleClick({400, 200}, Qt::ControlModifier);
        canvas.DoubleClick(canvas.IconOf(pZone));
        QCOMPARE(clicks.size(), 0);
        // What the canvas swallows goes no further.
        canvas.Click({400, 200}, Qt::ControlModifier);
        QVERIFY(canvas.Send(QEvent::MouseButtonDblClick, {400, 200}, Qt::ControlModifier));
        canvas.Send(QEvent::MouseButtonRelease, {400, 200}, Qt::ControlModifier);
        canvas.DoubleClick({400, 200});
        QCOMPARE(clicks.size(), 1);
    }

    void takesOnlyRowsOfTheTree()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load());
        QSignalSpy drops(canvas.Map(), &CEMapNode::SignalDroptoAdd);
        const auto isAccepted = [&](QEvent::Type enumType, const QMimeData& data,
                                    QWidget* pSource) {
            QGraphicsSceneDragDropEvent event(enumType);
            event.setMimeData(&data);
            event.setSource(pSource);
            event.setPos({10.9, 20.2});
            // Qt creates events as accepted. Ignoring this one first makes the answer depend on
            // what the map node does with it.
            event.ignore();
            canvas.view.GetScene()->sendEvent(canvas.Map(), &event);
            return event.isAccepted();
        };
        QMimeData row;
        row.setProperty("GroupRow", 1);
        row.setProperty("StreamRow", 4);

        QVERIFY(!isAccepted(QEvent::GraphicsSceneDragEnter, {}, &canvas.view));
        // A drop without row numbers is accepted but adds nothing, whereas dragging the same data
        // in is refused.
        QVERIFY(isAccepted(QEvent::GraphicsSceneDrop, {}, &canvas.view));
        // A source of null means that the drag came from another application. Right row numbers do
        // not help it.
        QVERIFY(!isAccepted(QEvent::GraphicsSceneDrop, row, nullptr));
        QVERIFY(drops.isEmpty());
        QVERIFY(isAccepted(QEvent::GraphicsSceneDragEnter, row, &canvas.view));
        QVERIFY(isAccepted(QEvent::GraphicsSceneDragMove, row, &canvas.view));
        QVERIFY(isAccepted(QEvent::GraphicsSceneDrop, row, &canvas.view));
        // Group row and stream row, then the position cut to whole numbers: (10.9, 20.2) becomes
        // (10, 20).
        QCOMPARE(drops.value(0), QVariantList({1, 4, 10, 20}));
    }

    void returnsToTheHostPage_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("command");
        QTest::newRow("alarms") << "alarm-handling"
                                << "show-alarm-handling";
        QTest::newRow("monitor") << "status-monitor"
                                 << "show-status-monitor";
        // For this origin the click hides the button, but no command is expected.
        QTest::newRow("other") << "other" << QString();
    }

    void returnsToTheHostPage()
    {
        QFETCH(QString, origin);
        CCanvasFixture canvas;
        QAbstractButton* pReturn = canvas.Child("m_pBtnReturn");
        QVERIFY(!pReturn->isVisible());

        canvas.Run("return-button " + origin);
        QVERIFY(pReturn->isVisible());
        const int iHistoryButtonLeft = canvas.view.width() - 61;
        // The button has to end left of the history button, which begins 61 before the view's
        // right edge.
        QVERIFY(pReturn->mapTo(&canvas.view, pReturn->rect().topRight()).x() < iHistoryButtonLeft);
        pReturn->click();

        QVERIFY(!pReturn->isVisible());
        const auto listRecords = Test::Journal::Records(Fundix::Journal::Kind::Client);
        // With no record, value(0) yields an empty one whose command reads as an empty text, which
        // is what the last row expects.
        QTEST(listRecords.value(0).value("command").toString(), "command");
    }

    void pixmapItemStaysOnItsParentAndAsksToClose()
    {
        CCanvasFixture canvas;
        QVERIFY(canvas.Load({1000, 500}, 2));
        auto* pItem = new CPixmapItem;
        canvas.view.AddItem(pItem);
        QCOMPARE(pItem->boundingRect(), QRectF(0, 0, 80, 100));
        pItem->SetItemPos(-100, 600);
        // The item keeps its 80 by 100 in the view, which is 40 by 50 map units at zoom 2. Half of
        // that may stand out, so x stops at -20 and y at 500 - 25 = 475.
        QCOMPARE(pItem->pos(), QPointF(-20, 475));

        QPixmap picture(1, 1);
        picture.fill(Qt::red);
        pItem->SetPixmap(picture);
        pItem->SetItemPos(100, 100);
        // The corner (100, 100) shows at (200, 200), so this pixel is (75, 95) within the item. It
        // is red only if the single pixel is stretched over the whole item.
        QCOMPARE(canvas.Grab().pixelColor(275, 295), QColor(Qt::red));

        QSignalSpy closes(pItem, &CPixmapItem::SignalCloseClicked);
        canvas.Click(canvas.IconOf(pItem));
        QCOMPARE(closes.size(), 0);
        pItem->SetCloseEnabled(true);
        canvas.Click(canvas.IconOf(pItem));
        QCOMPARE(closes.size(), 1);
        QWidget* pViewport = canvas.Child<QGraphicsView>("m_pViewMap")->viewport();
        for (const QEvent::Type enumType : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Closing is for the left button, so a right click on the item must not ask for it.
            QMouseEvent right(enumType, canvas.IconOf(pItem), Qt::RightButton, Qt::NoButton, {});
            QApplication::sendEvent(pViewport, &right);
        }
        QCOMPARE(closes.size(), 1);
        // The picture fills the item; the outline takes its last row and column.
        QCOMPARE(RedPixels(canvas.Grab()), 79 * 99);

        // Half of the item in the parent's units may stand out on each side, whatever its size.
        pItem->SetItemSize(40, 20);
        QCOMPARE(pItem->boundingRect(), QRectF(0, 0, 40, 20));
        pItem->SetItemPos(-100, 600);
        // Now 40 by 20 in the view is 20 by 10 map units, and the limits move to -10 and 500 - 5 =
        // 495.
        QCOMPARE(pItem->pos(), QPointF(-10, 495));
        pItem->SetItemPos(100, 100);
        pItem->Refresh();
        QCOMPARE(RedPixels(canvas.Grab()), 39 * 19);
    }
};

QTEST_MAIN(EmapViewTest)
#include "EmapViewTest.moc"
