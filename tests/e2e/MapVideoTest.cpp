/*
 * Drives the map page of a running host and checks which video dialogs open, what they play and
 * what the operator is told. Each test builds its own Demo, triggers site events with host.Run and
 * gestures with the page driver, and then looks at the dialogs, the running streams and the
 * journal. In the strings of Video::Running a bare number is a camera's live view and a leading
 * "p" marks a playback, so "p3" becomes "3" once camera 3 goes live. QCOMPARE and QVERIFY look
 * once, so a result that arrives later must be waited for first.
 */
#include "e2e/HostFixture.h"
#include "host/site/Camera.h"
#include "host/site/Site.h"
#include "ovraclient/OperationLog.h"
#include "support/MapPageDriver.h"
#include "support/RunningVideo.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QTreeView>
#include <QtTest>

using namespace Test;

namespace {

constexpr char PreviewDialog[] = "Cartolane::CEmapPreviewDlg";

/// The demo site, whose first map is the campus.
struct Demo
{
    // Finds the page anew on each call, so a call after "recreate-ui" gets the page that exists by
    // then.
    CMapPageDriver Page() { return CMapPageDriver(host.Find<QWidget>("CElectronicMapClass")); }

    /// The first visible one; null when there is none.
    QDialog* Dialog(const char* pClass)
    {
        // The search is recursive and also returns hidden dialogs, hence the test for visibility.
        // Classes are matched by name, which spares the test their headers.
        for (QDialog* pDialog : host.App().Window().findChildren<QDialog*>()) {
            if (pDialog->inherits(pClass) && pDialog->isVisible())
                return pDialog;
        }
        return nullptr;
    }

    // Only the moving picture is waited for: with no such dialog open yet, the result is false at
    // once.
    bool ShowsVideo(const char* pClass)
    {
        return Dialog(pClass) && Video::WaitUntilMoving(*Dialog(pClass));
    }

    CHostFixture host{""};
};

/// The items of the dialog's playback menu that the operator can choose.
QStringList PlaybackOffers(const QDialog& dialog)
{
    QStringList listOffered;
    for (const QMenu* pMenu : dialog.findChildren<QMenu*>()) {
        // Other menus below the dialog are skipped, so that a test can compare the result with an
        // exact list.
        if (!pMenu->inherits("OvraPlayWindow::CPlaybackMenuManager"))
            continue;
        for (const QAction* pAction : pMenu->actions()) {
            if (!pAction->isSeparator() && pAction->isVisible() && pAction->isEnabled())
                listOffered << pAction->text();
        }
    }
    return listOffered;
}

qint64 PlaybackStart()
{
    // With no playback recorded, value(0) yields an empty object and the result is 0, which fails
    // the comparisons with a real time.
    return Journal::Records("engine", {{"command", "start-playback"}}).value(0)["from"].toInt();
}

} // namespace

class MapVideoTest : public QObject
{
    Q_OBJECT

private slots:
    void doubleClickOpensMovingVideo_data()
    {
        QTest::addColumn<QString>("strHotspot");
        QTest::addColumn<QByteArray>("dialogClass");
        QTest::addColumn<QString>("strTitle");
        QTest::addColumn<QString>("strCameras");
        QTest::newRow("camera") << "Main gate" << QByteArray(PreviewDialog) << "Main gate"
                                << "1";
        QTest::newRow("input") << "East fence" << QByteArray(PreviewDialog) << "East fence"
                               << "3";
        // One dialog runs four streams here, and its title is fixed instead of being the hotspot's
        // name.
        QTest::newRow("region") << "Perimeter" << QByteArray("Cartolane::CAlarmHostPreview")
                                << "Preview"
                                << "1 2 3 4";
        QTest::newRow("door") << "Gate barrier" << QByteArray("Cartolane::CDoorProperty")
                              << "Door Hotspot"
                              << "1";
    }

