#include "Sonavi/Overlay.h"

#include <QPainter>
#include <QTest>

using namespace Sonavi;

namespace {

QImage Draw(const std::function<void(QPainter&)>& draw)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

/// The box around all that was drawn.
QRect GetInk(const QImage& image)
{
    QRect rc;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rc |= image.pixel(x, y) == qRgb(0, 0, 0) ? QRect() : QRect(x, y, 1, 1);
    }
    return rc;
}

Sharp Make(Sharp::Type enumType, std::vector<QPoint> vcPoints, int iSide = 0,
           std::vector<int> vcCells = {})
{
    Sharp shape;
    shape.enumType = enumType;
    shape.vcPoints = std::move(vcPoints);
    shape.iRows = shape.iColumns = iSide;
    shape.vcCells = std::move(vcCells);
    return shape;
}

} // namespace

class OverlayTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsShapes_data()
    {
        QTest::addColumn<Sharp>("shape");
        QTest::addColumn<QRect>("rcInk");
        const std::vector<QPoint> square{{0, 0}, {63, 63}};
        QTest::newRow("rectangle dragged backwards")
            << Make(Sharp::Rectangle, {{40, 50}, {10, 20}}) << QRect(10, 20, 31, 31);
        QTest::newRow("set cell") << Make(Sharp::Rectangle, square, 2, {0, 1, 0, 0})
                                  << QRect(32, 0, 32, 33);
        QTest::newRow("no set cell") << Make(Sharp::Rectangle, square, 2, {0, 0, 0, 0}) << QRect();
        QTest::newRow("too few cells") << Make(Sharp::Rectangle, square, 2, {0}) << QRect();
        QTest::newRow("whole grid") << Make(Sharp::Rectangle, square, 2) << QRect(0, 0, 64, 64);
        QTest::newRow("cross") << Make(Sharp::Cross, {{50, 50}}) << QRect(35, 35, 31, 31);
        QTest::newRow("too few points") << Make(Sharp::LineToBothSides, {{50, 50}}) << QRect();
        QTest::newRow("no point") << Make(Sharp::Polygon, {}) << QRect();
    }

    void drawsShapes()
    {
        QFETCH(Sharp, shape);
        QTEST(GetInk(Draw([&](QPainter& painter) { DrawShapes(painter, {shape}); })), "rcInk");
    }

    void pointsArrowsToTheirSides()
    {
        const auto arrows = [](Sharp::Type enumType) {
            const QImage image = Draw([&](QPainter& painter) {
                DrawShapes(painter, {Make(enumType, {{50, 10}, {50, 90}})});
            });
            return QString(qGreen(image.pixel(40, 50)) ? "A" : "")
                   + (qGreen(image.pixel(60, 50)) ? "B" : "");
        };
        QCOMPARE(arrows(Sharp::LineToFirstSide), "B");
        QCOMPARE(arrows(Sharp::LineToSecondSide), "A");
        QCOMPARE(arrows(Sharp::LineToBothSides), "AB");
    }

    void leavesOutRightAndBottomEdges()
    {
        const QImage image = Draw([](QPainter& painter) {
            Gdi::DeviceContext context(painter);
            Gdi::SelectObject(&context, Gdi::Pen{0x0000FF});
            Gdi::SelectObject(&context, Gdi::NullBrush);
            Gdi::Rectangle(&context, 10, 10, 30, 30);
            Gdi::FillRect(&context, {12, 12, 15, 15}, {0xFF0000});
        });
        QCOMPARE(GetInk(image), QRect(10, 10, 20, 20));
        QCOMPARE(image.pixel(29, 29), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(14, 14), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(15, 15), qRgb(0, 0, 0));
    }

    void writesTextInsideItsBox()
    {
        const QImage image = Draw([](QPainter& painter) {
            Gdi::DeviceContext context(painter);
            Gdi::SetTextColor(&context, 0x00FF00);
            Gdi::SetBkMode(&context, Gdi::BkMode::Transparent);
            Gdi::DrawTextW(&context, "A text too long for it", {20, 20, 60, 50});
        });
        QVERIFY(QRect(20, 20, 40, 30).contains(GetInk(image)));
        QCOMPARE(qRed(image.pixel(21, 21)), 0);
    }
};

QTEST_MAIN(OverlayTest)
#include "OverlayTest.moc"
