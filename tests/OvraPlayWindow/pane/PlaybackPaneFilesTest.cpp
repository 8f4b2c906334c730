/*
 * Plays folders of generated recordings in a real pane and reads the time back from the pictures
 * it shows. FolderRig pauses each playback as soon as it starts, so a test can click on the time
 * bar and compare a still picture with the expected second. The tests cover a run of files with a
 * gap, a file cut too short to hold a picture, and a Matroska file that was never closed. The
 * files must exist before the rig starts its search.
 */
#include "PaneRig.h"
#include "ovraclient/OperationLog.h"

#include <QtTest>

using namespace OvraPlayWindow;
using namespace Test;
using Pane = CInstantPlaybackDisplayWnd;
using ovraclient::LogType;

namespace {

// Files are named by their start in seconds since 1970, so a fixed start gives the same names and
// spans on every run.
constexpr time_t T0 = 1'700'000'000;
constexpr int StartedLog = LogType::PlaybackStarted;
constexpr int StoppedLog = LogType::PlaybackStopped;

/// A pane on a folder of recordings. Times are seconds after `T0`, which the pictures show.
struct FolderRig : PaneRig
{
    explicit FolderRig(const QString& strFolder) : PaneRig({{"recordings", strFolder}})
    {
        // Pausing from the signal itself catches the playback at its first second. Every later
        // start of the same rig is paused too.
        QObject::connect(pPane, &Pane::SignalPlaybackStarted, [this] { Choose(Choice::Pause); });
    }

    bool StartPaused()
    {
        return pPane->StartInstantPlayback(Camera(), T0, T0 + 60, T0)
               && WaitFor([this] { return pController->IsPause(); });
    }

    /// What the search has found, as "0-4 4-8".
    QString Spans() const
    {
        std::vector<Replora::CPlaybackFile*> vcFiles;
        pController->GetPlaybackFiles(vcFiles);
        QStringList listSpans;
        for (const Replora::CPlaybackFile* pFile : vcFiles) {
            listSpans << QString("%1-%2")
                             .arg(pFile->GetFileBegTime() - T0)
                             .arg(pFile->GetFileEndTime() - T0);
        }
        return listSpans.join(' ');
    }

    // The two seconds differ when the click falls into a gap. The picture and the controller's
    // clock must agree, since either could move without the other; 0.3 seconds allow for pictures
    // between two whole seconds.
    bool ClickShows(int iClicked, int iShown)
    {
        pBar->OnTimeSliderClicked(T0 + iClicked);
        return WaitFor([&] {
            return std::abs(Video::ReadSecond(Grab()) - iShown) < 0.3
                   && pController->GetOSDTime() == T0 + iShown;
        });
    }
};

} // namespace

class PlaybackPaneFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void SegmentsPlayAcrossABoundaryAndAGap_data()
    {
        QTest::addColumn<QString>("extension");
        for (const char* szExtension : {"mp4", "mkv", "ts"})
            QTest::newRow(szExtension) << szExtension;
    }

    void SegmentsPlayAcrossABoundaryAndAGap()
    {
        QFETCH(QString, extension);
        const QTemporaryDir folder;
        // Eight seconds cut every six give 0-6 and 6-8, and a single second at 20 leaves a gap of
        // twelve. A key picture every 50 frames is one every two seconds at 25 a second, so second
        // 5 lies a full second after the key picture at 4.
        for (Video::Clip clip : {Video::Clip{8, 0}, Video::Clip{1, 20}}) {
            clip.iKeyInterval = 50;
            clip.bRunningStamps = true;
            Video::MakeSegments(folder.path(), T0 + clip.iFirstSecond, 6, clip, extension);
        }
        FolderRig rig(folder.path());
        QVERIFY(rig.StartPaused());
        QCOMPARE(rig.Spans(), "0-6 6-8 20-21");

        QVERIFY(rig.ClickShows(7, 7));
        // Second 12 lies in the gap, and playback goes to the next picture, at 20. The click after
        // it crosses the gap backwards.
        QVERIFY(rig.ClickShows(12, 20));
        QVERIFY(rig.ClickShows(5, 5));

        // The clip must be open before the pause ends, or its first pictures would be lost.
        rig.Choose(Choice::Record);
        rig.Choose(Choice::SequencePlay);
        VIDEO_VERIFY(Journal::Messages().contains("Gate Playback complete."));
        // Three files make one playback: crossing from file to file may log neither a stop nor
        // another start.
        QCOMPARE(Journal::LogTypes().count(StartedLog), 1);
        QCOMPARE(Journal::LogTypes().count(StoppedLog), 1);

        // The clip is the witness: every picture of 5 to 8 and 20 to 21, after the one on show.
        QDirIterator clips(rig.site.Path("clips"), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(clips.hasNext());
        // Three seconds and one second at 25 pictures make 100, less the one already on show when
        // recording began: 99.
        QCOMPARE(Video::Probe(clips.next()).iFrames, 4 * 25 - 1);
    }

    void RecordsWithoutAPictureAreAFailedStart()
    {
        const QTemporaryDir folder;
        const QStringList listFiles = Video::MakeSegments(folder.path(), T0, 2, {});
        // At 600 bytes the file still has its name and is found by the search, so the start
        // returns true. The failure shows only when no picture comes, and must be told once, both
        // as a signal and as a message.
        QVERIFY(listFiles.size() == 1 && QFile::resize(listFiles[0], 600));
        FolderRig rig(folder.path());
        QSignalSpy failed(rig.pPane, &Pane::SignalStartPlaybackFailed);
        QVERIFY(rig.pPane->StartInstantPlayback(rig.Camera(), T0, T0 + 60, T0));
        VIDEO_COMPARE(failed.size(), 1);
        QCOMPARE(Journal::Messages().filter("Playback failed!").size(), 1);
    }

    void AFileThatIsStillBeingWrittenPlays()
    {
        // Until it is closed, a Matroska file has neither a length nor an index.
        const QTemporaryDir folder;
        // This name is no time, so the search passes the file over and the spans below list only
        // the other one.
        const QString strWhole = folder.filePath("whole.mkv");
        QVERIFY(Video::MakeClip(strWhole, {12, 0}));
        QFile file(folder.filePath(QString::number(T0) + ".mkv"));
        QCOMPARE(QProcess::execute("ffmpeg", {"-v", "error", "-nostdin", "-i", strWhole, "-c",
                                              "copy", "-live", "1", file.fileName()}),
                 0);
        // Qt sets a file time only on an open file, and Append opens it without emptying it. With
        // no length in the file, its end comes from the time of the last change: T0 + 12 gives the
        // span 0-12.
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(T0 + 12),
                                 QFileDevice::FileModificationTime));

        FolderRig rig(folder.path());
        QVERIFY(rig.StartPaused());
        QCOMPARE(rig.Spans(), "0-12");
        QVERIFY(rig.ClickShows(9, 9));
        QVERIFY(rig.ClickShows(2, 2));
    }
};

QTEST_MAIN(PlaybackPaneFilesTest)
#include "PlaybackPaneFilesTest.moc"
