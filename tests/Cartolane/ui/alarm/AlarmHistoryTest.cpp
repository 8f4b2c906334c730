/*
 * Drives the alarm history panel with hand-made alarms and checks its list, its detail view, its
 * pictures and the playback it requests. Each test starts from the face comparison alarm prepared
 * in `init`, changes fields of `m_alarm` and `m_info` as needed, and calls `Insert`; the result is
 * read from widgets that are looked up by object name. Pictures come from the site's picture
 * server, while messages and playback commands are read back from the journal.
 */
#include "Cartolane/ui/alarm/EmapHistoryAlarm.h"
#include "Cartolane/ui/alarm/EmapHistoryAlarmItem.h"
#include "Cartolane/ui/alarm/FacePictures.h"
#include "Tesselkit/TableWidget.h"
#include "support/SiteFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace Cartolane;
using Kind = HistoryAlarmInfoStruct::Kind;
using Test::Journal::Messages;

namespace {

// One entry stands for a whole alarm, even if both of its pictures fail.
const QStringList DownloadFailed{"Failed to download the alarm image."};

QString Text(const QWidget* pWithin, const char* szName)
{
    // Reads the `text` property, so labels, buttons and other widgets are treated alike. The named
    // widget must exist, as the pointer is used unchecked.
    return pWithin->findChild<QWidget*>(szName)->property("text").toString();
}

} // namespace

class CAlarmHistoryTest : public QObject
{
    Q_OBJECT

    std::optional<Test::CSiteFixture> m_site;
    std::optional<QWidget> m_window;
    // Belongs to `m_window`, which deletes it as its child.
    CEmapHistoryAlarm* m_pHistory = nullptr;
    HotspotAlarmInfoStruct m_alarm;
    HistoryAlarmInfoStruct m_info;

    template <class Widget = QWidget>
    Widget* Find(const char* szName)
    {
        return m_pHistory->findChild<Widget*>(szName);
    }

    Tesselkit::CTableWidget* Table() { return Find<Tesselkit::CTableWidget>("m_ListTableWidget"); }
    QWidget* Row(int iRow) { return Table()->indexWidget(Table()->GetIndex(iRow)); }
    void Insert() { m_pHistory->OnInsertOneAlarm(m_alarm, m_info); }

    bool HasPicture(const char* szName)
    {
        // A label that shows what `ScaleAlarmPicture` makes of empty arguments at the same size
        // counts as having no picture, just like a null pixmap.
        const QPixmap pixmap = Find<QLabel>(szName)->pixmap(Qt::ReturnByValue);
        return !pixmap.isNull()
               && pixmap.toImage() != ScaleAlarmPicture({}, {}, pixmap.size()).toImage();
    }

private slots:
    void init()
    {
        m_site.emplace();
        m_window.emplace();
        m_pHistory = new CEmapHistoryAlarm(&*m_window);
        m_window->show();
        // Showing a parent also shows its children unless they were hidden explicitly, so the
        // panel must have hidden itself.
        QVERIFY(!m_pHistory->isVisible());
        m_pHistory->show();

        using Picture = Host::CPictureServer::Picture;
        Host::CPictureServer& server = m_site->Site().Devices().PictureServer();
        m_alarm = {};
        m_alarm.nCameraID = 1;
        m_alarm.strAlarmName = "Face";
        m_alarm.strAlarmTime = "2024 05 17 21:30:00";
        // Two addresses joined by "##": the scene picture first, then the portrait.
        m_alarm.strPictureUrl =
            server.GetAddress(1, Picture::Scene) + "##" + server.GetAddress(1, Picture::Portrait);
        m_alarm.struIntelAlarmInfo.strSimilarity = "87";
        m_info = {{}, "Ground floor", Kind::FaceComparison};
        // The password here decides whether downloads succeed; one test changes it to make them
        // fail.
        m_info.struDevice.struNet = {{}, 0, "operator", Test::Password, server.GetAuthority()};
    }

    void cleanup()
    {
        // The panel goes with its window, before the site that it works with.
        m_window.reset();
        m_site.reset();
    }