    void doubleClickOpensMovingVideo()
    {
        QFETCH(QString, strHotspot);
        QFETCH(QByteArray, dialogClass);
        QFETCH(QString, strTitle);
        QFETCH(QString, strCameras);
        Demo demo;
        // The second page must not meet what is left of the first one's dialogs.
        for (int iPage = 0; iPage < 2; ++iPage) {
            // The page may still be filling, above all after "recreate-ui", and the double click
            // needs the item to be there.
            QTRY_VERIFY(demo.Page().Item(strHotspot));
            demo.Page().DoubleClickItem(strHotspot);
            QVERIFY(demo.ShowsVideo(dialogClass));
            QCOMPARE(demo.Dialog(dialogClass)->windowTitle(), strTitle);
            QCOMPARE(Video::Running(), strCameras);
            demo.host.Run("recreate-ui");
            // Checked without a wait: the streams must have ended by the time the command returns,
            // although the dialog was still playing.
            QCOMPARE(Video::Running(), "");
        }
    }

    void doorDialogListsTheCardRecords()
    {
        Demo demo;
        // The swipe comes before the dialog opens, so its record has to be among those listed on
        // opening. Rows count from 0, so row 2 below is the last of the three.
        demo.host.Run("swipe 1 holder=Mia card=3");
        demo.Page().DoubleClickItem("Gate barrier");
        const QAbstractItemModel* pModel = demo.host.Find<QTreeView>("m_pCardRecordView")->model();
        QCOMPARE(pModel->rowCount(), 3);
        QCOMPARE(pModel->index(2, 2).data().toString(), "Mia");
    }

    void cameraInAlarmPlaysBackWhatLedToIt()
    {
        Demo demo;
        // The alarm's exact second is unknown, so it is bracketed. With 1000 before and 1001
        // after, a playback may start at 970 or 971, 30 seconds ahead of the alarm.
        const qint64 tBefore = QDateTime::currentSecsSinceEpoch();
        demo.host.Run("raise camera 3");
        const qint64 tAfter = QDateTime::currentSecsSinceEpoch();
        demo.Page().DoubleClickItem("Yard");
        QVERIFY(demo.ShowsVideo(PreviewDialog));
        QCOMPARE(Video::Running(), "p3");
        QVERIFY(PlaybackStart() >= tBefore - 30 && PlaybackStart() <= tAfter - 30);

        // The same double click must now lead to the live view, as the alarm is over.
        demo.host.Run("end camera 3");
        demo.Page().DoubleClickItem("Yard");
        QCOMPARE(Video::Running(), "3");
    }

    /// A playback that its engine reports failed has ended, and its window offers to play again.
    void aFailedAlarmPlaybackIsLeftStopped()
    {
        Demo demo;
        demo.host.Run("raise camera 1");
        demo.Page().DoubleClickItem("Main gate");
        QVERIFY(demo.ShowsVideo(PreviewDialog));
        // Read while the playback runs, to show that the offers really change after the failure.
        const QStringList listPlaying = PlaybackOffers(*demo.Dialog(PreviewDialog));
        for (const char* pItem : {"Pause", "Stop", "Snapshot"})
            QVERIFY2(listPlaying.contains(pItem), pItem);

        demo.host.Run("notify 1 playback 7 module=1 error=23");
        // The log entry is awaited first, since the checks after it do not wait.
        VIDEO_VERIFY(Journal::LogTypes().contains(ovraclient::LogType::PlaybackStopped));
        QCOMPARE(Video::Running(), "");
        QCOMPARE(Journal::Messages(),
                 QStringList{"Main gate Playback failed! The device does not support this."});
        QCOMPARE(PlaybackOffers(*demo.Dialog(PreviewDialog)),
                 (QStringList{"Sequence Play", "Preview"}));
    }

