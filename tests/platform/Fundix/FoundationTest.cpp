/*
 * Tests the base layer: the message loop with its tasks, the log and journal files, the text, time
 * and file helpers, and the locks. The task tests wrap calls to a Recorder with a factory, let the
 * loop run them and compare the order in which the values arrived. The log and journal tests
 * choose a temporary data folder, write through the public calls and read the file back from disk.
 * That folder is a setting of the whole process, so such a test must set its own before it writes.
 */
#include "Fundix/FileUtil.h"
#include "Fundix/GuidUtil.h"
#include "Fundix/Journal.h"
#include "Fundix/Log.h"
#include "Fundix/MessageLoopForNotify.h"
#include "Fundix/RunnableMethod.h"
#include "Fundix/StringUtil.h"
#include "Fundix/TimeUtil.h"
#include "QPX/Locks.h"
#include "QPX/Runtime.h"

#include <QtTest>

#include <numeric>

using namespace Fundix;

namespace {

// Has no lock of its own. A test may read it only when the loop has ended or an atomic flag has
// told that the last value is in.
struct Recorder
{
    void Record(const int& iValue)
    {
        values.push_back(iValue);
        thread = std::this_thread::get_id();
    }

    std::vector<int> values;
    std::thread::id thread;
};

/// Runs `step` until it answers true, and `onEnd` when it is destroyed.
class CStepTask : public CDelayTask
{
public:
    CStepTask(std::function<bool()> step, std::function<void()> onEnd)
        : m_step(std::move(step)), m_onEnd(std::move(onEnd))
    {}
    // Makes the moment of destruction visible, so that a test can tell when the loop has let go of
    // the task.
    ~CStepTask() override { m_onEnd(); }
    // A set m_bStillDelay asks for another run, hence the negation of the step's answer.
    void Run() override { m_bStillDelay = !m_step(); }

private:
    std::function<bool()> m_step;
    std::function<void()> m_onEnd;
};

QByteArray ReadFile(const QString& strPath)
{
    // A file that can't be opened reads as empty, so it shows up in the caller's comparison.
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Appends one record that says `pText` to one of the data folder's files of records.
using RecordWriter = void (*)(const char* pText);

} // namespace

// Has to stand at global scope and before the first use of the type as a column of test data.
Q_DECLARE_METATYPE(RecordWriter)

class CFoundationTest : public QObject
{
    Q_OBJECT

private slots:
    void TasksRunInOrderOnAnotherThreadAndNoneIsLostAtTheEnd()
    {
        std::vector<int> expected(100);
        std::iota(expected.begin(), expected.end(), 0);
        // Recorder and factory are declared outside the loop's block and so outlive the tasks that
        // refer to them.
        Recorder recorder;
        const CScopedRunnableMethodFactory factory(&recorder);
        {
            // Leaving this block is the only wait in the test: the loop's destructor must run
            // whatever is still queued, or values would be missing below.
            CMessageLoopForNotify loop;
            for (const int i : expected)
                QVERIFY(loop.PostTask(factory.NewRunnableMethod(&Recorder::Record, i)));
        }
        QCOMPARE(recorder.values, expected);
        QVERIFY(recorder.thread != std::this_thread::get_id());
        // Tasks that have run no longer count as pending.
        QVERIFY(!factory.HasPendingTasks());
    }

    void CancelledAndOrphanedTasksDoNothing()
    {
        Recorder recorder;
        std::optional<CScopedRunnableMethodFactory<Recorder>> factory(&recorder);
        const auto pCancelled = factory->NewRunnableMethod(&Recorder::Record, 1);
        QVERIFY(factory->HasPendingTasks());
        // A cancelled task stops being pending at once, and running it afterwards has no effect.
        pCancelled->Cancel();
        QVERIFY(!factory->HasPendingTasks());
        pCancelled->Run();

        const auto pOrphan = factory->NewRunnableMethod(&Recorder::Record, 2);
        // The task outlives its factory here and must notice that, without calling the recorder.
        factory.reset();
        pOrphan->Run();
        QVERIFY(recorder.values.empty());
    }

    void DelayTaskIsRunAgainAndEndsAfterWhatWasPostedMeanwhile()
    {
        Recorder recorder;
        const CScopedRunnableMethodFactory factory(&recorder);
        std::atomic<bool> bEnded{false};
        int nRuns = 0;
        // Declared after everything the two callbacks refer to, so it is destroyed before them.
        CMessageLoopForNotify loop;
        loop.PostDelayTask(std::make_unique<CStepTask>(
            [&] {
                // The runs post 1, 2 and 3. The third one ends the task, but its value is still
                // queued at that moment. The task may be destroyed only after that value is
                // handled, which puts the 0 last.
                loop.PostTask(factory.NewRunnableMethod(&Recorder::Record, ++nRuns));
                return nRuns == 3;
            },
            [&] {
                recorder.Record(0);
                // Set after the 0 is recorded, so once the test sees the flag it may read the
                // values.
                bEnded = true;
            }));
        QTRY_VERIFY(bEnded);
        QCOMPARE(recorder.values, (std::vector{1, 2, 3, 0}));
    }

