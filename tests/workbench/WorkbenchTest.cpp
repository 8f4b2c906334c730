/*
 * Drives the workbench as a user would, by clicks, drags and menu picks, and checks the journal of
 * device and engine commands, the pictures and the texts on screen. `init()` and `cleanup()` give
 * each test, and each row of its data, an application and a data folder of its own; one test also
 * starts the built program. The helpers build on one another: `PlayBack()` begins with `Show()`,
 * which selects a cell, opens a camera from the tree and waits for moving video. Effects that come
 * later are waited for, while those of a click itself are compared straight away.
 */
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "OvraPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "OvraPlayWindow/ui/Menu/ConvertPlaybackMenuWidget.h"
#include "OvraPlayWindow/ui/Menu/PrecisePositionMenuWidget.h"
#include "OvraPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "OvraPlayWindow/ui/Tag/PlaybackEditTag.h"
#include "ovraclient/Camera.h"
#include "support/ModalAnswer.h"
#include "support/ModelRows.h"
#include "support/RunningVideo.h"
#include "workbench/window/CellGrid.h"
#include "workbench/window/WorkbenchApplication.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

using namespace Test;

namespace {

int CountCommands(const char* pKind, const QJsonObject& filter)
{
    return Journal::Records(pKind, filter).size();
}

void Drag(QWidget* pWidget, const QPoint& ptFrom, const QPoint& ptTo)
{
    QTest::mousePress(pWidget, Qt::LeftButton, {}, ptFrom);
    // The test library's own move would carry no button.
    QMouseEvent move(QEvent::MouseMove, ptTo, Qt::NoButton, Qt::LeftButton, {});
    // Delivered before the call returns, so the widget has handled the move when the release
    // comes. The single move goes all the way to `ptTo`.
    QApplication::sendEvent(pWidget, &move);
    QTest::mouseRelease(pWidget, Qt::LeftButton, {}, ptTo);
}

/// Pixels of pure red, green or blue, which the simulated scene does not have.
int CountMarks(const QWidget& window)
{
    const QImage picture = Video::Grab(window);
    int iCount = 0;
    for (int iY = 0; iY < picture.height(); ++iY) {
        for (int iX = 0; iX < picture.width(); ++iX) {
            // The mask drops the alpha byte, so opaque red, 0xFFFF0000, compares equal to
            // 0xFF0000.
            const QRgb rgb = picture.pixel(iX, iY) & RGB_MASK;
            iCount += rgb == 0xFF0000 || rgb == 0x00FF00 || rgb == 0x0000FF;
        }
    }
    return iCount;
}

} // namespace

/// On the demo site.
class WorkbenchTest : public QObject
{
    Q_OBJECT

    template <class Widget = QWidget>
    Widget* Find(const char* pName = "")
    {
        // A null string matches any name, so `Find<CEventPlayWindow>()` gives the first child of
        // that type.
        return m_app->Page().findChild<Widget*>(*pName ? pName : QString());
    }

    CStreamPlayWindow* Cell(int iIndex = 0) { return m_app->Page().Grid().Cells().at(iIndex); }
    // `click()` does nothing on a disabled button; such a press shows only in the checks that
    // follow it.
    void Press(const char* pName) { Find<QAbstractButton>(pName)->click(); }

    void ChooseRow(const QString& strText)
    {
        auto* pTree = Find<QTreeView>("m_pCameraTree");
        pTree->setCurrentIndex(FindRow(*pTree->model(), strText));
    }

    void OpenCamera(const QString& strName)
    {
        ChooseRow(strName);
        auto* pTree = Find<QTreeView>("m_pCameraTree");
        // Emitted directly, so the row need not be scrolled into view or have a position on the
        // screen.
        emit pTree->doubleClicked(pTree->currentIndex());
    }

    bool Show(const QString& strCamera, int iCell = 0)
    {
        // The click selects the cell, and the camera opens in the selected one.
        QTest::mouseClick(Cell(iCell), Qt::LeftButton);
        OpenCamera(strCamera);
        return Video::WaitUntilMoving(*Cell(iCell));
    }

