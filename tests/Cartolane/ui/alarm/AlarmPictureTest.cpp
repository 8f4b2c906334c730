/*
 * Checks how alarm pictures are cropped, which addresses count as a device's own, and what the
 * loader brings back from a simulated picture server. Before each test a new site is built and
 * m_struNet takes the device login and the authority of the site's picture server. The helpers
 * then form an address on that server and request it through the loader, a singleton that outlives
 * the site and so is reset too. Tests alter the server by text commands and judge by the images
 * and the failure counts that come back.
 */
#include "Cartolane/ui/alarm/AlarmPictureLoader.h"
#include "Cartolane/ui/alarm/FacePictures.h"
#include "support/SiteFixture.h"

#include <QtTest>

#include <cmath>

using namespace Cartolane;
using namespace std::chrono_literals;
using Picture = Host::CPictureServer::Picture;

// QTest keeps column values as metatypes, so this must stand at global scope, ahead of the
// addColumn and QFETCH that use the struct.
Q_DECLARE_METATYPE(ovraclient::FaceRectStruct)

class CAlarmPictureTest : public QObject
{
    Q_OBJECT

    std::optional<Test::CSiteFixture> m_site;
    ovraclient::DeviceNetStruct m_struNet;

    std::string Address(ID idDevice, Picture enumPicture = Picture::Scene)
    {
        return m_site->Site().Devices().PictureServer().GetAddress(idDevice, enumPicture);
    }

    bool Arrives(const std::string& strUrl)
    {
        return !CAlarmPictureLoader::Instance()->DownloadAlarmPicture(m_struNet, strUrl).isNull();
    }

private slots:
    void init()
    {
        m_site.emplace();
        m_struNet = {"127.0.0.1", 8000, "operator", Test::Password,
                     m_site->Site().Devices().PictureServer().GetAuthority()};
        // The loader is shared by the tests; without the reset, a server that one test stalled
        // could still be avoided in the next.
        CAlarmPictureLoader::Instance()->Reset();
    }

    void cleanup() { m_site.reset(); }

    void TheCropWidensTheFaceWithinThePicture_data()
    {
        using Face = ovraclient::FaceRectStruct;
        QTest::addColumn<Face>("face");
        QTest::addColumn<QRect>("rcCrop");
        const QRect rcWhole(0, 0, 1000, 500);

        // The crop adds one face width and height on each side: x 400 to 500 becomes 300 to 600,
        // and y 200 to 250 becomes 150 to 300.
        QTest::newRow("middle") << Face{0.4F, 0.4F, 0.1F, 0.1F} << QRect(300, 150, 300, 150);
        QTest::newRow("top left") << Face{0.05F, 0.05F, 0.1F, 0.1F} << QRect(0, 0, 250, 125);
        // What sticks out is cut off: x would run from 500 to 1250 but ends at 1000, and y from
        // 250 to 625 but ends at 500.
        QTest::newRow("bottom right")
            << Face{0.75F, 0.75F, 0.25F, 0.25F} << QRect(500, 250, 500, 250);
        QTest::newRow("large") << Face{0.1F, 0.1F, 0.6F, 0.6F} << rcWhole;
        // A face that leaves the picture (0.9 + 0.3 is over 1) is not clipped but rejected, which
        // yields the whole picture, as do the unusable sizes below.
        QTest::newRow("beyond the edge") << Face{0.9F, 0.4F, 0.3F, 0.1F} << rcWhole;
        QTest::newRow("no width") << Face{0.4F, 0.4F, 0, 0.1F} << rcWhole;
        QTest::newRow("negative") << Face{0.4F, 0.4F, 0.1F, -0.1F} << rcWhole;
        QTest::newRow("under a pixel") << Face{0.4F, 0.4F, 1e-6F, 0.1F} << rcWhole;
        QTest::newRow("no number") << Face{NAN, 0.4F, 0.1F, 0.1F} << rcWhole;
        QTest::newRow("infinite") << Face{-INFINITY, 0.4F, INFINITY, 0.1F} << rcWhole;
    }

    void TheCropWidensTheFaceWithinThePicture()
    {
        QFETCH(ovraclient::FaceRectStruct, face);
        QFETCH(QRect, rcCrop);
        QImage image(1000, 500, QImage::Format_RGB32);
        image.fill(Qt::black);
        // On an evenly black image, two crops of equal size would compare equal wherever they lay.
        // The red pixel fixes the origin.
        image.setPixelColor(rcCrop.topLeft(), Qt::red);

        QCOMPARE(CropFaceArea(image, face), image.copy(rcCrop));
    }

    void OnlyTheDeviceAndItsPictureServerAreItsOwn_data()
    {
        QTest::addColumn<QString>("strUrl");
        QTest::addColumn<bool>("bOwn");
        // The device matches without a port or with its own 8000. The picture server needs its
        // exact port, while letter case and an @ in the query make no difference.
        for (const char* szUrl : {"http://10.0.0.5/a", "https://10.0.0.5/a",
                                  "http://10.0.0.5:8000/a", "http://PICTURES.site:6120/a?b=@c"})
            QTest::newRow(szUrl) << szUrl << true;
        // These resemble the device without being it: a longer host name, its address as user name
        // before the @ or in the path, a wrong or absent port, and no host.
        for (const char* szUrl :
             {"http://10.0.0.5:8001/a", "http://10.0.0.50/a", "http://10.0.0.5.other.site/a",
              "http://10.0.0.5@other.site/a", "http://other.site/10.0.0.5",
              "http://pictures.site/a", "http://other.site:6120/a", "http:///a"})
            QTest::newRow(szUrl) << szUrl << false;
    }

