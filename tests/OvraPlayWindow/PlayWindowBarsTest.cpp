#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBar.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayToolBar.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "Tesselkit/File.h"
#include "support/Legibility.h"

#include <QToolButton>
#include <QtTest>

using namespace OvraPlayWindow;
using Live = LiveViewAction;
using Playback = PlaybackActionType;
using State = CStreamPlayStateBar::State;

namespace {

struct Window : QWidget
{
    explicit Window(int width)
    {
        resize(width, 300);
        show();
    }
};

struct ToolBar
{
    ToolBar()
    {
        live.CreateMenu({Live::Preview, Live::Snapshot, Live::Record, Live::Playback, Live::EZoom,
                         Live::UnlockDoor, Live::DoorMenu, Live::ManualThermometry});
        playback.CreateMenu({Playback::ReversePlay, Playback::SequencePlay, Playback::Fast,
                             Playback::Slow, Playback::Snapshot, Playback::Record,
                             Playback::Preview});
        bar = new CStreamPlayToolBar(&live, &playback, &window);
        bar->resize(window.width(), 26);
        bar->show();
    }

    /// From left to right.
    QList<QToolButton*> Buttons() const
    {
        QCoreApplication::sendPostedEvents();
        QMultiMap<int, QToolButton*> buttons;
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (button->isVisible())
                buttons.insert(button->x(), button);
        }
        return buttons.values();
    }

    QString Row() const
    {
        QStringList texts;
        for (const QToolButton* button : Buttons())
            texts.append(button->toolTip());
        return texts.join('|');
    }

    Window window{600};
    CLiveViewMenuMgr live{&window};
    CPlaybackMenuManager playback{&window};
    CStreamPlayToolBar* bar;
};

} // namespace

class PlayWindowBarsTest : public QObject
{
    Q_OBJECT

private slots:
    void theStateBarKeepsToTheCornerAndHidesWhenEmpty()
    {
        Window window(300);
        CStreamPlayStateBar bar(1, &window, 0);
        QVERIFY(bar.isHidden());
        bar.AddState(State::Talk);
        bar.AddState(State::MotionRecord);
        bar.AddState(State::ManualRecord);
        bar.SetOffset(-5);
        QCOMPARE(bar.geometry(), QRect(267, 1, 32, 18));
        QCOMPARE(bar.findChild<QLabel*>("m_pLabRecordState")->toolTip(), "Manual Record");

        bar.RemoveState(State::ScheduleRecord);
        bar.SetOffset(16);
        QCOMPARE(bar.geometry(), QRect(267, 1, 16, 18));
        QVERIFY(bar.isVisible());
        bar.RemoveState(State::Talk);
        QVERIFY(bar.isHidden());
    }

    /// The pictures' paths are put together at run time.
    void everyStateHasAPictureThatLoads()
    {
        Window window(300);
        CStreamPlayStateBar bar(1, &window, 0);
        const QRegularExpression picture(R"(url\((.+)\))");
        QSet<QString> paths;
        for (int code = int(State::Playback); code <= int(State::EventRecord); ++code) {
            bar.AddState(State(code));
            for (const QLabel* label : bar.findChildren<QLabel*>(QRegularExpression("State$")))
                paths << picture.match(label->styleSheet()).captured(1);
        }
        QCOMPARE(paths.size(), 9);
        for (const QString& path : qAsConst(paths))
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    void alarmsAreListedByTypeWithoutRepeats()
    {
        Window window(300);
        CStreamPlayStateBar bar(1, &window, 0);
        const auto* icon = bar.findChild<QLabel*>("m_pLabAlarmState");
        bar.AddAlarm(5, "A");
        bar.AddAlarm(2, "B");
        bar.AddAlarm(9, "A");
        QCOMPARE(icon->toolTip(), "B\nA");
        bar.RemoveAlarm(2);
        bar.RemoveAlarm(5);
        QCOMPARE(icon->toolTip(), "A");
        QVERIFY(icon->isVisible());

        bar.RemoveAllState();
        bar.AddState(State::Sound);
        QVERIFY(bar.isVisible() && icon->isHidden());
    }

    void theSpeedShowsOnlyDuringPlayback()
    {
        Window window(300);
        CStreamPlayStateBar bar(1, &window, 0);
        const auto* speed = bar.findChild<QLabel*>("m_pLabPlaybackSpeed");
        bar.SetPlaybackSpeed(0);
        QVERIFY(speed->isHidden());

        bar.AddState(State::Playback);
        const std::pair<int, const char*> cases[] = {{-4, "1/16x"}, {0, "1x"}, {7, ""}, {2, "4x"}};
        for (const auto& [code, text] : cases) {
            bar.SetPlaybackSpeed(code);
            QCOMPARE(speed->isVisible() ? speed->text() : "", text);
        }
        bar.RemoveState(State::Playback);
        QVERIFY(bar.isHidden());
    }

    void theTipElidesAndNeverReadsMarkup()
    {
        Window window(400);
        CLiveViewEventTip tip(1, &window);
        const QString text = "Gate <b>2 " + QString(200, 'x');
        tip.SetEventText(text);
        QCOMPARE(tip.geometry(), QRect(1, 1, 398, 298));
        QCOMPARE(tip.textFormat(), Qt::PlainText);
        QVERIFY(tip.text().startsWith("Gate <b>2 x") && tip.text().size() < text.size());
        QCOMPARE(tip.toolTip(), text);

        tip.show();
        tip.SetEventText({});
        QVERIFY(!tip.HasText() && tip.isVisible() && !tip.text().isEmpty());
        tip.AdjustGeometry();
        QVERIFY(tip.isHidden());
    }

    void theTipReadsOverAnyPicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("bright") << "white";
        QTest::newRow("dark") << "black";
        QTest::newRow("grey") << "#b0b0b0";
    }

