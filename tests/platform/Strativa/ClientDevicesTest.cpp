/*
 * Checks client controller calls against a test site, judging them by return values, emitted
 * signals, journal entries and the mail files left in the outbox. Each test starts with a newly
 * built site and steers it with text commands that deny a right or make a device refuse a request.
 * The controller is shared by the tests, so state belonging to one test has to end with its site,
 * and connections made to the controller have to end with the test that made them.
 */
#include "Strativa/Email.h"
#include "Strativa/PublicClientController.h"
#include "Strativa/SendEmailDlg.h"
#include "support/ModalAnswer.h"
#include "support/SiteFixture.h"

#include <QLineEdit>
#include <QtTest>

using namespace Strativa;
using Controller = CPublicClientController;
// addColumn and QFETCH below carry these enums through the meta-type system, so both are declared
// to it outside any namespace or class, as the macro requires.
Q_DECLARE_METATYPE(ovraclient::Right)
Q_DECLARE_METATYPE(ovraclient::ShowNoPrivilegeWay)

class ClientDevicesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Test::CSiteFixture> m_pSite;
    // Fetched once, when the test object is constructed and before init() builds the first site,
    // so the tests rely on this object staying the same from site to site.
    Controller* m_pClient = ClientController();

    ovraclient::ICamera* Camera(ID id) { return m_pClient->GetICameraByID(id); }

