#include "e2e/HostFixture.h"
#include "e2e/StoredMaps.h"
#include "host/app/Program.h"
#include "ovraclient/OperationLog.h"
#include "resources/Resources.h"
#include "support/DatabaseFile.h"
#include "support/MapPageDriver.h"
#include "support/QtWarnings.h"
#include "support/RunningVideo.h"

#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QtTest>

using namespace Test;
using ovraclient::LogType;

namespace {

/// The camera "Dock", on the warehouse's map.
constexpr int Dock = 4;
/// The group of the office's map, where the shift starts after the restart.
constexpr int Office = 1;
constexpr int PlaybackLeadSeconds = 30;

/// Our X server has no window manager, so no window gets the focus unless it is asked for. A menu
/// opened from a window without it takes the focus with its grab, and gives it to nobody when it
/// closes; X tells of that late, and if the news comes while the next menu is open, the application
/// counts as left and Qt closes that menu before it is answered. The operator's click gives the
/// window the focus first, and the menu gives it back.
void PickFromMenu(QWidget* pWidget, const QPoint& pt, const QString& strAction)
{
    QWidget* pWindow = pWidget->window();
    pWindow->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), pWindow);

    const CModalAnswer answer(PickAction(strAction));
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pWidget->mapToGlobal(pt));
    QApplication::sendEvent(pWidget, &event);
    QTRY_VERIFY2(answer.WasAsked(), qPrintable(strAction));
    QTRY_COMPARE(QApplication::activeWindow(), pWindow);
}

} // namespace

/// One night, from an empty data folder to the end of the program.
class OperatorShiftTest : public QObject
{
    Q_OBJECT

    CMapPageDriver Page() { return CMapPageDriver(m_pHost->Find<QWidget>("CElectronicMapClass")); }

    /// What the map shows of one item.
    QImage GrabItem(const QString& strName)
    {
        const auto* pView = Page().Child<QGraphicsView>("m_pViewMap");
        const QRect area = pView->mapFromScene(Page().Item(strName)->sceneBoundingRect())
                               .boundingRect()
                               .intersected(pView->viewport()->rect());
        return pView->viewport()->grab(area).toImage();
    }

    /// The preview on show; null when there is none.
    QDialog* Preview()
    {
        for (QDialog* pDialog : m_pHost->App().Window().findChildren<QDialog*>()) {
            if (pDialog->inherits("Cartolane::CEmapPreviewDlg") && pDialog->isVisible())
                return pDialog;
        }
        return nullptr;
    }

    void PickFromVideo(const QString& strAction)
    {
        QWidget* pSurface = Video::FindSurface(*Preview());
        QVERIFY(pSurface);
        PickFromMenu(pSurface, pSurface->rect().center(), strAction);
    }

    void BuildTwoLinkedMaps()
    {
        QCOMPARE(QueryFile("SELECT * FROM Emap;"), QStringList());
        const QString strPlan = m_pHost->Path("plan.png");
        QImage plan(900, 600, QImage::Format_RGB32);
        plan.fill(Qt::darkGray);
        QVERIFY(plan.save(strPlan));

        const CMapPageDriver page = Page();
        QPoint ptBy(0, 120);
        const auto addMap = [&](const QString& strGroup) {
            page.ClickRow(strGroup);
            page.Press("m_pBtnAddMap", EnterMap(strGroup + " plan", strPlan));
            QTRY_VERIFY(page.Row(strGroup + " plan").isValid());
        };
        // Each arrives at the same place, and is moved out of the way of the next.
        const auto add = [&](const char* pButton, const QString& strName) {
            page.Press(pButton, ChooseElements({strName}));
            QTRY_VERIFY(page.Item(strName));
            page.DragItem(strName, ptBy += {70, 30});
        };
        addMap("Warehouse");
        add("m_pBtnAddCameraHotspot", "Dock");
        add("m_pBtnAddDoorHotspot", "Shutter");
        addMap("Office");
        add("m_pBtnAddAlarmInHotspot", "Fence");
        add("m_pBtnAddAlarmRegion", "Vault");
        add("m_pBtnAddAlarmOutHotspot", "Horn");
        add("m_pBtnAddHotRegion", "Warehouse plan");
        QVERIFY(QFile::remove(strPlan));
    }