    /// The device rejects the stored key of "Access lobby": the operator is told so, once, and
    /// not asked for a key.
    void aWrongKeyOfACloudCameraIsToldAtItsAlarm()
    {
        Demo demo;
        // The key is replaced before the alarm is raised, so that the playback already meets the
        // wrong one. The cast to a reference throws if camera 14 is of another kind.
        dynamic_cast<ovraclient::ISkylumeCamera&>(
            *demo.host.App().Session().Site().Groups().Find<Host::CCamera>(14))
            .SetStreamKey("old", false);
        demo.host.Run("raise camera 14");
        demo.Page().ClickRow("Server room");
        QTRY_VERIFY(demo.Page().Item("Access lobby"));
        demo.Page().DoubleClickItem("Access lobby");
        QVERIFY(demo.Dialog(PreviewDialog));
        const QWidget* pKeyPrompt = demo.Dialog(PreviewDialog)->findChild<QWidget*>("m_pBtnOK");
        // Either outcome ends the wait, so a prompt shown by mistake is caught below instead of
        // running into the timeout.
        VIDEO_VERIFY(!Journal::Messages().isEmpty() || pKeyPrompt->isVisible());
        VIDEO_VERIFY(Journal::LogTypes().contains(ovraclient::LogType::PlaybackStopped));
        // Comparing the whole list also proves that the message came only once.
        QCOMPARE(Journal::Messages(),
                 QStringList{"Access lobby Invalid encryption key. Go to camera interface to "
                             "modify encryption key and restart playback."});
        QVERIFY(!pKeyPrompt->isVisible());
        QCOMPARE(Video::Running(), "");
    }

    void anAlarmPlaysBackItsDevicesOwnPast_data()
    {
        QTest::addColumn<QString>("strAlarm");
        QTest::addColumn<bool>("bFromHistory");
        QTest::newRow("hotspot") << "raise camera 1" << false;
        QTest::newRow("history row") << "pulse camera 1 type=face-capture" << true;
    }

    void anAlarmPlaysBackItsDevicesOwnPast()
    {
        QFETCH(QString, strAlarm);
        QFETCH(bool, bFromHistory);
        constexpr qint64 Ahead = 3 * 3600;
        constexpr qint64 Lead = 30;
        Demo demo;
        // The device's clock now runs three hours ahead, so every expected time is shifted too. If
        // ours says 10000, the alarm is at 20800 and the search must begin at 20770.
        demo.host.Run("clock 1 " + QString::number(Ahead));
        const qint64 tBefore = QDateTime::currentSecsSinceEpoch() + Ahead;
        demo.host.Run(strAlarm);
        const qint64 tAfter = QDateTime::currentSecsSinceEpoch() + Ahead;
        if (bFromHistory) {
            demo.Page().Press("m_PBtnShowHistory");
            QTRY_VERIFY(demo.host.Find<QAbstractButton>("m_BtnRelive"));
            demo.host.Find<QAbstractButton>("m_BtnRelive")->click();
        } else {
            demo.Page().DoubleClickItem("Main gate");
        }
        QVERIFY(demo.ShowsVideo(PreviewDialog));
        QCOMPARE(Video::Running(), "p1");

        const QJsonObject search =
            Journal::Records("engine", {{"command", "search-records"}, {"camera", 1}}).value(0);
        const qint64 tEnd = search["end"].toVariant().toLongLong();
        QVERIFY2(tEnd >= tBefore && tEnd <= tAfter, qPrintable(QString::number(tEnd - tBefore)));
        QCOMPARE(search["begin"].toVariant().toLongLong(), tEnd - Lead);

        // Large enough for the caption's last digit to be read.
        demo.Dialog(PreviewDialog)->findChild<QAbstractButton*>("m_pBtn4CIF")->click();
        // The picture is awaited again after the change of size, before a frame is grabbed.
        QVERIFY(Video::WaitUntilMoving(*demo.Dialog(PreviewDialog)));
        // Around the span on the device's clock, and around the same span on ours.
        std::vector<std::time_t> vcSeconds;
        // Each span gives 41 candidates, from 35 seconds before its end to 5 after. With our own
        // clock's span included, a picture from the wrong time shows up as a difference of about
        // -10800 in the failure text.
        for (const qint64 tSpanEnd : {tEnd, tEnd - Ahead}) {
            for (qint64 t = tSpanEnd - Lead - 5; t <= tSpanEnd + 5; ++t)
                vcSeconds.push_back(t);
        }
        const Host::CCamera* pCamera =
            demo.host.App().Session().Site().Groups().Find<Host::CCamera>(1);
        const std::time_t tShown = Video::ReadSceneClock(Video::Grab(*demo.Dialog(PreviewDialog)),
                                                         *pCamera->GetMedia(), vcSeconds);
        QVERIFY2(tShown >= tEnd - Lead && tShown <= tEnd,
                 qPrintable(QString::number(tShown - tEnd)));
    }