    void TheListKeepsTheNewestHundredUnlessItIsLocked()
    {
        auto* pLock = Find<QCheckBox>("m_pLockBox");
        QVERIFY(Find("mNoAlarmInfo")->isVisible() && !pLock->isVisible() && !Table()->isVisible());

        m_info.nKind = Kind::NoDetail;
        // Inserts 101 alarms named 0 to 100. The newest comes first, so "100" takes row 0, "1"
        // ends in row 99 and "0" has been pushed out.
        for (int i = 0; i <= 100; ++i) {
            m_alarm.strAlarmName = QString::number(i);
            Insert();
        }
        QVERIFY(!Find("mNoAlarmInfo")->isVisible() && pLock->isVisible() && Table()->isVisible());
        QCOMPARE(Table()->GetRowCount(), 100);
        QCOMPARE(Table()->currentIndex().row(), 0);
        QCOMPARE(Text(Row(99), "m_AlarmName"), "1");
        QCOMPARE(Text(Row(0), "m_AlarmTime"), "2024-05-17 21:30:00");
        QCOMPARE(Text(Row(0), "m_MapName"), "Ground floor");

        pLock->click();
        QCOMPARE(pLock->toolTip(), "Lock");
        m_alarm.nCameraID = 2;
        // Arrives between the two clicks on the lock; after the second it must top the list and
        // fill the details.
        Insert();
        pLock->click();
        QCOMPARE(pLock->toolTip(), "unLock");
        QCOMPARE(Text(Row(0), "m_CameraID"), "Gate");
        QCOMPARE(Text(m_pHistory, "m_CameraIDLabel"), "Gate");
    }

    void ARowBringsBackItsOwnDetailsAndRecording()
    {
        m_alarm.struIntelAlarmInfo.strName = "Ada";
        // Ada's alarm is the older one and so ends in row 1, below the unnamed one from camera 2.
        Insert();
        m_alarm.struIntelAlarmInfo.strName = {};
        m_alarm.nCameraID = 2;
        m_alarm.strAlarmTime = "2024 05 17 22:00:00";
        Insert();
        Find<QCheckBox>("m_pLockBox")->click();

        // The row's own button plays row 1 without changing the details, and a right double-click
        // does not select it, so the name label still tells of camera 2's alarm.
        Row(1)->findChild<QPushButton*>()->click();
        QTest::mouseDClick(Row(1), Qt::RightButton);
        QCOMPARE(Text(m_pHistory, "m_NameLabel"), "unKnown");
        Find<QPushButton>("m_BtnReLive")->click();
        QTest::mouseDClick(Row(1), Qt::LeftButton);
        QCOMPARE(Text(m_pHistory, "m_NameLabel"), "Ada");
        Find<QPushButton>("m_BtnReLive")->click();

        using Request = std::pair<ID, QTime>;
        QList<Request> listRequests;
        for (const QJsonObject& record :
             Test::Journal::Records("engine", {{"command", "search-records"}})) {
            listRequests.append({record["camera"].toInt(),
                                 QDateTime::fromSecsSinceEpoch(record["end"].toInt()).time()});
        }
        // One request for each button press, in order: row 1, the details of camera 2, then row
        // 1's details once the left double-click has brought them up. Each search ends at the time
        // of its alarm.
        QCOMPARE(listRequests, QList<Request>({{1, {21, 30}}, {2, {22, 0}}, {1, {21, 30}}}));
    }

    void NothingIsPlayedBackWithoutCameraOrTime()
    {
        m_alarm.nCameraID = 77;
        Insert();
        // An unknown camera is blank in the list but "unKnown" in the details.
        QCOMPARE(Text(Row(0), "m_CameraID"), "");
        QCOMPARE(Text(m_pHistory, "m_CameraIDLabel"), "unKnown");
        m_pHistory->OnDetailePlackBack();

        // Now the camera is known but the time cannot be parsed, which gives the second message.
        m_alarm.nCameraID = 1;
        m_alarm.strAlarmTime = "noon";
        m_pHistory->OnTableWidgetPlackBack(m_alarm);
        QVERIFY(Test::Journal::EngineCommands().isEmpty());
        QCOMPARE(Messages(), QStringList({"PlayBack Failed.", "PlayBack Failed."}));
    }

