/*
 * Raises and ends alarms by host commands and follows them to what the operator sees: the blinking
 * map, the activity view and the alarm history. Pictures of the map are compared whole, each time
 * against one taken while no alarm was raised. So nothing else on the map may change during a
 * test.
 */
#include "e2e/HostFixture.h"

#include <QAbstractButton>
#include <QGraphicsView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

constexpr int PatienceMs = 30000;

QImage GrabMap(Test::CHostFixture& host)
{
    return host.Find<QGraphicsView>("m_pViewMap")->viewport()->grab().toImage();
}

/// Whether the map, left to itself, turns into another picture and back.
bool Blinks(Test::CHostFixture& host)
{
    // A map that changes once and stays so fails the second wait, as the very first picture has to
    // return.
    const QImage first = GrabMap(host);
    return QTest::qWaitFor([&] { return GrabMap(host) != first; }, PatienceMs)
           && QTest::qWaitFor([&] { return GrabMap(host) == first; }, PatienceMs);
}

} // namespace

/// On the demo site, whose first map has camera 1 and a hot zone to the map of door 2.
class AlarmRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void anAlarmBlinksRightAfterARestartUntilItEnds()
    {
        Test::CHostFixture host("");
        for (const QString strElement : {"camera 1", "door 2"}) {
            // Each element gets a freshly started host, so the quiet picture is taken before
            // anything has blinked.
            host.Restart();
            QVERIFY(QTest::qWaitForWindowExposed(&host.App().Window()));
            const QImage quiet = GrabMap(host);
            host.Run("raise " + strElement + " thread=true");
            QTRY_VERIFY_WITH_TIMEOUT(GrabMap(host) != quiet, PatienceMs);
            QVERIFY(Blinks(host));
            host.Run("end " + strElement);
            // There is no wait here: the quiet picture must be back when the command returns.
            QCOMPARE(GrabMap(host), quiet);
        }
    }

    /// Each end must end the alarm that it names, and `end-all` those that are left.
    void everyRaisedAlarmEndsOnce()
    {
        Test::CHostFixture host("");
        QVERIFY(QTest::qWaitForWindowExposed(&host.App().Window()));
        const QImage quiet = GrabMap(host);
        host.Run("raise camera 1 type=3 name=X1");
        host.Run("raise camera 1 type=3 name=X2");
        host.Run("end camera 1 type=3 name=X2");
        // X1 is still raised on the same camera, so ending X2 must not have quietened the map.
        QVERIFY(GrabMap(host) != quiet);
        host.Run("end-all");
        QCOMPARE(GrabMap(host), quiet);

        const auto* pActivity = host.Find<QPlainTextEdit>("m_pActivityView");
        QTRY_VERIFY(pActivity->toPlainText().contains("X1 ended"));
        // Exactly one, because `end-all` must not end X2 a second time.
        QCOMPARE(pActivity->toPlainText().count("X2 ended"), 1);
    }

    void aFaceAlarmReachesTheHistoryWithItsPictures()
    {
        Test::CHostFixture host("");
        QVERIFY(QTest::qWaitForWindowExposed(&host.App().Window()));
        host.Run("rename camera 1 Gatehouse");
        // Lets the page handle the rename before the alarm, whose history entry must show the new
        // name.
        QCoreApplication::processEvents();
        host.Run("pulse camera 1 type=face-match name=Match similarity=93 person='Ada Brook' "
                 "time=2024-05-17T21:30:00");
        QVERIFY(Blinks(host));

        host.Find<QAbstractButton>("m_PBtnShowHistory")->click();
        host.Find<QAbstractButton>("m_BtnShowOrHiden")->click();
        const std::pair<const char*, QString> labels[] = {
            {"m_AlarmName", "Match"},          {"m_AlarmTime", "2024-05-17 21:30:00"},
            {"m_CameraID", "Gatehouse"},       {"mSimilarity", "Similarity:"},
            {"mProgressBarValueLabel", "93%"}, {"m_NameLabel", "Ada Brook"},
        };
        for (const auto& [szName, strText] : labels) {
            // The label's object name is the failure message, as all six rows share this line.
            QTRY_VERIFY2(host.Find<QLabel>(szName)->isVisible(), szName);
            QCOMPARE(host.Find<QLabel>(szName)->text(), strText);
        }
        // A picture that did not arrive would have been reported.
        QCOMPARE(Test::Journal::Messages(), QStringList());

        host.Run("recreate-ui");
        // The search gives null once the old history has gone with its page.
        QTRY_VERIFY(!host.Find<QLabel>("m_AlarmName"));
    }
};

QTEST_MAIN(AlarmRoadTest)
#include "AlarmRoadTest.moc"
