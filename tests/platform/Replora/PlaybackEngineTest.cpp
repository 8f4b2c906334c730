#include "Fundix/Error.h"
#include "PlaybackRig.h"

#include <QDateTime>

using namespace Test;
using namespace Replora;
using Code = PlaybackCode;
namespace MediaCode = Fundix::Error::MediaCode;

class PlaybackEngineTest : public QObject
{
    Q_OBJECT

    /// Seconds 2 to 6 and 20 to 22 after `T0` in files of two seconds; each picture shows its
    /// second.
    static QStringList MakeFolder(const QString& strFolder, const QString& strExtension = "mp4")
    {
        const QStringList listFirst =
            Video::MakeSegments(strFolder, T0 + 2, 2, {4, 2}, strExtension);
        return listFirst + Video::MakeSegments(strFolder, T0 + 20, 2, {2, 20}, strExtension);
    }

    static bool Shows(const PlaybackRig& rig, double dSecond)
    {
        return std::abs(Video::ReadSecond(rig.Grab()) - dSecond) < 0.25;
    }

    /// Twenty seconds in one file, with a key picture every four.
    QJsonObject LongCamera() const { return {{"recordings", m_folder.filePath("long")}}; }

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        Video::Clip clip{20, 0};
        clip.iKeyInterval = 100;
        QCOMPARE(Video::MakeSegments(m_folder.filePath("long"), T0, 20, clip).size(), 1);
    }

    void playsAcrossFilesAndGaps_data()
    {
        QTest::addColumn<QString>("strExtension");
        QTest::addColumn<bool>("bReverse");
        QTest::newRow("mp4") << "mp4" << false;
        QTest::newRow("mkv backwards") << "mkv" << true;
        QTest::newRow("ts backwards") << "ts" << true;
    }

    void playsAcrossFilesAndGaps()
    {
        QFETCH(QString, strExtension);
        QFETCH(bool, bReverse);
        const QTemporaryDir folder;
        QCOMPARE(MakeFolder(folder.path(), strExtension).size(), 3);
        PlaybackRig rig(QJsonObject{{"recordings", folder.path()}});
        QVERIFY(rig.Find(T0 + 3, T0 + 21));
        QVERIFY(rig.Start(bReverse ? PlaybackParam::End : PlaybackParam::Beginning, bReverse));
        QVERIFY(rig.heard.WaitFor(Code::Started));
        QCOMPARE(rig.playback.IsReversePlaybacking(), bReverse);
        QVERIFY(rig.playback.StartClips() && rig.playback.OpenSound());

        QVERIFY(rig.heard.WaitFor(Code::Finished));
        QCOMPARE(rig.heard.Codes().remove(" 4"), "1 2 26 17 23 18 19 24 6");
        QCOMPARE(rig.heard.Codes().count(" 4"), 2);
        QVERIFY(!rig.playback.IsPlaybacking() && rig.playback.GetOSDTime() == -1);
        VIDEO_VERIFY(!Video::FindSurface(rig.window));

        // The clip holds every picture from its start on, and no hole for the gap.
        const Sonavi::VideoFileInfo clip = rig.heard.Find(Code::ClipSaved)->struFile;
        const Video::Probed probed = Video::Probe(QString::fromStdString(clip.strFilePath));
        QVERIFY2(probed.iFrames > 25 && probed.iFrames < 100, QByteArray::number(probed.iFrames));
        QVERIFY(std::abs(probed.dSeconds - probed.iFrames / 25.0) < 0.2);
        QCOMPARE(bReverse ? clip.tStartTime : clip.tStopTime, T0 + (bReverse ? 3 : 20));
    }

    void seeksPausesAndSteps()
    {
        PlaybackRig rig(LongCamera());
        QVERIFY(rig.Find(T0, T0 + 20) && rig.Start(T0 + 6) && rig.heard.WaitFor(Code::Started));
        QVERIFY(rig.playback.GetOSDTime() >= T0 + 6);
        QVERIFY(rig.playback.Pause(true) && rig.playback.IsPause());
        for (const int iSecond : {15, 2}) {
            QVERIFY(rig.playback.SetPlaybackTime(T0 + iSecond));
            QCOMPARE(rig.playback.GetOSDTime(), T0 + iSecond);
            VIDEO_VERIFY(Shows(rig, iSecond));
        }
        QVERIFY(!rig.playback.SetPlaybackTime(T0 + 25) && rig.playback.IsPause());

        // A standing picture is drawn anew for a new size and on a further window.
        QLabel other;
        other.setUpdatesEnabled(false);
        other.show();
        QVERIFY(rig.playback.RefreshPlay() && rig.playback.DisplayOnAnotherWindow(1, &other, true));
        VIDEO_VERIFY(Video::HasPicture(Video::Grab(other)));

        QVERIFY(rig.playback.StartClips());
        for (int i = 0; i < 25; ++i)
            QVERIFY(rig.playback.Frame() && rig.playback.IsFrame());
        VIDEO_COMPARE(rig.playback.GetOSDTime(), T0 + 3);
        VIDEO_VERIFY(Shows(rig, 3));
        QVERIFY(rig.playback.Snapshot());
        const QImage snapshot(QString::fromStdString(rig.playback.GetLastSnapshotPath()));
        QVERIFY(std::abs(Video::ReadSecond(snapshot) - 3) < 0.3);
        QVERIFY(!rig.heard.Find(Code::SnapshotTaken));

        QVERIFY(rig.playback.Normal() && !rig.playback.IsFrame());
        VIDEO_VERIFY(rig.playback.GetOSDTime() > T0 + 3);
        rig.playback.StopPlayback();
        QVERIFY(!rig.playback.IsPlaybacking() && !rig.playback.IsClips());
        QVERIFY(!Video::FindSurface(rig.window) && !Video::FindSurface(other));
        VIDEO_VERIFY(rig.heard.Codes().endsWith("13 18 19 5"));
    }

    void playsFastWithKeyPicturesAlone()
    {
        PlaybackRig rig(LongCamera());
        QVERIFY(rig.Find(T0, T0 + 20) && rig.Start() && rig.heard.WaitFor(Code::Started));
        QVERIFY(rig.playback.Pause(true));
        QVERIFY(rig.playback.SetSpeedTo(Speed::Slowest) && !rig.playback.Slow());
        QVERIFY(rig.playback.SetSpeedTo(Speed::Fastest) && !rig.playback.Fast());
        QVERIFY(rig.playback.StartClips() && rig.playback.Pause(false));
        QVERIFY(rig.heard.WaitFor(Code::Finished));
        QCOMPARE(rig.playback.GetPlaybackSpeed(), Speed::Normal);
        if (const auto saved = rig.heard.Find(Code::ClipSaved))
            QVERIFY(Video::Probe(QString::fromStdString(saved->struFile.strFilePath)).iFrames < 10);
    }

    void skipsToTheSpansOfInterest()
    {
        PlaybackRig rig(LongCamera());
        QVERIFY(rig.Find(T0, T0 + 20) && rig.Start() && rig.heard.WaitFor(Code::Started));
        QVERIFY(rig.playback.SetSmartPlayControlMode(SmartPlayMode::Skip));
        QVERIFY(rig.playback.SetSmartPlayControl({{T0 + 14, T0 + 15}})
                && rig.playback.StartClips());
        QVERIFY(rig.heard.WaitFor(Code::Finished));
        const Sonavi::VideoFileInfo clip = rig.heard.Find(Code::ClipSaved)->struFile;
        QCOMPARE(clip.tStopTime, T0 + 15);
        QVERIFY(Video::Probe(QString::fromStdString(clip.strFilePath)).dSeconds < 2);
    }

    void getsOverBrokenFiles()
    {
        const QTemporaryDir folder;
        const QStringList listFiles = MakeFolder(folder.path());
        PlaybackRig rig(QJsonObject{{"recordings", folder.path()}});
        QVERIFY(rig.Find(T0, T0 + 21));
        QVERIFY(QFile::resize(listFiles[0], 600) && QFile::remove(listFiles[1]));
        QVERIFY(rig.Start());
        VIDEO_COMPARE(rig.heard.Codes(), "1 2 26 6");

        rig.heard.Clear();
        QVERIFY(QFile::remove(listFiles[2]) && rig.Start());
        VIDEO_COMPARE(rig.heard.Codes(), "1 7");
        QCOMPARE(rig.heard.Find(Code::Failed)->iErrorCode, MediaCode::FileMissing);
        QVERIFY(!rig.playback.IsAbortToPlayback());
    }

    void playsASimulatedCameraConvertedUntilItDrops()
    {
        PlaybackRig rig;
        QVERIFY(!rig.playback.SetParams(&rig.label, rig.Camera(), {}) && !rig.playback.IsEnable());
        const std::time_t tNow = QDateTime::currentSecsSinceEpoch();
        QVERIFY(rig.Find(tNow - 600, tNow) && rig.Start(tNow - 300));
        VIDEO_VERIFY(Video::HasPicture(rig.Grab()));
        QVERIFY(std::abs(rig.playback.GetOSDTime() - (tNow - 300)) < 60);

        PlaybackParam param;
        param.bConvert = true;
        param.iResolution = 1;
        QVERIFY(rig.playback.StartSequencePlayback(param));
        VIDEO_COMPARE(rig.heard.Codes(), "1 2 26 5 1 2 26");
        unsigned int uWidth = 0, uHeight = 0;
        QVERIFY(rig.playback.IsConvertPlaybacking()
                && rig.playback.GetPictureSize(uWidth, uHeight));
        QCOMPARE(QSize(uWidth, uHeight), QSize(352, 288));

        rig.site.Run("drop 1");
        QVERIFY(rig.heard.WaitFor(Code::Failed));
    }

    void waitsForACloudCamerasKey()
    {
        PlaybackRig rig(QJsonObject{{"kind", "cloud"}, {"encryptionKey", "${TEST_STREAM_KEY}"}});
        const std::time_t tNow = QDateTime::currentSecsSinceEpoch();
        QVERIFY(rig.Find(tNow - 600, tNow) && rig.Start());
        VIDEO_COMPARE(rig.heard.Codes(), "1 27");
        QVERIFY(rig.playback.IsAbortToPlayback() && !rig.playback.IsPlaybacking());
        dynamic_cast<ovraclient::ISkylumeCamera&>(*rig.Camera()).SetStreamKey(StreamKey, true);
        VIDEO_COMPARE(rig.heard.Codes(), "1 27 2 26");
        QCOMPARE(rig.playback.GetCurrentFileType(), FileKind::Skylume);
    }

    void endsAtAKeyThatCannotBeEntered_data()
    {
        QTest::addColumn<QJsonObject>("camera");
        const QJsonObject noKey{{"encryptionKey", "${TEST_STREAM_KEY}"}};
        QJsonObject wrongKey = noKey;
        wrongKey["streamKey"] = "${TEST_PASSWORD}";
        QJsonObject cloudWrongKey = wrongKey;
        cloudWrongKey["kind"] = "cloud";
        QTest::newRow("network, no key") << noKey;
        QTest::newRow("network, wrong key") << wrongKey;
        QTest::newRow("cloud, wrong key") << cloudWrongKey;
    }

    /// Only a missing key of a cloud camera is waited for; the device is asked about a stored one.
    void endsAtAKeyThatCannotBeEntered()
    {
        QFETCH(QJsonObject, camera);
        PlaybackRig rig(camera);
        const std::time_t tNow = QDateTime::currentSecsSinceEpoch();
        QVERIFY(rig.Find(tNow - 600, tNow) && rig.Start());
        VIDEO_COMPARE(rig.heard.Codes(), "1 27 5");
        QVERIFY(!rig.playback.IsAbortToPlayback() && !rig.playback.IsPlaybacking());
    }

    void endsWhenTheCameraReportsItsEnd_data()
    {
        QTest::addColumn<QJsonObject>("camera");
        QTest::addColumn<int>("iCode");
        QTest::addColumn<QString>("strCodes");
        const QJsonObject cloudNoKey{{"kind", "cloud"}, {"encryptionKey", "${TEST_STREAM_KEY}"}};
        QTest::newRow("failed") << QJsonObject() << int(Code::Failed) << "1 2 26 7";
        QTest::newRow("stopped") << QJsonObject() << int(Code::Stopped) << "1 2 26 5";
        QTest::newRow("finished") << QJsonObject() << int(Code::Finished) << "1 2 26 6";
        QTest::newRow("failed waiting for a key") << cloudNoKey << int(Code::Failed) << "1 27 7";
    }

    /// A real engine that tells of its end has ended, and the simulated one ends too.
    void endsWhenTheCameraReportsItsEnd()
    {
        QFETCH(QJsonObject, camera);
        QFETCH(int, iCode);
        QFETCH(QString, strCodes);
        PlaybackRig rig(camera);
        const std::time_t tNow = QDateTime::currentSecsSinceEpoch();
        QVERIFY(rig.Find(tNow - 600, tNow) && rig.Start());
        VIDEO_VERIFY(rig.playback.IsPlaybacking() || rig.heard.Find(Code::StreamEncrypted));

        rig.site.Run(QString("notify 1 playback %1 module=19 error=23").arg(iCode));
        VIDEO_COMPARE(rig.heard.Codes(), strCodes);
        QVERIFY(!rig.playback.IsPlaybacking() && !rig.playback.IsAbortToPlayback());
        const auto ended = rig.heard.Find(Code(iCode));
        QCOMPARE((QList<int>{ended->iErrorModule, ended->iErrorCode}), (QList<int>{19, 23}));
        QCOMPARE(rig.playback.GetOSDTime(), -1);
        VIDEO_VERIFY(!Video::FindSurface(rig.window));
    }
};

QTEST_MAIN(PlaybackEngineTest)
#include "PlaybackEngineTest.moc"