    void previewFollowsItsHotspotThroughEditing()
    {
        Demo demo;
        // The camera must exist before the hotspot's editor can offer it below.
        demo.host.Run("add camera 20 Spare device=1 group=1");
        const CMapPageDriver page = demo.Page();
        page.DoubleClickItem("Yard");
        page.ToggleMode();
        // Entering the edit mode hides the preview, and leaving it brings the preview back under
        // the new name.
        QVERIFY(!demo.Dialog(PreviewDialog));
        page.ClickItem("Yard");
        page.Press("m_pBtnModify", RenameElement("Back yard"));
        page.ToggleMode();
        QVERIFY(demo.Dialog(PreviewDialog));
        QCOMPARE(demo.Dialog(PreviewDialog)->windowTitle(), "Back yard");

        page.ToggleMode();
        page.ClickItem("Back yard");
        page.Press("m_pBtnModify", ChooseElements({"Spare"}));
        page.ToggleMode();
        QVERIFY(demo.ShowsVideo(PreviewDialog));
        // An exact match: camera 20 plays and the stream of the former camera 3 has ended.
        QCOMPARE(Video::Running(), "20");

        demo.host.Run("page close-previews");
        QCOMPARE(Video::Running(), "");
    }

    void historyPlaysBackInADialogOfItsOwn()
    {
        Demo demo;
        // The alarm's time is given here, so the start of the playback can be compared exactly.
        const qint64 tAlarm = QDateTime::currentSecsSinceEpoch() - 600;
        demo.host.Run(QString("pulse camera 3 type=face-capture time=%1 pulseTime=%1").arg(tAlarm));
        demo.Page().Press("m_PBtnShowHistory");
        QTRY_VERIFY(demo.host.Find<QAbstractButton>("m_BtnRelive"));
        demo.host.Find<QAbstractButton>("m_BtnRelive")->click();
        QVERIFY(demo.ShowsVideo(PreviewDialog));
        QCOMPARE(PlaybackStart(), tAlarm - 30);

        demo.host.Run("page hide");
        QVERIFY(!demo.Dialog(PreviewDialog));
        demo.host.Run("page show");
        // Hiding the page only hides the dialog. Once closed, as further below, it must not return
        // with the page.
        QVERIFY(demo.Dialog(PreviewDialog));

        // The detail panel's button takes the same dialog over.
        demo.host.Find<QAbstractButton>("m_BtnReLive")->click();
        // Two starts but a single running "p3" mean that the second playback replaced the first.
        VIDEO_COMPARE(Journal::EngineCommands().count("start-playback"), 2);
        QCOMPARE(Video::Running(), "p3");

        demo.host.Run("page close-previews-and-playback");
        demo.host.Run("page hide");
        demo.host.Run("page show");
        QVERIFY(!demo.Dialog(PreviewDialog));
        QCOMPARE(Video::Running(), "");

        demo.host.Run("delete camera 3");
        // The history still shows the alarm of the deleted camera, so its button must report the
        // failure and open no dialog.
        demo.host.Find<QAbstractButton>("m_BtnReLive")->click();
        QVERIFY(Journal::Messages().contains("PlayBack Failed."));
        QVERIFY(!demo.Dialog(PreviewDialog));
        QCOMPARE(Video::Running(), "");
    }
};

QTEST_MAIN(MapVideoTest)
#include "MapVideoTest.moc"
