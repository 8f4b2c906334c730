/*
 * Plays previews from clip files, a local RTSP server and ports that refuse or never answer, and
 * checks the picture, the reported codes and what remains afterwards. A test puts its source into
 * the settings of a PreviewRig's camera, starts the preview and then waits for a notification or
 * for a picture. The clips show their running second, which ReadSecond takes from a grabbed
 * picture, so a test knows which part is playing.
 */
#include "Fundix/Error.h"
#include "PreviewRig.h"
#include "support/VideoServers.h"

#include <QDir>
#include <QRandomGenerator>

#include <unistd.h>

using namespace Test;
using Code = Livora::PreviewCode;
namespace MediaCode = Fundix::Error::MediaCode;

namespace {

const QString Login = "operator:${TEST_PASSWORD}";

/// Takes in what the process writes to its standard error, as FFmpeg's log does.
class CErrorOutput
{
public:
    CErrorOutput()
    {
        m_file.open();
        // Replaces the descriptor itself, so output that a library writes past Qt and the C++
        // streams is caught too.
        dup2(m_file.handle(), STDERR_FILENO);
    }

    ~CErrorOutput()
    {
        dup2(m_iOriginal, STDERR_FILENO);
        close(m_iOriginal);
    }

    // A file that can't be read gives a text, because an empty result would pass for silence.
    QByteArray Read() { return m_file.seek(0) ? m_file.readAll() : "unreadable"; }

private:
    // Initialised before the constructor's body runs, so it still refers to the real error output
    // when that is redirected.
    const int m_iOriginal = dup(STDERR_FILENO);
    QTemporaryFile m_file;
};

int CountEntries(const char* pFolder)
{
    // System is needed for sockets and pipes, whose links in /proc lead to no file. The entries .
    // and .. are counted too, which doesn't matter when two counts are compared.
    return QDir(pFolder).entryList(QDir::AllEntries | QDir::System).size();
}

} // namespace

class PreviewSourcesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    const CDeadPort m_refusing{CDeadPort::Refusing};
    const CDeadPort m_silent{CDeadPort::Silent};