    void theTipReadsOverAnyPicture()
    {
        QFETCH(QString, picture);
        Window window(400);
        window.setObjectName("m_pVideo");
        window.setStyleSheet(
            QString("#m_pVideo { background: %1; }").arg(picture)
            + Tesselkit::CFile::ReadAll(":/OvraClient/Qss/Qss/OvraPlayWindow/OvraPlayWindow.qss"));
        CLiveViewEventTip tip(1, &window);
        tip.setObjectName("m_pLiveViewEventTip");
        tip.SetEventText("Reconnecting to the camera...");
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(tip.geometry(), QRect(1, 1, 398, 298));
        const QStringList listFound = Test::IllegibleWidgets(window);
        QVERIFY2(listFound.isEmpty(), qPrintable(listFound.join('\n')));
        // The backing lies behind the text only: the picture shows in the tip's corners.
        const QImage shot = window.grab().toImage();
        QCOMPARE(QColor(shot.pixel(tip.geometry().topLeft() + QPoint(4, 4))), QColor(picture));
    }

    void eachModeShowsItsOwnButtons()
    {
        ToolBar tools;
        QCOMPARE(tools.Row(), "");
        tools.bar->SetPlayMode(PlayMode::LiveView, false);
        QCOMPARE(tools.Row(), "Snapshot|Start Recording|Playback");

        tools.bar->SetPlayMode(PlayMode::Playback, false);
        tools.bar->SetUnlockDoorVisible(true);
        tools.bar->SetManualThermometryVisible(true);
        QCOMPARE(tools.Row(), "Sequence Play|Slow|Fast|Snapshot|Start Recording|Preview");
        QVERIFY(!tools.live.GetAction(Live::Snapshot)->isVisible());

        tools.bar->SetPlayMode(PlayMode::Playback, true);
        tools.bar->SetRecordVisible(false);
        QCOMPARE(tools.Row(), "Reverse Play|Sequence Play|Slow|Fast|Snapshot|Preview");

        tools.bar->SetPlayMode(PlayMode::LiveView, false);
        QCOMPARE(tools.Row(), "Unlock Door|Snapshot|Start Recording|Playback|Manual Thermometry");
        QVERIFY(tools.live.GetAction(Live::OpenDoor)->isVisible());
    }

    void theLayoutChangesWhileTheBarIsInUse()
    {
        ToolBar tools;
        tools.bar->SetPlayMode(PlayMode::LiveView, false);
        // Zoom, a playback kind, nonsense, snapshot switched off, relay, recording, preview.
        tools.bar->SetToolbarStruct({{5, 9, 44, 1, 6, 2, 0, -1, 8, 9, 10, 11},
                                     {true, true, true, false, true, true, true, true}});
        tools.live.SetActionEnabled(Live::Snapshot, true);
        tools.bar->SetPlayMode(PlayMode::LiveView, false);
        QCOMPARE(tools.Row(), "Open Zoom|Playback|Start Recording|Stop Preview");
        QVERIFY(tools.live.GetAction(Live::Snapshot)->isVisible());

        tools.bar->SetToolbarStruct({});
        tools.bar->SetPlayMode(PlayMode::LiveView, false);
        QCOMPARE(tools.Row(), "Snapshot|Start Recording|Playback");
    }

    void aButtonActsLikeItsMenuItem()
    {
        ToolBar tools;
        QSignalSpy pressed(tools.bar, &CStreamPlayToolBar::SignalToolButtonPressed);
        QSignalSpy triggered(&tools.live, &CLiveViewMenuMgr::SignalLiveViewActionTriggered);
        tools.live.SetActionEnabled(Live::Snapshot, true);
        tools.bar->SetPlayMode(PlayMode::LiveView, false);

        QTest::mouseClick(tools.Buttons().first(), Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(triggered.takeFirst().at(0).value<Live>(), Live::Snapshot);

        QTest::mouseClick(tools.Buttons().last(), Qt::LeftButton);
        QVERIFY(tools.live.GetPlaybackRelayMenu()->isVisible());
        QVERIFY(triggered.isEmpty());
        tools.live.GetPlaybackRelayMenu()->close();

        tools.bar->SetManualThermometryVisible(true);
        tools.bar->SetPlayMode(PlayMode::LiveView, false);
        QTest::mouseClick(tools.Buttons().last(), Qt::LeftButton);
        QVERIFY(tools.live.GetManualThermometryMenu()->isVisible());
    }
};

QTEST_MAIN(PlayWindowBarsTest)
#include "PlayWindowBarsTest.moc"