    // Chooses from the first cell's context menu. A failed check ends only this helper; the
    // calling test is marked as failed but runs on.
    void Pick(const QString& strAction)
    {
        // Must stand ready before the signal: the menu is opened and answered while the signal is
        // being emitted, and `WasAsked()` is checked right after it.
        const CModalAnswer answer(PickAction(strAction));
        emit Cell()->customContextMenuRequested({});
        QVERIFY(answer.WasAsked());
    }

    bool PlayBack(const QString& strCamera)
    {
        if (!Show(strCamera))
            return false;
        Pick("10min");
        // Moving video alone would prove nothing, as the preview was moving already. So the
        // playback has to be shown first.
        return QTest::qWaitFor([this] { return Cell()->IsPlaybackShown(); }, Video::Patience)
               && Video::WaitUntilMoving(*Cell());
    }

    // Declared before the application, so that it is destroyed after it and the files outlive
    // their user.
    std::optional<QTemporaryDir> m_folder;
    std::optional<Workbench::CApplication> m_app;

private slots:
    void init()
    {
        // This also removes the folder of the test before, whose application `cleanup()` has
        // already destroyed.
        m_folder.emplace();
        m_app.emplace(Host::Options{{}, m_folder->path(), {}});
    }

    void cleanup() { m_app.reset(); }