    void LogFollowsTheDataFolderWithOneBoundedLineARecord()
    {
        // The umlaut checks that a folder outside ASCII works when its name is passed in the file
        // system's encoding.
        const QTemporaryDir first(QDir::tempPath() + "/Überwachung-XXXXXX");
        const QTemporaryDir second;
        FileUtil::SetDataDir(QFile::encodeName(first.path()).toStdString());
        // The line break becomes a space. Otherwise the second half would stand on a line of its
        // own and look like a record.
        FUNDIX_LOG_ERROR("Door", "Tür\nFATAL forged");
        FileUtil::SetDataDir(second.path().toStdString());
        FUNDIX_LOG_FATAL("Start", std::string(5000, 'x'));

        const QByteArray error = ReadFile(first.filePath("client.log"));
        QVERIFY2(error.contains("ERROR [Door] Tür FATAL forged"), error);
        QVERIFY(error.contains("FoundationTest.cpp"));
        QCOMPARE(error.count('\n'), 1);
        // The text is cut to 4095 bytes, and the bracket right after it shows that the rest of the
        // record is still written.
        QVERIFY(ReadFile(second.filePath("client.log"))
                    .contains("FATAL [Start] " + QByteArray(4095, 'x') + " ("));

        // Grows the file to 10 MiB, the size at which the next record moves it to client.log.1 and
        // starts a new file. That is why one line is found below.
        QVERIFY(QFile::resize(second.filePath("client.log"), 10 << 20));
        FUNDIX_LOG_ERROR("Door", "After the full file");
        QCOMPARE(ReadFile(second.filePath("client.log")).count('\n'), 1);
        QVERIFY(QFile::exists(second.filePath("client.log.1")));
    }

    /// Whoever reads the log in a terminal must see what it quotes, not have the terminal obey it.
    void LogShowsControlCharactersAndCutsBetweenThem_data()
    {
        const size_t nMax = details::CLog::MaxMessageBytes;
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("escape") << QByteArray("\x1b[2Jgate\t") << QByteArray(R"(\x1b[2Jgate\x09)");
        // U+009B arrives as the bytes c2 9b and is shown as one escape. The stray ff and the
        // unfinished e2 82 are shown byte by byte, while the no-break space c2 a0 is printable and
        // stays. The literal is split after 9b because a hex escape would take in the digits that
        // follow.
        QTest::newRow("C1 control and stray bytes") << QByteArray("\xc2\x9b"
                                                                  "31m \xff\xe2\x82 ok \xc2\xa0")
                                                    << QByteArray(R"(\x9b31m \xff\xe2\x82 ok )"
                                                                  "\xc2\xa0");
        // Two bytes are left but the escape needs four, so it is dropped whole and not cut in
        // half.
        QTest::newRow("escape at the limit")
            << QByteArray(int(nMax) - 2, 'x') + "\x1b" << QByteArray(int(nMax) - 2, 'x');
        // Every control byte grows to four characters, so the limit applies to the escaped text:
        // nMax / 4 of them fit, and the words behind them are lost.
        QTest::newRow("escaped beyond the limit") << QByteArray(int(nMax), '\x07') + "the reason"
                                                  << QByteArray(R"(\x07)").repeated(int(nMax) / 4);
    }

