/*
 * Measures the map page with a large plan and 1,000 camera hotspots: switching to the map,
 * panning, zooming and adding hotspots. Each time is held against a yardstick from the same
 * machine: one decoding of the JPEG, a bare graphics scene, or the switch itself. The switch is
 * therefore measured before the zoom and the adding, which use it. The steps share one page and
 * one database, so each has to leave the map with its 1,000 hotspots for the next.
 */
#include "Cartolane/ui/canvas/ElementIcons.h"
#include "resources/Resources.h"
#include "support/DatabaseFile.h"
#include "support/MapPageFixture.h"
#include "support/Measure.h"
#include "support/Report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QThread>

using namespace Bench;
using namespace Cartolane;
using Test::CMapPageFixture;

namespace {

constexpr QSize PlanSize(4000, 3000);
constexpr QSize WindowSize(1600, 900);
constexpr double Zoom = 0.4;
constexpr int Hotspots = 1000;
// These cameras, 1001 to 1050, have no hotspot at first and are left for the dialog to add.
constexpr int Added = 50;
constexpr int PanFrames = 41;
constexpr int EditRuns = 5;

QString CameraName(int iID)
{
    return QString("Camera %1").arg(iID);
}

/// Where a camera's icon lies on the plan.
QPoint CameraCentre(int iID)
{
    constexpr int Columns = 40;
    // Camera 1 lies at (50, 60), camera 41 starts the second row at (50, 180), and camera 1000
    // ends the 25th at (3950, 2940). A 26th row would lie below the plan.
    return {50 + (iID - 1) % Columns * 100, 60 + (iID - 1) / Columns * 120};
}

QByteArray MakeSite()
{
    QJsonArray cameras;
    QJsonArray ids;
    for (int iID = 1; iID <= Hotspots + Added; ++iID) {
        cameras.append(QJsonObject{{"id", iID}, {"name", CameraName(iID)}, {"device", 1}});
        ids.append(iID);
    }
    const QJsonArray devices{QJsonObject{{"id", 1}, {"name", "Recorder"}}};
    const QJsonArray groups{QJsonObject{{"id", 1}, {"name", "Small"}},
                            QJsonObject{{"id", 2}, {"name", "Large"}, {"cameras", ids}}};
    return QJsonDocument({{"devices", devices}, {"cameras", cameras}, {"groups", groups}}).toJson();
}

/// Rooms on a plain ground, stored as the map dialog stores a picture.
void DrawPlan(const QString& strPath)
{
    QImage plan(PlanSize, QImage::Format_RGB32);
    plan.fill(QColor(35, 41, 50));
    QPainter painter(&plan);
    painter.setPen(QPen(Qt::lightGray, 3));
    painter.setBrush(QColor(67, 78, 95));
    for (int iY = 20; iY < plan.height(); iY += 250) {
        for (int iX = 20; iX < plan.width(); iX += 330) {
            painter.drawRect(iX, iY, 290, 210);
            painter.drawText(iX + 12, iY + 24, QString("Room %1-%2").arg(iX).arg(iY));
        }
    }
    painter.end();
    Require(plan.save(strPath, "jpeg", 100), "the plan was not written");
}

/// A repaint may follow from an event that another one has posted.
void RunUntilPainted()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

double MeasurePan(QGraphicsItem& plan)
{
    int iFrame = 0;
    return MedianOf(PanFrames, [&] {
        // Each frame needs a new position, as Qt repaints nothing for an item that is set where it
        // already is.
        plan.setPos(0, -++iFrame);
        RunUntilPainted();
    });
}

double MeasureBarePan(const QString& strPlan, const QSize& sizeView)
{
    // A fixed scene rectangle, as large as the view, keeps the plan from enlarging the scene and
    // bringing scroll bars.
    QGraphicsScene scene(QRect(QPoint(), sizeView));
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(sizeView);
    QGraphicsItem* pPlan = scene.addPixmap(QPixmap(strPlan));
    pPlan->setScale(Zoom);
    const QPixmap icon(HotspotIconPath(IconCode::BoxCamera));
    for (int iID = 1; iID <= Hotspots; ++iID) {
        auto* pIcon = new QGraphicsPixmapItem(icon, pPlan);
        // The icon keeps its size while its position is scaled: (50, 60) on the plan shows at (20,
        // 24).
        pIcon->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        pIcon->setPos(CameraCentre(iID));
        (new QGraphicsSimpleTextItem(CameraName(iID), pIcon))->setPos(0, icon.height());
    }
    view.show();
    RunUntilPainted();
    return MeasurePan(*pPlan);
}

/// The longest pass of the event loop from a click on the button until the delayed saves are over.
double MeasureZoomStall(CMapPageFixture& page, const char* szButton)
{
    const QStringList listBefore = Test::QueryFile("SELECT SUM(XPos) FROM HotSpot;");
    // Queued and not called at once, so that the click is handled inside a timed pass of the loop.
    QTimer::singleShot(0, page.Child<QAbstractButton>(szButton), &QAbstractButton::click);
    double dLongest = 0;
    QElapsedTimer clock;
    // Twice the save delay leaves time for the saves to run; the pause between passes is not
    // timed.
    for (clock.start(); clock.elapsed() < 2 * SaveDelayMs; QThread::msleep(1))
        dLongest = std::max(dLongest, TimeOnce([] { QApplication::processEvents(); }));
    Require(Test::QueryFile("SELECT SUM(XPos) FROM HotSpot;") != listBefore, "nothing was saved");
    return dLongest;
}

/// From "OK" in the dialog until the new hotspots are painted. They are deleted again.
double MeasureAdding(CMapPageFixture& page, int iEmapID)
{
    QElapsedTimer clock;
    page.Press("m_pBtnAddCameraHotspot", [&](QWidget* pDialog) {
        // Starts once the dialog is there, so opening it does not count.
        clock.start();
        Test::ChooseElements()(pDialog);
    });
    page.Settle();
    RunUntilPainted();
    const double dElapsed = clock.nsecsElapsed() / 1e6;
    Require(page.Items().size() == Hotspots + Added, "the hotspots were not added");

    // Takes the page back to 1,000 hotspots, which the count in the next run needs. The clock has
    // been read by then.
    for (int iID = Hotspots + 1; iID <= Hotspots + Added; ++iID)
        CEmapMgrInterface::DeleteCameraHotspot(iEmapID, iID);
    page.Settle();
    RunUntilPainted();
    return dElapsed;
}

template <class Measure>
double MedianOfSamples(const Measure& measure)
{
    std::vector<double> samples;
    for (int iRun = 0; iRun < EditRuns; ++iRun)
        samples.push_back(measure());
    return Percentile(samples, 0.5);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Resources::ApplySkin(application);

    CMapPageFixture page(MakeSite());
    const QString strPlan = page.Path("plan.jpg");
    DrawPlan(strPlan);
    page.AddEmap(1, "Hut", page.Picture("hut.bmp").toStdString());
    const int iEmapID = page.AddEmap(2, "Plant", strPlan.toStdString());
    CEmapMgrInterface::WriteScaleToDB(iEmapID, Zoom);
    for (int iID = 1; iID <= Hotspots; ++iID) {
        // The offset is in zoomed pixels, and dividing it by 0.4 gives plan units: 200 becomes
        // 500, so camera 1 at x = 50 is stored at -450.
        const QPoint pt = CameraCentre(iID) - QPoint(200, 75) / Zoom;
        page.AddHotspot(iEmapID, HotSpotKind::Camera, iID, {{}, pt.x(), pt.y()});
    }
    page.Open(WindowSize);

    const auto show = [&](const char* szGroup) {
        page.ClickRow(szGroup);
        RunUntilPainted();
    };
    show("Large");
    Require(page.Items().size() == Hotspots, "the map is not shown");

    CReport report;
    // Small is shown between the timed runs; without it Large would be on show already and nothing
    // would switch.
    const double dSwitch = BestOf(
        DefaultRuns, [&] { show("Large"); }, [&] { show("Small"); });
    const double dDecode =
        BestOf(DefaultRuns, [&] { Require(!QImage(strPlan).isNull(), "no picture"); });
    report.Ratio("switch to a map of 1,000 hotspots", dSwitch, "decoding its JPEG once", dDecode,
                 2);

    const double dPan = MeasurePan(*page.View()->GetMapNode());
    report.Ratio("one pan frame at zoom 0.4", dPan, "a bare scene with as many items",
                 MeasureBarePan(strPlan, page.View()->size()), 1.5);

    const double dStall = MedianOfSamples([&] {
        return std::max(MeasureZoomStall(page, "m_pBtnMapEnlarge"),
                        MeasureZoomStall(page, "m_pBtnMapReduce"));
    });
    report.Ratio("longest stall in a zoom step and its saves", dStall, "one switch to that map",
                 dSwitch, 1);

    // Comes last, so that panning and zooming are measured in the mode in which the page opens.
    page.ToggleMode();
    report.Ratio("add 50 hotspots in one dialog",
                 MedianOfSamples([&] { return MeasureAdding(page, iEmapID); }),
                 "one switch to that map", dSwitch, 5);
    return report.GetExitCode();
}