    void OnlyTheDeviceAndItsPictureServerAreItsOwn()
    {
        QFETCH(QString, strUrl);
        QTEST(CAlarmPictureLoader::BelongsToDevice(
                  strUrl, {"10.0.0.5", 8000, "user", "secret", "pictures.site:6120"}),
              "bOwn");
    }

    void AForeignServerIsAskedWithoutTheLogin()
    {
        QVERIFY(Arrives(Address(1)));
        // The address requested stays the same, but its server no longer belongs to the device, so
        // the login is withheld and device 1's picture is refused.
        m_struNet.strPictureServer = "127.0.0.1:1";
        QVERIFY(!Arrives(Address(1)));
        // That device asks for no login.
        QVERIFY(Arrives(Address(2)));
    }

    void NoLocalFileIsRead()
    {
        const QString strPath = m_site->Path("private.png");
        // A valid image has to exist there, or the refusals below would prove nothing.
        QVERIFY(QImage(4, 4, QImage::Format_Mono).save(strPath));
        QVERIFY(!Arrives(strPath.toStdString()));
        QVERIFY(!Arrives("file://localhost" + strPath.toStdString()));
    }

    void WhatArrivesOfAFaceAlarm_data()
    {
        QTest::addColumn<QString>("strServer");
        QTest::addColumn<QString>("strUrls");
        QTest::addColumn<bool>("bFace");
        QTest::addColumn<bool>("bLibrary");
        QTest::addColumn<int>("nFailures");

        QTest::newRow("both") << "normal"
                              << "%1##%2" << true << true << 0;
        QTest::newRow("one") << "normal"
                             << "%1##" << true << false << 0;
        QTest::newRow("no separator") << "normal"
                                      << "%1" << false << false << 1;
        QTest::newRow("three parts") << "normal"
                                     << "%1##%2##" << false << false << 1;
        QTest::newRow("none") << "normal"
                              << "##" << false << false << 1;
        QTest::newRow("no library") << "failing only=portrait"
                                    << "%1##%2" << true << false << 1;
        // Without a usable scene there is no library picture either, although the portrait could
        // be served, and this counts as one failure.
        QTest::newRow("no snapshot") << "garbage only=scene"
                                     << "%1##%2" << false << false << 1;
        QTest::newRow("endless") << "endless"
                                 << "%1##%2" << false << false << 2;
    }

    void WhatArrivesOfAFaceAlarm()
    {
        QFETCH(QString, strServer);
        QFETCH(QString, strUrls);
        m_site->Run("pictures " + strServer);
        strUrls.replace("%1", Address(1).c_str());
        strUrls.replace("%2", Address(1, Picture::Portrait).c_str());

        const FacePictures pictures = FetchFacePictures(m_struNet, strUrls.toStdString(), {}, true);
        QTEST(!pictures.face.isNull(), "bFace");
        QTEST(!pictures.library.isNull(), "bLibrary");
        QTEST(pictures.nFailures, "nFailures");
    }

    void AStalledServerIsLeftAloneForAWhileAndOthersAreNot()
    {
        m_site->Run("pictures slow only=scene");
        QVERIFY(!Arrives(Address(1)));
        // The portrait is to be had, so its absence shows that nobody asked.
        QVERIFY(!Arrives(Address(1, Picture::Portrait)));

        Host::CPictureServer other;
        other.AddDevice(2, {}, {});
        // Another server is unaffected, even though the first one is being avoided at this moment.
        QVERIFY(Arrives(other.GetAddress(2, Picture::Scene)));
        // Polls until the pause is over; the portrait itself was available throughout.
        QVERIFY(QTest::qWaitFor([&] { return Arrives(Address(1, Picture::Portrait)); }, 60000));
    }

    void AHealthyServerKeepsUpWithABurstOfFaceAlarms()
    {
        // Their pictures take more than the waiting budget at a delayed acknowledgement each.
        constexpr int Alarms = 40;
        const std::string strUrls = Address(1) + "##" + Address(1, Picture::Portrait);
        for (int i = 0; i < Alarms; ++i)
            QCOMPARE(FetchFacePictures(m_struNet, strUrls, {}, true).nFailures, 0);
    }

    void AnswersAreKeptForOneAlarmOnly()
    {
        {
            const CAlarmPictureLoader::CSameAlarm sameAlarm;
            QVERIFY(Arrives(Address(1)));
            m_site->Run("pictures failing");
            // The server fails by now, so this image can come only from the answer kept while
            // sameAlarm is in scope.
            QVERIFY(Arrives(Address(1)));
        }
        QVERIFY(!Arrives(Address(1)));
    }

    void ABudgetGrowsBackOnlyBetweenWaits()
    {
        const auto start = CWaitBudget::Clock::now();
        // Three seconds of waiting are allowed, and two idle seconds win back one.
        CWaitBudget budget(3s, 2);
        budget.Charge(start, start + 2s);
        QVERIFY(!budget.IsSpent(start + 2s));
        budget.Charge(start + 2s, start + 4s);
        // Waits of 2 s and 2 s leave 3 - 4 = -1 s. Two idle seconds bring this to 0, which is
        // still spent; a third makes it 0.5.
        QVERIFY(budget.IsSpent(start + 6s));
        QVERIFY(!budget.IsSpent(start + 7s));

        // A quiet night saves up no more than the capacity.
        budget.Charge(start + 8h, start + 8h + 3s);
        QVERIFY(budget.IsSpent(start + 8h + 3s));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after it.
QTEST_MAIN(CAlarmPictureTest)
#include "AlarmPictureTest.moc"