private slots:
    void init() { m_pSite = std::make_unique<Test::CSiteFixture>(); }
    // Runs after each test and data row, even a failed one. Without the reset the old site would
    // still exist while init() constructs the next, since make_unique finishes before the
    // assignment frees the old object.
    void cleanup() { m_pSite.reset(); }

    void switchesTrackingOnlyWithThePtzRight()
    {
        QCOMPARE(m_pClient->TrackEnable(Camera(1), nullptr), Controller::TrackOn);
        QCOMPARE(m_pClient->GetTrackEnable(Camera(2), nullptr), Controller::TrackOff);
        // The denial stops the switching call but not the query: camera 1 still reads TrackOn,
        // which also shows that the denied call changed nothing.
        m_pSite->Run("deny ptz camera=1");
        QCOMPARE(m_pClient->TrackEnable(Camera(1), nullptr), Controller::TrackUnknown);
        QCOMPARE(m_pClient->GetTrackEnable(Camera(1), nullptr), Controller::TrackOn);

        // Camera 2 kept its right, as the denial named camera 1. TrackUnknown now stems from the
        // device's refusal, and the journal message tells the two causes apart.
        m_pSite->Run("refuse 1 request=tracking queries=false");
        QCOMPARE(m_pClient->TrackEnable(Camera(2), nullptr), Controller::TrackUnknown);
        QVERIFY(Test::Journal::Messages().last().contains("The device refused the command."));
    }

    void journalsEveryRightCheckWithItsAnswer_data()
    {
        using ovraclient::Right;
        using ovraclient::ShowNoPrivilegeWay;
        // An empty denial means that no command is run first. InvalidID in the camera column
        // selects the check that is not tied to a camera, and an empty "told" expects no message.
        QTest::addColumn<QString>("denial");
        QTest::addColumn<Right>("right");
        QTest::addColumn<ID>("camera");
        QTest::addColumn<ShowNoPrivilegeWay>("way");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("told");
        const ID all = ovraclient::InvalidID;
        QTest::newRow("map, allowed")
            << "" << Right::EditMap << all << ShowNoPrivilegeWay::Message << true << "";
        QTest::newRow("map, denied and told")
            << "deny edit-map" << Right::EditMap << all << ShowNoPrivilegeWay::Message << false
            << "No permission.";
        QTest::newRow("camera, denied silently") << "deny ptz camera=2" << Right::Ptz << ID(2)
                                                 << ShowNoPrivilegeWay::Silent << false << "";
        // The same denial as in the row above, asked about camera 1: a denial for one camera must
        // not reach another.
        QTest::newRow("another camera, allowed") << "deny ptz camera=2" << Right::Ptz << ID(1)
                                                 << ShowNoPrivilegeWay::Message << true << "";
    }

    void journalsEveryRightCheckWithItsAnswer()
    {
        QFETCH(QString, denial);
        QFETCH(ovraclient::Right, right);
        QFETCH(ID, camera);
        QFETCH(ovraclient::ShowNoPrivilegeWay, way);
        QFETCH(bool, allowed);
        if (!denial.isEmpty())
            m_pSite->Run(denial);
        const bool bAnswer =
            camera == ovraclient::InvalidID
                ? m_pClient->CheckOtherOperRight(right, nullptr, way)
                : m_pClient->CheckCameraOperRight(right, camera, "Gate", nullptr, way);
        QCOMPARE(bAnswer, allowed);

        // The camera key is added further down only if a camera was asked about, so a record of a
        // general check that carried one would fail the comparison.
        QJsonObject expected{{"kind", Fundix::Journal::Kind::Client},
                             {"command", "check-right"},
                             {"right", static_cast<int>(right)},
                             {"way", static_cast<int>(way)},
                             {"allowed", allowed}};
        if (camera != ovraclient::InvalidID)
            expected["camera"] = static_cast<int>(camera);
        QList<QJsonObject> listRecords = Test::Journal::Records(Fundix::Journal::Kind::Client);
        QCOMPARE(listRecords.size(), 1);
        // The time differs from run to run, so it is taken out before the whole records are
        // compared.
        listRecords[0].remove("time");
        QCOMPARE(listRecords[0], expected);
        // Keeps the text before the first colon: "No permission." has none and stays whole, while
        // an empty message list joins to "" and matches the rows that expect silence.
        QTEST(Test::Journal::Messages().join('|').section(':', 0, 0), "told");
    }

    void talksWithOneCameraAtATime()
    {
        QStringList changes;
        // Destroyed before the list that the slots write to, which cuts both connections. The
        // controller lives on, and a later signal would otherwise write to a dead list.
        const QObject receiver;
        const auto note = [&](const QString& strKind) {
            // strKind is captured by value because the slot outlives the call to note(), while the
            // list is shared by reference so that both signals land in one order.
            return [&changes, strKind](ID id, bool bTalk) {
                changes << strKind + QString::number(id) + (bTalk ? " on" : " off");
            };
        };
        connect(m_pClient, &Controller::SignalCameraVoiceTalkStateChanged, &receiver,
                note("device"));
        connect(m_pClient, &Controller::SignalIPCameraVoiceTalkStateChanged, &receiver, note("ip"));

        QVERIFY(m_pClient->StartVoiceTalk(Camera(1), nullptr, {}, true));
        // Starting camera 2 ends the talk with camera 1. The refused start of camera 3, the stop
        // for camera 1 and the closed message then all leave camera 2 talking, and none of them
        // adds an entry to the list.
        QVERIFY(m_pClient->StartVoiceTalk(Camera(2), nullptr, {}, false));
        m_pSite->Run("refuse 1 request=talk");
        QVERIFY(!m_pClient->StartVoiceTalk(Camera(3), nullptr, {}, true));
        m_pClient->StopVoiceTalk(Camera(1), {}, nullptr);
        m_pClient->SetSkylumeVoiceMessage(Controller::SkylumeVoiceClosed, 0);
        QVERIFY(m_pClient->IsCameraVoiceTalk(Camera(2), false));
        QVERIFY(!m_pClient->IsCameraVoiceTalk(Camera(2), true));

        // This talk is started with a session string, and now the same closed message does end it.
        QVERIFY(m_pClient->StartVoiceTalk(Camera(6), nullptr, "session", true));
        m_pClient->SetSkylumeVoiceMessage(Controller::SkylumeVoiceClosed, 0);
        QVERIFY(!m_pClient->IsVoiceTalk());
        QCOMPARE(changes, QStringList({"device1 on", "device1 off", "ip2 on", "ip2 off",
                                       "device6 on", "device6 off"}));
    }

    void anEmailEndsInTheOutbox()
    {
        QVERIFY(m_pClient->CheckEmailConfigEmpty());
        // Has to be ready before the window opens: it enters the sender and presses OK, after
        // which the configuration no longer counts as empty.
        Test::CModalAnswer answer([](QWidget* pDialog) {
            pDialog->findChild<QLineEdit*>("m_pEditSender")->setText("desk@example.org");
            Test::ClickButton("OK")(pDialog);
        });
        m_pClient->ShowEMailConfigWindow(nullptr);
        QVERIFY(!m_pClient->CheckEmailConfigEmpty());

        QFile picture(m_pSite->Path("gate.jpg"));
        CSendEmailDlg dialog(nullptr, {picture.fileName()}, "Snapshot", "Camera Name: Gate");
        // Returns the files in the outbox after the click, so an empty list means that no mail was
        // written.
        const auto send = [&](const QString& strTo) {
            dialog.findChild<QLineEdit*>("m_pEditRecipients")->setText(strTo);
            dialog.GetConfirmBtn()->click();
            return QDir(Email::GetOutboxPath()).entryInfoList(QDir::Files);
        };
        QVERIFY2(send("guard@example.org").isEmpty(), "the attachment does not exist yet");
        // The file stays open, so flush() is needed for the dialog to find the bytes on disk.
        QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write("pixels") && picture.flush());
        // An address followed by a further header name is turned down as a whole: no mail appears,
        // and the dialog keeps the result Rejected that it has until it is accepted.
        QVERIFY(send("guard@example.org Bcc: spy@example.org").isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // value(0) yields an empty entry if no mail was written, so the checks below fail instead
        // of the list access.
        QFile mail(send("guard@example.org").value(0).filePath());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(mail.open(QIODevice::ReadOnly));
        const QByteArray text = mail.readAll();
        QVERIFY(text.startsWith(
            "From: desk@example.org\r\nTo: guard@example.org\r\nSubject: Snapshot\r\n"));
        // The attachment travels as Base64, so "pixels" has to appear as "cGl4ZWxz".
        QVERIFY(text.contains(QByteArray("pixels").toBase64()));
    }
};

QTEST_MAIN(ClientDevicesTest)
#include "ClientDevicesTest.moc"