    void Restart()
    {
        m_pHost->Restart();
        QVERIFY(QTest::qWaitForWindowExposed(&m_pHost->App().Window(), Video::Patience));
        QCOMPARE(Page().Items(), QStringList({"Fence", "Horn", "Vault", "Warehouse plan"}));
        // Each element is shown where the database has it.
        QCOMPARE(StoredMaps::CanvasDifferences(Page(), Office), QStringList());
    }

    void FollowAnAlarmToTheOtherMap()
    {
        // The hot zone shows the alarm of the map that it leads to.
        const QImage quiet = GrabItem("Warehouse plan");
        m_tRaised = QDateTime::currentSecsSinceEpoch();
        m_pHost->Run(QString("raise camera %1 thread=true").arg(Dock));
        QTRY_VERIFY_WITH_TIMEOUT(GrabItem("Warehouse plan") != quiet, Video::Patience);
        Page().ClickItem("Warehouse plan");
        QTRY_COMPARE(Page().Items(), QStringList({"Dock", "Shutter"}));
    }

    void PlayItBackAndGoLive()
    {
        Page().DoubleClickItem("Dock");
        QVERIFY(Preview() && Video::WaitUntilMoving(*Preview()));
        QCOMPARE(Video::Running(), "p4");
        const QJsonObject start = Journal::Records("engine", {{"command", "start-playback"}})[0];
        const qint64 tAlarm = start["from"].toInt() + PlaybackLeadSeconds;
        QVERIFY(tAlarm >= m_tRaised && tAlarm <= QDateTime::currentSecsSinceEpoch());

        PickFromVideo("Preview");
        VIDEO_COMPARE(Video::Running(), "4");
        QVERIFY(Video::WaitUntilMoving(*Preview()));
    }

    void SteerAndTakeASnapshot()
    {
        PickFromVideo("Open Window PTZ Control");
        const QWidget* pSurface = Video::FindSurface(*Preview());
        const QPoint ptLeft(pSurface->width() / 10, pSurface->height() / 2);
        QTest::mouseClick(Preview()->windowHandle(), Qt::LeftButton, {},
                          pSurface->mapTo(Preview(), ptLeft));
        for (const bool bStop : {false, true}) {
            const QJsonObject move{{"command", "ptz"}, {"channel", Dock}, {"stop", bStop}};
            VIDEO_COMPARE(Journal::Records("device", move).size(), 1);
        }

        PickFromVideo("Snapshot");
        VIDEO_COMPARE(Journal::LogTypes().count(LogType::LiveSnapshot), 1);
    }

    void OpenTheDoor()
    {
        const auto* pView = Page().Child<QGraphicsView>("m_pViewMap");
        const QPointF ptDoor = Page().Item("Shutter")->sceneBoundingRect().center();
        PickFromMenu(pView->viewport(), pView->mapFromScene(ptDoor), "Open Door");
        const QJsonObject command{{"door", 3}, {"open", true}, {"always", false}};
        VIDEO_COMPARE(Journal::Records("device", command).size(), 1);
    }

    void LookAtTheHistory()
    {
        m_pHost->Run(
            QString("pulse camera %1 type=face-match name=Stranger similarity=88").arg(Dock));
        Page().Press("m_PBtnShowHistory");
        const auto shown = [this](const char* pLabel) {
            const auto* pFound = m_pHost->Find<QLabel>(pLabel);
            return pFound && pFound->isVisible() ? pFound->text() : QString();
        };
        VIDEO_COMPARE(shown("m_AlarmName"), "Stranger");
        QCOMPARE(shown("m_MapName"), "Warehouse plan");
        QCOMPARE(shown("m_CameraID"), "Dock");
        const auto* pTime = m_pHost->Find<QLabel>("m_AlarmTime");
        QTRY_VERIFY(pTime->width() >= pTime->fontMetrics().horizontalAdvance(pTime->text()));
    }

    void QuitWithTheVideoRunning()
    {
        QCOMPARE(Video::Running(), "4");
        QTimer::singleShot(0, this, [this] { m_pHost->App().Window().close(); });
        QCOMPARE(Host::RunUntilQuit(m_pHost->App().Session()), EXIT_SUCCESS);
        m_pHost->Stop();
        QCOMPARE(Video::Running(), "");
    }