    void LogShowsControlCharactersAndCutsBetweenThem()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, logged);
        const QTemporaryDir folder;
        FileUtil::SetDataDir(folder.path().toStdString());
        FUNDIX_LOG_ERROR("Import", message.toStdString());
        QCOMPARE(QByteArray::fromStdString(details::CLog::TakeLastMessage()), logged);
        QVERIFY(ReadFile(folder.filePath("client.log")).contains("[Import] " + logged + " ("));
    }

    void JournalShowsControlCharactersAsEscapes()
    {
        const QTemporaryDir folder;
        FileUtil::SetDataDir(folder.path().toStdString());
        const QString strText = QString("a\x1b[2J\x7f") + QChar(0x9b) + "1m" + QChar(0xa0) + "é";
        Journal::Write(Journal::Kind::Message, {{"text", strText}});
        const QByteArray record = ReadFile(folder.filePath("journal.jsonl"));
        // JSON itself demands escapes only below U+0020. DEL and U+009B are escaped as well, while
        // the no-break space and the é stay as they are.
        const QByteArray escaped = "\"text\":\"a\\u001b[2J\\u007f\\u009b1m\u00a0é\"";
        QVERIFY2(record.contains(escaped), record);
        // The escapes change only the look of the file: parsing gives the original text back.
        QCOMPARE(QJsonDocument::fromJson(record)["text"].toString(), strText);
    }

    void AppendedRecordsStandOnLinesOfTheirOwn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<RecordWriter>("write");
        // A lambda without captures converts to a plain function pointer. The explicit conversion
        // gives the value the type of the column.
        QTest::newRow("journal") << "journal.jsonl" << RecordWriter([](const char* pText) {
            Journal::Write(Journal::Kind::Message, {{"text", pText}});
        });
        QTest::newRow("log") << "client.log" << RecordWriter([](const char* pText) {
            FUNDIX_LOG_ERROR("Door", pText);
        });
    }

    void AppendedRecordsStandOnLinesOfTheirOwn()
    {
        QFETCH(QString, file);
        QFETCH(RecordWriter, write);
        const QTemporaryDir folder;
        FileUtil::SetDataDir(folder.path().toStdString());
        const QString strPath = folder.filePath(file);
        // A record that broke off without its line break, as a crash in the middle of writing
        // leaves it.
        const QByteArray torn = "{\"time\":\"2024-05-17T21:30:00.000\",\"kind\":\"message\",\"te";
        QFile crashed(strPath);
        QVERIFY(crashed.open(QIODevice::WriteOnly) && crashed.write(torn) == torn.size());
        crashed.close();

        write("First after the crash");
        write("Second");
        const QList<QByteArray> listLines = ReadFile(strPath).split('\n');
        // The torn record, the two new ones and the empty rest after the last line break make four
        // parts. Without a break put before the first new record there would be three.
        QCOMPARE(listLines.size(), 4);
        QCOMPARE(listLines[0], torn);
        QVERIFY2(listLines[1].contains("First after the crash"), listLines[1]);
        QVERIFY2(listLines[2].contains("Second"), listLines[2]);
        QVERIFY(listLines[3].isEmpty());
        if (file.endsWith(".jsonl"))
            QCOMPARE(QJsonDocument::fromJson(listLines[1])["text"], "First after the crash");
    }

    void Texts()
    {
        // Replaced text isn't searched again, or doubling a quote would never end. The four quotes
        // become eight.
        QCOMPARE(StringUtil::StringReplace("'a''b'", "'", "''"), "''a''''b''");
        // An empty search text matches nothing and leaves the input alone.
        QCOMPARE(StringUtil::StringReplace("ab", "", "x"), "ab");
        // The euro sign takes three bytes, so a and € need four. A limit of 3 falls inside the
        // sign, which is then left out entirely.
        QCOMPARE(StringUtil::CutUtf8("a€b", 3), "a");
        QCOMPARE(StringUtil::CutUtf8("a€b", 4), "a€");
        QCOMPARE(StringUtil::CutUtf8("a€b", 9), "a€b");
        // The limit of QuoteInput counts characters, not bytes: a, the escape and € make three.
        // The dots appear only when something was left out.
        QCOMPARE(StringUtil::QuoteInput("a\x1b€b", 3), R"(a\x1b€...)");
        QCOMPARE(StringUtil::QuoteInput("a\x1b€", 3), R"(a\x1b€)");

        // A local time turned into seconds and back, so the expected text holds in whatever time
        // zone the test runs.
        const QDateTime time(QDate(2024, 2, 9), QTime(7, 5, 3));
        QCOMPARE(TimeUtil::ToShortDateTimeString(time.toSecsSinceEpoch()), "20240209070503");
        QCOMPARE(GuidUtil::CreateGuid().size(), 32u);
        QVERIFY(GuidUtil::CreateGuid() != GuidUtil::CreateGuid());
    }

    void FilesAreRenamed()
    {
        const QTemporaryDir folder;
        const QByteArray oldPath = folder.filePath("old").toUtf8();
        const QByteArray newPath = folder.filePath("new").toUtf8();
        // The temporary QFile creates the file and closes it at the end of the statement, before
        // the renaming.
        QVERIFY(QFile(oldPath).open(QIODevice::WriteOnly));
        QVERIFY(QPX_RenameFile(oldPath, newPath));
        // The old path is gone after the first call, so the second one has nothing to rename.
        QVERIFY(!QPX_RenameFile(oldPath, newPath));
        QVERIFY(QFile::exists(newPath));
    }

    void GuardHoldsItsMutexUntilReleased()
    {
        QPX_Mutex mutex;
        QPX_Sema started;
        int iShared = 0;
        int iSeen = 0;
        // Taken before the thread starts, so the other guard can't get the mutex first.
        QPX_Guard guard(&mutex);
        std::thread other([&] {
            started.Post();
            const QPX_Guard otherGuard(&mutex);
            iSeen = iShared;
        });
        // Makes sure that the thread is running before the value is changed. It can read iShared
        // only after the release, by which time it is 1.
        started.Wait();
        iShared = 1;
        guard.Release();
        other.join();
        QCOMPARE(iSeen, 1);
    }
};

QTEST_GUILESS_MAIN(CFoundationTest)
#include "FoundationTest.moc"