    void programRunsAScriptAndQuits()
    {
        const QTemporaryDir folder;
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/cartolane-workbench",
                      {"--data", folder.path(), "--commands", "-"});
        // The input is left open after this line, so the program ends by the command and not by
        // the end of its input. The code 5 shows that the argument came through.
        program.write("quit code=5\n");
        QVERIFY(program.waitForFinished(Video::Patience));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 5);
    }

    void everyPanelSteersTheSelectedCell_data()
    {
        QTest::addColumn<QByteArray>("panel");
        for (const char* pName :
             {"m_pOrdinaryPanel", "m_pCompactPanel", "m_pFishEyePanel", "m_pFloatingPanel"})
            QTest::newRow(pName) << QByteArray(pName);
    }

    void everyPanelSteersTheSelectedCell()
    {
        QFETCH(QByteArray, panel);
        // "Main gate" is opened last and leaves cell 0 selected. The click on cell 1 then has to
        // turn the panel to "Yard".
        QVERIFY(Show("Yard", 1) && Show("Main gate", 0));
        QTest::mouseClick(Cell(1), Qt::LeftButton);
        QTest::mouseClick(Find(panel)->findChild<QWidget*>("m_pBtnLeft"), Qt::LeftButton);
        // Pressing and releasing the button send one command each, and only the second has `stop`
        // set.
        QCOMPARE(CountCommands("device", {{"command", "ptz"}}), 2);
        QCOMPARE(CountCommands("device", {{"channel", 3}, {"code", 23}, {"stop", true}}), 1);

        // A move ends auto pan, so the centre starts it again.
        for (const char* pButton : {"m_pBtnMiddle", "m_pBtnLeft", "m_pBtnMiddle"})
            QTest::mouseClick(Find(panel)->findChild<QWidget*>(pButton), Qt::LeftButton);
        QCOMPARE(CountCommands("device", {{"channel", 3}, {"code", 29}, {"stop", false}}), 2);
    }

    void positioningWorksFromEitherPanel()
    {
        QVERIFY(Show("Yard"));
        Press("m_pBtnFloat");
        // The journal keeps the first panel's command, so the expected count grows: 1, then 2.
        int iCount = 0;
        for (const char* pPanel : {"m_pFloatingPanel", "m_pOrdinaryPanel"}) {
            auto* pButton = Find(pPanel)->findChild<QAbstractButton*>("m_pBtn3D");
            pButton->click();
            Drag(Cell(), {50, 50}, {200, 150});
            QCOMPARE(CountCommands("device", {{"command", "position-3d"}}), ++iCount);
            // Clicked a second time to switch positioning off again, so that both panels start
            // from the same state.
            pButton->click();
        }
    }

    void groupIsCycledThrough()
    {
        ChooseRow("Campus");
        Find<QSpinBox>("m_pCycleSeconds")->setValue(1);
        Press("m_pBtnCycle");
        // Seeing camera 2 started shows that the cycle runs.
        VIDEO_VERIFY(CountCommands("engine", {{"command", "start-preview"}, {"camera", 2}}) > 0);

        // Paused, so that the cell does not move on while its list is being changed.
        Press("m_pBtnPauseCycle");
        ChooseRow("Corridor");
        Press("m_pBtnAddToCycle");
        m_app->Session().Commands().Run("delete camera 4");
        // The removal may reach the cell only through the event loop, hence the retry. The camera
        // added last, 7, must still be at the back.
        QTRY_COMPARE(Cell()->GetCycleCameras().size(), 4u);
        QCOMPARE(Cell()->GetCycleCameras().back()->GetID(), 7u);
        Press("m_pBtnStopCycle");
        QVERIFY(Cell()->GetCycleCameras().empty());
    }

    void thermalRulesAreAddedAndDeleted()
    {
        QVERIFY(Show("Energy centre"));
        QCOMPARE(CountCommands("device", {{"command", "thermometry"}, {"action", "open"}}), 1);
        Pick("RegionThermometry");
        Drag(Cell(), {60, 60}, {200, 160});
        QCOMPARE(CountCommands("device", {{"command", "thermometry"}, {"action", "set"}}), 1);

        // The rule can be hit once the device has streamed it back.
        Pick("Cancel");
        // A click made too early hits nothing, so it is repeated until a deletion is recorded. The
        // point (100, 100) lies inside the area dragged from (60, 60) to (200, 160).
        QVERIFY(QTest::qWaitFor(
            [this] {
                QTest::mouseClick(Cell(), Qt::LeftButton, {}, {100, 100});
                return CountCommands("device", {{"action", "delete"}}) > 0;
            },
            Video::Patience));
    }

    void playbackHasWhatTheMapLeavesOut()
    {
        QVERIFY(PlayBack("Loading docks"));

        // The search for labels may still run when the picture already moves. It has to end before
        // a tag is added and the rows are counted.
        VIDEO_VERIFY(
            !Cell()->findChild<OvraPlayWindow::CSearchLabelFileController*>()->IsSearching());
        Pick("Quick Add Tag");
        Pick("Edit Tag");
        const auto* pEditor = Cell()->findChild<OvraPlayWindow::CPlaybackEditTag*>();
        QVERIFY(pEditor);
        QCOMPARE(pEditor->findChild<QAbstractItemView*>()->model()->rowCount(), 1);

        const QDateTime time = QDateTime::currentDateTime().addSecs(-3600);
        // Stands in for a choice in the menu's date field. The engine's seek is recorded in whole
        // seconds, so it can be compared exactly.
        emit Cell()->findChild<OvraPlayWindow::CPrecisePositionMenuWidget*>()->SignalDateChanged(
            time);
        QCOMPARE(CountCommands("engine", {{"command", "seek"}, {"to", time.toSecsSinceEpoch()}}),
                 1);
        Pick("Reverse Play");
        VIDEO_COMPARE(CountCommands("engine", {{"command", "start-playback"}, {"reverse", true}}),
                      1);
        QVERIFY(Video::WaitUntilMoving(*Cell()));

        Pick("Preview");
        QCOMPARE(Video::Running(), "9");
        Pick("Basic");
        QVERIFY(Find<QLabel>("m_pRequestLabel")->text().contains("basic"));
    }

    void playbackIsConverted()
    {
        QVERIFY(PlayBack("Loading docks"));
        auto* pForm = Cell()->findChild<OvraPlayWindow::CConvertPlaybackMenuWidget*>();
        // The button is clicked without opening the menu, so this checks that a user could have
        // reached it.
        QVERIFY(pForm->menuAction()->isVisible() && pForm->menuAction()->isEnabled());
        pForm->findChild<QPushButton*>()->click();
        VIDEO_COMPARE(CountCommands("engine", {{"command", "start-playback"}, {"convert", true}}),
                      1);
        QVERIFY(Video::WaitUntilMoving(*Cell()));
    }

    void playbackOfSpecialCameras()
    {
        QVERIFY(PlayBack("Car park"));
        Pick("Panoramic View");
        QCOMPARE(CountCommands("engine", {{"command", "panoramic-view"}, {"on", true}}), 1);

        // Ends the first playback. Were it still shown, the wait for the next one in `PlayBack()`
        // could be over too soon.
        Pick("Preview");
        QVERIFY(PlayBack("Energy centre"));
        Pick("Enable Temperature Display");
        QWidget* pPane = Cell()->findChild<OvraPlayWindow::CInstantPlaybackDisplayWnd*>();
        QTest::mouseClick(pPane, Qt::LeftButton, {}, {100, 100});
        QVERIFY2(QToolTip::text().contains("Current Temperature:"), qPrintable(QToolTip::text()));
    }

    void areasAreDrawnReadAndCleared_data()
    {
        QTest::addColumn<QString>("strType");
        QTest::addColumn<QString>("strReadout");
        // The drag from (88, 72) to (176, 144) in a window of 352x288 underlies all five readouts.
        // Here a row has 22 squares of 16 pixels: 88 / 16 = 5.5 and 176 / 16 = 11, so squares 5 to
        // 11 are set, seven in all. The line breaks pin the whole row.
        QTest::newRow("grid") << "Motion grid"
                              << "\n.....#######..........\n";
        QTest::newRow("cover") << "Cover area"
                               << "(88, 72) to (176, 144)";
        QTest::newRow("expert") << "Motion expert"
                                << "0: (88, 72) to (176, 144)";
        // As fractions of the window: 88 / 352 = 72 / 288 = 0.25, and twice that for the other
        // end.
        QTest::newRow("region") << "Enter region"
                                << "0: (0.25, 0.25) (0.50, 0.50)";
        QTest::newRow("line") << "Traverse line"
                              << "0: (0.25, 0.25) to (0.50, 0.50)";
    }

    void areasAreDrawnReadAndCleared()
    {
        QFETCH(QString, strType);
        QFETCH(QString, strReadout);
        Find<QTabWidget>("m_pTabs")->setCurrentWidget(Find("m_pAreaEditor"));
        OpenCamera("Main gate");
        auto* pWindow = Find<CEventPlayWindow>();
        const auto* pReadout = Find<QPlainTextEdit>("m_pReadout");
        QVERIFY(Video::WaitUntilMoving(*pWindow));
        Find<QComboBox>("m_pTypeBox")->setCurrentText(strType);

        // Both roads must give the same readout and visible marks. Each pass clears up after
        // itself, so the second starts from nothing.
        for (const char* pRoad : {"Draw callback", "Shape lists"}) {
            Find<QComboBox>("m_pRoadBox")->setCurrentText(pRoad);
            Press("m_pBtnDraw");
            // This type needs its first corner set by a click before the drag adds the next.
            if (strType == "Enter region")
                QTest::mouseClick(pWindow, Qt::LeftButton, {}, {88, 72});
            Drag(pWindow, {88, 72}, {176, 144});
            // The editor updates its readout through the event queue after a release, so it is not
            // there yet when `Drag()` returns.
            QTRY_VERIFY2(pReadout->toPlainText().contains(strReadout),
                         qPrintable(pReadout->toPlainText()));
            VIDEO_VERIFY(CountMarks(*pWindow) > 50);

            Press("m_pBtnClearAll");
            QCOMPARE(pReadout->toPlainText(), "");
            // The text is cleared within the click, but the marks go only with the next picture
            // drawn.
            VIDEO_COMPARE(CountMarks(*pWindow), 0);
        }
    }
};

QTEST_MAIN(WorkbenchTest)
#include "WorkbenchTest.moc"