private slots:
    void playsAFileOverAndOver_data()
    {
        QTest::addColumn<QString>("strName");
        for (const char* pName : {"clip.mp4", "clip.ts", "clip.h264"})
            QTest::newRow(pName) << pName;
    }

    void playsAFileOverAndOver()
    {
        QFETCH(QString, strName);
        // One second of video whose shown time begins at 10.
        QVERIFY(Video::MakeClip(m_folder.filePath(strName), {1, 10}));
        PreviewRig rig(QJsonObject{{"source", m_folder.filePath(strName)}});
        QVERIFY(rig.Play());
        // Seeing the late part first and the early part afterwards proves that the clip has
        // started again. The codes below show that the repeat is not reported as a new connection.
        VIDEO_VERIFY(Video::ReadSecond(rig.Grab()) > 10.5);
        VIDEO_VERIFY(Video::ReadSecond(rig.Grab()) < 10.4);
        QCOMPARE(rig.heard.Codes(), "0 12");
        unsigned int uWidth = 0, uHeight = 0;
        QVERIFY(rig.preview.GetPictureSize(uWidth, uHeight));
        QCOMPARE(QSize(uWidth, uHeight), QSize(160, 120));
    }

    void followsAnRtspServerThatGoesAndComes()
    {
        QVERIFY(Video::MakeClip(m_folder.filePath("live.mp4"), {20, 5}));
        CRtspServer server(m_folder.filePath("live.mp4"));
        QVERIFY(server.Start());
        PreviewRig rig(QJsonObject{{"source", server.GetAddress(Login)}});
        QVERIFY(rig.Play());
        VIDEO_VERIFY(Video::ReadSecond(rig.Grab()) > 5.3);

        rig.heard.Clear();
        server.Stop();
        QVERIFY(rig.heard.WaitFor(Code::ConnectFailed));
        QVERIFY(server.Start());
        // The loss is 7, followed by one 8 for each failed attempt, then 6 when the server is back
        // and 12 with the new picture. The number of attempts depends on timing, hence the
        // pattern.
        VIDEO_VERIFY(rig.heard.Codes().contains(QRegularExpression("^7( 8)+ 6 12$")));
        VIDEO_VERIFY(Video::ReadSecond(rig.Grab()) > 5.3);

        rig.heard.Clear();
        // A frozen server is noticed only by its silence, so the loss carries the code for a
        // timeout.
        server.Freeze();
        QVERIFY(rig.heard.WaitFor(Code::StreamLost));
        QCOMPARE(rig.heard.Find(Code::StreamLost)->iErrorCode, MediaCode::TimedOut);
        QVERIFY(!Journal::Text().contains(Password));
    }

    void endsItsSessionOnAnRtspServer()
    {
        QVERIFY(Video::MakeClip(m_folder.filePath("session.mp4"), {20, 5}));
        CRtspServer server(m_folder.filePath("session.mp4"));
        QVERIFY(server.Start());
        PreviewRig rig(QJsonObject{{"source", server.GetAddress()}});
        // The session must still be open here, so that the teardown seen later comes from
        // StopPreview.
        QVERIFY(rig.Play() && !server.HasSeenTeardown());
        rig.preview.StopPreview();
        VIDEO_VERIFY(server.HasSeenTeardown());
    }

    void namesWhatIsWrongWithASource_data()
    {
        QFile garbage(m_folder.filePath("garbage.mp4"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The fixed seed gives the same garbage in every run.
        QRandomGenerator random(1);
        for (int i = 0; i < 50000; ++i)
            garbage.putChar(static_cast<char>(random.generate()));

        QTest::addColumn<QString>("strSource");
        QTest::addColumn<int>("iError");
        QTest::newRow("unreachable") << m_refusing.GetAddress(Login) << MediaCode::Unreachable;
        QTest::newRow("stalling") << m_silent.GetAddress(Login) << MediaCode::TimedOut;
        QTest::newRow("garbage") << garbage.fileName() << MediaCode::BadData;
        QTest::newRow("missing") << "missing.mp4" << MediaCode::FileMissing;
    }

    void namesWhatIsWrongWithASource()
    {
        QFETCH(QString, strSource);
        QFETCH(int, iError);
        // Created before the rig, and destroyed after it, so it also takes in what is written
        // while the preview starts.
        CErrorOutput output;
        PreviewRig rig(QJsonObject{{"source", strSource}});
        QVERIFY(rig.Start() && rig.heard.WaitFor(Code::ConnectFailed));
        QCOMPARE(rig.heard.Find(Code::ConnectFailed)->iErrorCode, iError);
        // A failed source leaves the preview on, since it keeps trying, and a recording may be
        // asked for. As no picture arrives, no file may appear and none may be reported as
        // finished.
        QVERIFY(rig.preview.IsPreview() && rig.preview.StartRecord());
        rig.preview.StopPreview();

        QVERIFY(QDir(rig.site.Path("recordings")).isEmpty());
        QVERIFY(!rig.heard.Find(Code::RecordFileFinished));
        QCOMPARE(output.Read(), "");
        QVERIFY(!Journal::Text().contains(Password));
    }

    void stopsWhileTheSourceHangsAndKeepsNothing()
    {
        const auto openAndClose = [] {
            const CDeadPort port(CDeadPort::Silent);
            PreviewRig rig(QJsonObject{{"source", port.GetAddress()}});
            QVERIFY(rig.Start());
            // Waits until the connection has reached the silent port, so that the stop really
            // meets a source that hangs.
            VIDEO_VERIFY(port.HasCaller());
            rig.preview.StopPreview();
            QCOMPARE(rig.heard.Codes(), "0 1");
        };
        // The first round isn't counted: libraries may start threads or open files on first use
        // and keep them.
        openAndClose();
        const int iThreads = CountEntries("/proc/self/task");
        const int iFiles = CountEntries("/proc/self/fd");
        for (int i = 0; i < 10; ++i)
            openAndClose();
        // Ten more rounds must not raise the counts. The check is repeated for a while, because a
        // thread may take a moment to end.
        VIDEO_VERIFY(CountEntries("/proc/self/task") <= iThreads);
        VIDEO_VERIFY(CountEntries("/proc/self/fd") <= iFiles);
    }
};

QTEST_MAIN(PreviewSourcesTest)
#include "PreviewSourcesTest.moc"
