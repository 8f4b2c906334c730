#include "Sarnic/SarnicUtils.h"
#include "host/devices/FacePictures.h"
#include "support/SiteFixture.h"

#include <QImage>
#include <QtTest>

#include <httplib.h>

using namespace Sarnic;

namespace {

struct Answer
{
    Result error;
    QByteArray body;
};

Answer Get(const std::string& strUrl, const std::string& strPassword = Test::Password)
{
    const std::string strUser = "operator";
    const int iHandle = SARNIC_HTTP_Create();
    SARNIC_HTTP_SetParam(iHandle, Http::ParamLogin, strUser.data(), strUser.size(),
                         strPassword.data(), strPassword.size());
    SARNIC_HTTP_SetParam(iHandle, Http::ParamProxy, nullptr, 0, nullptr, 0);
    SARNIC_HTTP_EXCHANGE exchange{strUrl.data(), std::uint32_t(strUrl.size()), nullptr, 0};
    SARNIC_HTTP_Exchange(iHandle, &exchange);
    const QByteArray body(exchange.pResponse, exchange.uResponseLength);
    SARNIC_HTTP_Destroy(iHandle);
    return {SARNIC_UTILS_GetLastError(), body};
}

/// Asks for a login in the given scheme, and answers the "Authorization" that it then gets, or
/// sends the caller on to `strOnward`.
class CLoginEcho
{
public:
    explicit CLoginEcho(const std::string& strScheme, const std::string& strOnward = {})
    {
        m_server.Get("/", [=](const httplib::Request& request, httplib::Response& response) {
            if (!request.has_header("Authorization")) {
                response.status = 401;
                response.set_header("WWW-Authenticate", strScheme + R"( realm="r", nonce="n")");
                return;
            }
            m_bGotLogin = true;
            if (strOnward.empty())
                response.set_content(request.get_header_value("Authorization"), "text/plain");
            else
                response.set_redirect(strOnward);
        });
        m_iPort = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        (void)QTest::qWaitFor([this] { return m_server.is_running(); }, 30000);
    }

    ~CLoginEcho()
    {
        m_server.stop();
        m_thread.join();
    }

    std::string GetUrl() const { return "http://127.0.0.1:" + std::to_string(m_iPort) + "/"; }
    bool GotLogin() const { return m_bGotLogin; }

private:
    httplib::Server m_server;
    std::atomic<bool> m_bGotLogin = false;
    int m_iPort;
    std::thread m_thread;
};

/// The picture addresses of the alarm that `strCommand` raises.
QStringList RaiseFaceAlarm(Test::CSiteFixture& site, const QString& strCommand)
{
    QString strAddresses;
    const QObject receiver;
    QObject::connect(
        &site.Site().Alarms(), &Host::CAlarms::SignalEventSent, &receiver,
        [&](const Host::AlarmEvent& event) { strAddresses = event.strPictureUrl.c_str(); });
    site.Run(strCommand);
    return strAddresses.split("##");
}

} // namespace

class HttpClientTest : public QObject
{
    Q_OBJECT

private slots:
    /// A proxy that does not exist: every exchange fails if it is used.
    void initTestCase()
    {
        qputenv("http_proxy", "http://127.0.0.1:1");
        qputenv("no_proxy", "none");
    }

    void fetchesAFaceAlarmsPicturesWithTheLoginOnly()
    {
        Test::CSiteFixture site;
        const QStringList addresses = RaiseFaceAlarm(site, "pulse camera 1 type=100103");
        QCOMPARE(addresses.size(), 2);
        QCOMPARE(Get(addresses[0].toStdString()).body, Host::FacePictures::DrawScene());
        QVERIFY(!QImage::fromData(Get(addresses[1].toStdString()).body).isNull());
        QCOMPARE(Get(addresses[0].toStdString(), "wrong").error, Error::WrongLogin);
        QCOMPARE(QUrl(addresses[0]).authority().toStdString(),
                 site.Site().Devices().Find(1)->GetDeviceStruct().struNet.strPictureServer);
        QCOMPARE(RaiseFaceAlarm(site, "pulse camera 1 type=100506"),
                 QStringList({addresses[0], ""}));
    }

    void givesUpOnABadServer_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Result>("error");
        QTest::newRow("failing") << "failing" << Error::Refused;
        QTest::newRow("slow") << "slow" << Error::TimedOut;
        QTest::newRow("endless") << "endless" << Error::AnswerTooLarge;
    }

    void givesUpOnABadServer()
    {
        QFETCH(QString, mode);
        QFETCH(Result, error);
        Test::CSiteFixture site;
        const QStringList addresses = RaiseFaceAlarm(site, "pulse camera 1 type=100103");
        site.Run("pictures " + mode + " only=portrait");
        const Answer answer = Get(addresses.value(1).toStdString());
        QCOMPARE(answer.error, error);
        QVERIFY(answer.body.isEmpty());
        QCOMPARE(Get(addresses[0].toStdString()).error, Error::None);
    }

    void logsInByDigest()
    {
        QVERIFY(Get(CLoginEcho("Digest").GetUrl()).body.startsWith("Digest username=\"operator\""));
    }

    void keepsTheLoginFromWhereItIsRedirected()
    {
        for (const char* pScheme : {"Basic", "Digest"}) {
            const CLoginEcho foreign(pScheme);
            const CLoginEcho device(pScheme, foreign.GetUrl());
            QCOMPARE(Get(device.GetUrl()).error, Error::WrongLogin);
            QVERIFY(device.GotLogin() && !foreign.GotLogin());
        }
    }

    void readsNoLocalFile()
    {
        const std::string strFile = "file://" + qApp->applicationFilePath().toStdString();
        QCOMPARE(Get(strFile).error, Error::InvalidParameter);
        QCOMPARE(Get(CLoginEcho("Basic", strFile).GetUrl()).error, Error::InvalidParameter);
    }
};

QTEST_MAIN(HttpClientTest)
#include "HttpClientTest.moc"