    void EachKindHasItsLayout()
    {
        Insert();
        QVERIFY(HasPicture("m_SnapPicture") && HasPicture("m_LibPicture"));
        QVERIFY(Find("mProgressWidget")->isVisible() && !Find("m_FaceInfoWidget")->isVisible());
        Find<QPushButton>("m_BtnShowOrHiden")->click();
        QVERIFY(Find("m_FaceInfoWidget")->isVisible());
        QCOMPARE(Text(m_pHistory, "m_BtnShowOrHiden"), "pack up");
        // Hiding the panel folds the face information again, so it must come back with the button
        // at "more".
        m_pHistory->hide();
        m_pHistory->show();
        QVERIFY(!Find("m_FaceInfoWidget")->isVisible());
        QCOMPARE(Text(m_pHistory, "m_BtnShowOrHiden"), "more");

        // The address still names two pictures, but this kind shows only the first.
        m_info.nKind = Kind::FaceOnly;
        Insert();
        QVERIFY(HasPicture("m_SnapPicture") && !HasPicture("m_LibPicture"));
        QVERIFY(!Find("mProgressWidget")->isVisible() && !Find("m_BtnShowOrHiden")->isVisible());

        m_info.nKind = Kind::WidePicture;
        // Cuts from the separator to the end, leaving just the scene address.
        m_alarm.strPictureUrl.erase(m_alarm.strPictureUrl.find("##"));
        Insert();
        QVERIFY(HasPicture("m_SnapPicture") && !Find("m_LibPicture")->isVisible());
        QCOMPARE(Find("m_SnapPicture")->width(), 258);
        QCOMPARE(Messages(), QStringList());
    }

    void AFailedDownloadLeavesNoEarlierPictureAndGreysNoLaterOne()
    {
        Insert();
        m_info.struDevice.struNet.strPassword = "wrong";
        Insert();
        // Both labels held pictures from the first alarm, so a label merely left alone would fail
        // here.
        QVERIFY(!HasPicture("m_SnapPicture") && !HasPicture("m_LibPicture"));
        QCOMPARE(Messages(), DownloadFailed);

        m_info.struDevice.struNet.strPassword = Test::Password;
        Insert();
        QVERIFY(HasPicture("m_LibPicture") && Find("m_LibPicture")->isEnabled());
    }

    void TheSimilarityIsReadAsANumber_data()
    {
        // The row's tag is itself the input. The label keeps a given number's text, while the bar
        // shows a whole number held within 0 to 100: 87.5 becomes 87, 1e30 becomes 100, and -4 and
        // nan become 0.
        QTest::addColumn<QString>("strLabel");
        QTest::addColumn<int>("iBar");
        QTest::newRow("87.5") << "87.5%" << 87;
        QTest::newRow("1e30") << "1e30%" << 100;
        QTest::newRow("-4") << "-4%" << 0;
        QTest::newRow("nan") << "nan%" << 0;
        QTest::newRow("") << "0%" << 0;
    }

    void TheSimilarityIsReadAsANumber()
    {
        const std::string strSimilarity = QTest::currentDataTag();
        // Starts the bar off at a value that no row expects, so that even a result of 0 has to be
        // set.
        Find<QProgressBar>("m_SimilarityProBar")->setValue(50);
        m_alarm.struIntelAlarmInfo.strSimilarity = strSimilarity;
        Insert();
        QTEST(Text(m_pHistory, "mProgressBarValueLabel"), "strLabel");
        QTEST(Find<QProgressBar>("m_SimilarityProBar")->value(), "iBar");
        // Only a missing similarity is reported; "nan" and numbers out of range pass without the
        // message.
        QCOMPARE(Messages().contains("Acquaint with failure. "), strSimilarity.empty());
    }
};

QTEST_MAIN(CAlarmHistoryTest)
#include "AlarmHistoryTest.moc"
