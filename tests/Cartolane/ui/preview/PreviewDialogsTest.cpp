#include "Cartolane/ui/preview/AlarmDisplayModel.h"
#include "Cartolane/ui/preview/AlarmHostPreview.h"
#include "Cartolane/ui/preview/DoorProperty.h"
#include "Cartolane/ui/preview/EmapPreviewDlg.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "ovraclient/OperationLog.h"
#include "ovraclient/Records.h"
#include "support/ModalAnswer.h"
#include "support/RunningVideo.h"

#include <QScreen>
#include <QTreeView>
#include <QtTest>

using namespace Cartolane;
using namespace Test;

namespace {

QToolButton* Button(const QWidget& dialog, const char* pName)
{
    return dialog.findChild<QToolButton*>(pName);
}

/// The size buttons that can be pressed.
QString Offered(const CEmapPreviewDlg& dialog)
{
    QStringList listNames;
    for (const char* pName : {"m_pBtnCIF", "m_pBtn4CIF", "m_pMaxBtn", "m_pNormalBtn"}) {
        if (Button(dialog, pName)->isEnabled() && !Button(dialog, pName)->isHidden())
            listNames << pName;
    }
    return listNames.join(' ');
}

void Pick(CStreamPlayWindow* pCell, const QString& strAction)
{
    const CModalAnswer answer(PickAction(strAction));
    emit pCell->customContextMenuRequested({});
    QVERIFY(answer.WasAsked());
}

void OpenRegion(CAlarmHostPreview& dialog, const std::vector<ID>& vcCameraIDs)
{
    dialog.show();
    dialog.SetCameraIds(vcCameraIDs);
    dialog.StartAllPreview();
}

int CountVisibleCells(const QWidget& dialog)
{
    const auto listCells = dialog.findChildren<CStreamPlayWindow*>();
    return std::count_if(listCells.begin(), listCells.end(), std::mem_fn(&QWidget::isVisible));
}

/// As "channel:code", with a "." after a stop.
QString PtzCommands()
{
    QStringList listCommands;
    for (const QJsonObject& record : Journal::Records("device", {{"command", "ptz"}})) {
        listCommands << QString("%1:%2%3")
                            .arg(record["channel"].toInt())
                            .arg(record["code"].toInt())
                            .arg(record["stop"].toBool() ? "." : "");
    }
    return listCommands.join(' ');
}

QString RowText(const QAbstractItemModel& model, int iRow)
{
    QStringList listCells;
    for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn)
        listCells << model.index(iRow, iColumn).data().toString();
    return listCells.join('|');
}

} // namespace

class PreviewDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeButtons()
    {
        CSiteFixture site;
        CEmapPreviewDlg dialog;
        dialog.show();
        QCOMPARE(dialog.size(), QSize(354, 320));
        QCOMPARE(Offered(dialog), "m_pBtn4CIF m_pMaxBtn");

        Button(dialog, "m_pBtn4CIF")->click();
        Button(dialog, "m_pMaxBtn")->click();
        QCOMPARE(dialog.size(), dialog.screen()->availableSize());
        QCOMPARE(Offered(dialog), "m_pBtnCIF m_pBtn4CIF m_pNormalBtn");

        Button(dialog, "m_pNormalBtn")->click();
        QCOMPARE(dialog.size(), QSize(706, 608));
        QCOMPARE(Offered(dialog), "m_pBtnCIF m_pMaxBtn");

        QTest::mouseDClick(dialog.findChild<QWidget*>("m_pTitleBar"), Qt::LeftButton);
        QCOMPARE(Offered(dialog), "m_pBtnCIF m_pBtn4CIF m_pNormalBtn");
        dialog.close();
        QCOMPARE(dialog.size(), QSize(354, 320));
        QCOMPARE(Offered(dialog), "m_pBtn4CIF m_pMaxBtn");
    }

    void playbackReplacesLiveViewAndBack()
    {
        CSiteFixture site;
        CEmapPreviewDlg dialog;
        dialog.show();
        const QDateTime alarmTime = QDateTime::currentDateTime().addSecs(-60);
        QVERIFY(dialog.StartPreview(1) && dialog.StartPlayback(2, alarmTime));
        VIDEO_VERIFY(dialog.IsPlaybacking() && Video::WaitUntilMoving(dialog));
        QCOMPARE(Video::Running(), "p2");
        QCOMPARE(Journal::Records("engine", {{"command", "start-playback"}}).last()["from"].toInt(),
                 alarmTime.toSecsSinceEpoch() - 30);

        QVERIFY(dialog.StartPreview(3) && Video::WaitUntilMoving(dialog));
        QCOMPARE(Video::Running(), "3");
        QVERIFY(!dialog.StartPlayback(3, {}));
        QCOMPARE(dialog.GetCameraId(), ovraclient::InvalidID);
    }

    void nothingStartsInADialogClosedDuringTheSearch()
    {
        CSiteFixture site;
        site.Run("search 1 slow");
        CEmapPreviewDlg closed;
        CEmapPreviewDlg witness;
        QVERIFY(closed.StartPlayback(1, QDateTime::currentDateTime()));
        QVERIFY(witness.StartPlayback(1, QDateTime::currentDateTime()));
        closed.close();

        site.Run("search 1 normal");
        witness.show();
        QVERIFY(Video::WaitUntilMoving(witness));
        QCOMPARE(Video::Running(), "p1");
        QVERIFY(!Journal::EngineCommands().contains("start-preview"));
    }

    void regionShowsItsFirstFourCamerasAndNoOthers()
    {
        CSiteFixture site;
        CAlarmHostPreview dialog;
        OpenRegion(dialog, {1, 2, 3, 4, 5});
        QCOMPARE(Video::Running(), "1 2 3 4");

        OpenRegion(dialog, {77, 5, 4});
        QCOMPARE(Video::Running(), "4 5");
        QCOMPARE(CountVisibleCells(dialog), 4);
        site.Run("delete camera 5");
        QTRY_COMPARE(Video::Running(), "4");
        QVERIFY(dialog.isVisible());

        OpenRegion(dialog, {2});
        QCOMPARE(Video::Running(), "2");
        QCOMPARE(CountVisibleCells(dialog), 1);
        QVERIFY(Video::WaitUntilMoving(dialog));

        QToolButton* pButton = Button(dialog, "m_pMaxNormalBtn");
        pButton->click();
        QVERIFY(dialog.IsMaximize() && pButton->styleSheet().contains("Normal.png"));
        pButton->click();
        QCOMPARE(dialog.size(), QSize(453, 460));
        QVERIFY(pButton->styleSheet().contains("FullScreen.png"));

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(Video::Running(), "");
    }

    void regionPlaysBackByTheDevicesClock()
    {
        CSiteFixture site;
        CAlarmHostPreview dialog;
        OpenRegion(dialog, {1});
        QVERIFY(Video::WaitUntilMoving(dialog));
        auto* pCell = dialog.findChild<CStreamPlayWindow*>();
        pCell->GotoRelayPlaybackOfCamera(pCell->GetPreviewCamera(), 60);
        VIDEO_COMPARE(Video::Running(), "1 p1");
        dialog.close();
        QCOMPARE(Video::Running(), "");
    }

    void noCameraIsLeftMoving_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("closed") << QByteArray("close");
        QTest::newRow("hidden") << QByteArray("hide");
        QTest::newRow("deleted") << QByteArray("deleteLater");
    }

    void noCameraIsLeftMoving()
    {
        QFETCH(QByteArray, slot);
        CSiteFixture site;
        QWidget page;
        auto* pDialog = new CAlarmHostPreview(&page);
        OpenRegion(*pDialog, {1, 3});
        CStreamPlayWindow* pCell = pDialog->findChildren<CStreamPlayWindow*>().at(1);
        QVERIFY(Video::WaitUntilMoving(*pCell));
        Pick(pCell, "Open Window PTZ Control");

        QTest::mousePress(pCell, Qt::LeftButton, {}, {pCell->width() / 2, 40});
        QCOMPARE(PtzCommands(), "3:21");
        QMetaObject::invokeMethod(pDialog, slot);
        QTRY_COMPARE(PtzCommands(), "3:21 3:21.");
    }

    void aReusedPreviewLogsPtzOnlyForWhatItReads_data()
    {
        QTest::addColumn<QString>("strPresets");
        QTest::addColumn<QList<int>>("listLogTypes");
        const int LiveView = ovraclient::LogType::LiveViewStarted;
        // The panel that follows the camera again reads its preset names, which is logged as PTZ.
        QTest::newRow("device keeps preset names")
            << "<Preset max='8' names='true'/>"
            << QList<int>{LiveView, ovraclient::LogType::PtzControl};
        QTest::newRow("names kept by the client") << "<Preset max='8'/>" << QList<int>{LiveView};
    }

    void aReusedPreviewLogsPtzOnlyForWhatItReads()
    {
        QFETCH(QString, strPresets);
        QFETCH(QList<int>, listLogTypes);
        CSiteFixture site;
        site.Run("ability camera 1 Ptz \"<Ptz>" + strPresets + "</Ptz>\"");
        CEmapPreviewDlg dialog;
        dialog.show();
        QVERIFY(dialog.StartPreview(1) && Video::WaitUntilMoving(dialog));
        auto* pCell = dialog.findChild<CStreamPlayWindow*>();
        QTest::mouseClick(pCell, Qt::LeftButton, {}, {10, 10});
        Pick(pCell, "Open Window PTZ Control");
        dialog.close();

        Journal::Clear();
        dialog.show();
        QVERIFY(dialog.StartPreview(1) && Video::WaitUntilMoving(dialog));
        QCOMPARE(Journal::LogTypes(), listLogTypes);
        QCOMPARE(PtzCommands(), "");
    }

    void cardRecordsAreNamed_data()
    {
        QTest::addColumn<int>("nCode");
        QTest::addColumn<QString>("strTypes");
        QTest::addColumn<QString>("strDirection");
        QTest::newRow("-1") << -1 << "|"
                            << "Exit";
        QTest::newRow("0") << 0 << "|"
                           << "";
        QTest::newRow("1") << 1 << "IC Card|Normal Card"
                           << "Enter";
        QTest::newRow("4") << 4 << "FingerPrint|Patrol Card"
                           << "Exit";
        QTest::newRow("8") << 8 << "|Relieve Card"
                           << "Exit";
        QTest::newRow("9") << 9 << "|"
                           << "Exit";
    }

    void cardRecordsAreNamed()
    {
        QFETCH(int, nCode);
        QFETCH(QString, strTypes);
        QFETCH(QString, strDirection);
        const qint64 tTime = QDateTime({2024, 5, 17}, {21, 30, 5}).toSecsSinceEpoch();
        CAlarmDisplayModel model;
        model.AddCardRecord({nCode, nCode, nCode, "Granted", "Zoë", "007", tTime + (1LL << 32)});
        QCOMPARE(RowText(model, 0),
                 "1|Granted|Zoë|" + strTypes + "|007|2024-05-17 21:30:05|" + strDirection);
    }

    void doorShowsOnlyItsOwnRecords()
    {
        CSiteFixture site;
        CDoorProperty dialog;
        const QAbstractItemModel& model = *dialog.findChild<QTreeView*>()->model();
        dialog.SetDoorId("door-1");
        site.Run("swipe 1 holder=Tom card=2");
        dialog.show();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 0).data().toInt(), 2);
        QCOMPARE(model.index(1, 2).data().toString(), "Tom");

        dialog.SetDoorId("");
        QCOMPARE(model.rowCount(), 0);
        site.Run("set personnel=false");
        dialog.SetDoorId("door-1");
        QCOMPARE(model.rowCount(), 0);
    }

    void doorVideoNeverOutstaysItsDoor()
    {
        CSiteFixture site;
        CDoorProperty dialog;
        const std::function<void()> endings[] = {[&] { dialog.GetCloseBtn()->click(); },
                                                 [&] { QTest::keyClick(&dialog, Qt::Key_Escape); },
                                                 [&] { dialog.close(); },
                                                 [&] { dialog.reject(); },
                                                 [&] { QVERIFY(!dialog.SetPreviewCamera(77)); },
                                                 [&] { site.Run("delete camera 2"); }};
        for (const auto& end : endings) {
            Journal::Clear();
            dialog.show();
            QVERIFY(dialog.SetPreviewCamera(2) && dialog.SetPreviewCamera(2));
            QCOMPARE(Journal::EngineCommands(), QStringList{"start-preview"});
            end();
            QTRY_COMPARE(Video::Running(), "");
        }

        site.Run("deny live-view");
        QVERIFY(!dialog.SetPreviewCamera(1));
        site.Run("allow live-view");
        QVERIFY(dialog.SetPreviewCamera(1));
        QCOMPARE(Video::Running(), "1");
    }

    void aRefusedStartIsToldAndTheNextOneTried()
    {
        CSiteFixture site;
        CEmapPreviewDlg preview;
        preview.show();
        const QString strFailure = "Gate starts preview failed. The video engine refused to start.";
        site.Run("refuse-preview 1 always");
        QVERIFY(!preview.StartPreview(1) && !preview.StartPreview(1));
        QCOMPARE(Journal::Messages(), QStringList({strFailure, strFailure}));
        QCOMPARE(Journal::Records("engine", {{"error", 16}}).size(), 2);
        site.Run("refuse-preview 1 off");
        QVERIFY(preview.StartPreview(1) && Video::WaitUntilMoving(preview));
        preview.close();

        Journal::Clear();
        CDoorProperty door;
        door.show();
        site.Run("refuse-preview 1 once");
        QVERIFY(!door.SetPreviewCamera(1));
        QCOMPARE(Journal::Messages(), QStringList{strFailure});
        door.GetCloseBtn()->click();
        door.show();
        QVERIFY(door.SetPreviewCamera(1));
        QTRY_COMPARE(Video::Running(), "1");
    }
};

QTEST_MAIN(PreviewDialogsTest)
#include "PreviewDialogsTest.moc"