    void CheckTheDatabaseAndTheFiles()
    {
        QCOMPARE(QueryFile("PRAGMA integrity_check;"), QStringList("ok"));
        QCOMPARE(QueryFile("SELECT ID, Name, GroupID FROM Emap ORDER BY ID;"),
                 QStringList({"1|Warehouse plan|2", "2|Office plan|1"}));
        QCOMPARE(QueryFile("SELECT Name, LocationEmapID FROM HotSpot ORDER BY ID;"),
                 QStringList({"Dock|1", "Shutter|1", "Fence|2", "Vault|2", "Horn|2"}));
        QCOMPARE(QueryFile("SELECT LocationEMapID, AssociatedEMapID FROM HotZone;"),
                 QStringList("2|1"));
        // Each was dragged to a place of its own.
        QCOMPARE(QueryFile("SELECT COUNT(DISTINCT XPos || ' ' || YPos) FROM (SELECT XPos, YPos "
                           "FROM HotSpot UNION ALL SELECT XPos, YPos FROM HotZone);"),
                 QStringList("6"));

        for (const auto& [pFolder, iCount] : {std::pair("data/map", 2), {"data/snapshots", 1}}) {
            int iFound = 0;
            QDirIterator files(m_pHost->Path(pFolder), QDir::Files, QDirIterator::Subdirectories);
            for (; files.hasNext(); ++iFound)
                QVERIFY2(Video::HasPicture(QImage(files.next())), qPrintable(files.filePath()));
            QCOMPARE(iFound, iCount);
        }
        QCOMPARE(LogText(), QByteArray());
    }

    void CheckTheJournal()
    {
        // Going live reads the presets' names, which is logged as PTZ control too.
        const std::pair<LogType, int> logs[] = {
            {LogType::MapAdded, 2},        {LogType::HotspotAdded, 5},
            {LogType::HotZoneAdded, 1},    {LogType::PlaybackStarted, 1},
            {LogType::PlaybackStopped, 1}, {LogType::LiveViewStarted, 1},
            {LogType::PtzControl, 2},      {LogType::LiveSnapshot, 1},
            {LogType::LiveViewStopped, 1}};
        QList<int> listLogged = Journal::LogTypes();
        for (const auto& [enumType, iCount] : logs)
            QVERIFY2(listLogged.removeAll(enumType) == iCount, QByteArray::number(enumType));
        QCOMPARE(listLogged, QList<int>());
        QCOMPARE(Journal::DeviceCommands(), QStringList({"thermometry", "ptz", "ptz", "door"}));

        // The operator was told where the snapshot is, and of no failure.
        const QStringList listMessages = Journal::Messages();
        QCOMPARE(listMessages.size(), 1);
        QVERIFY(listMessages[0].contains("snapshots/Dock") && QFile::exists(listMessages[0]));
        QVERIFY(!Journal::Text().contains(qgetenv("TEST_PASSWORD")));
    }

    std::unique_ptr<CHostFixture> m_pHost;
    qint64 m_tRaised = 0;

private slots:
    void aWholeShift()
    {
        const CQtWarnings warnings;
        QApplication::setQuitOnLastWindowClosed(false);
        Resources::ApplySkin(*qApp);
        m_pHost = std::make_unique<CHostFixture>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_pHost->App().Window(), Video::Patience));

        using Self = OperatorShiftTest;
        for (const auto step :
             {&Self::BuildTwoLinkedMaps, &Self::Restart, &Self::FollowAnAlarmToTheOtherMap,
              &Self::PlayItBackAndGoLive, &Self::SteerAndTakeASnapshot, &Self::OpenTheDoor,
              &Self::LookAtTheHistory, &Self::QuitWithTheVideoRunning,
              &Self::CheckTheDatabaseAndTheFiles, &Self::CheckTheJournal}) {
            (this->*step)();
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(warnings.Texts(), QStringList());
    }

    void cleanup() { m_pHost.reset(); }
};

QTEST_MAIN(OperatorShiftTest)
#include "OperatorShiftTest.moc"
