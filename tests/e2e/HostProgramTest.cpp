/*
 * Runs the built host as a separate process and judges it from outside, by its exit code, its
 * standard error and the files it leaves. CHostProcess starts the program in a temporary folder; a
 * test then feeds it commands, and calls Finish before it looks at Errors. Tables of bad input
 * pair each fault with the message expected, and the output is searched for control characters
 * that a terminal would obey. Further tests cover feeders, a killed first start, and the lock that
 * keeps a data folder to one host.
 */
#include "support/DatabaseFile.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In milliseconds; a host that takes longer counts as hung.
constexpr int Patience = 120000;
/// The longest name that the host takes for a group or an element.
constexpr int MaxNameLength = 256;

/// The real program, working in a folder, with its commands on standard input. Under the
/// sanitizers a leak shows as its exit code.
class CHostProcess : public QProcess
{
public:
    /// Standard input is a pipe unless `strInputFile` names a file in `folder`.
    CHostProcess(const QTemporaryDir& folder, const QStringList& listArguments = {},
                 const QString& strInputFile = {})
    {
        // Set before the start, so that relative names such as "data" or "c.txt" mean files in the
        // test's folder.
        setWorkingDirectory(folder.path());
        if (!strInputFile.isEmpty())
            setStandardInputFile(folder.filePath(strInputFile));
        // The caller's arguments come last, so that a second `--commands` or `--data` takes the
        // place of the one given here.
        start(QCoreApplication::applicationDirPath() + "/cartolane-host",
              QStringList{"--data", "data", "--commands", "-"} + listArguments);
    }

    /// The exit code; -1 after a crash or a hang.
    int Finish()
    {
        // The state is asked first because waitForFinished returns false for a process that has
        // already ended, which would look like a hang.
        const bool bEnded = state() == NotRunning || waitForFinished(Patience);
        // Holds only what has not been read before; a test that reads standard error itself must
        // keep that part.
        m_errors = readAllStandardError();
        return bEnded && exitStatus() == NormalExit ? exitCode() : -1;
    }

    // Empty until Finish has been called.
    const QByteArray& Errors() const { return m_errors; }

private:
    QByteArray m_errors;
};

/// Whether a terminal would be given a control character other than the end of a line, which
/// could colour it, move its cursor or make it answer.
bool HoldsControlCharacter(const QByteArray& text)
{
    return std::any_of(text.begin(), text.end(), [](char ch) {
        // Where char is signed, a byte such as 0xC3 would be -61 and count as a control character,
        // and with it any UTF-8 text.
        const auto byte = static_cast<unsigned char>(ch);
        return (byte < ' ' && ch != '\n') || byte == 0x7f;
    });
}

void WriteFile(const QString& strPath, const QByteArray& text)
{
    // Some files lie in "data", which does not exist before the host's first start.
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

/// Whether the host's process `iPid` has the file `strPath` open. Before it runs the host, the
/// process is a copy of ours, with our files.
bool HostHasOpen(qint64 iPid, const QString& strPath)
{
    // The copy made by the fork has inherited our open lock file, and would be taken for a host
    // that has opened it.
    if (!QFile::symLinkTarget(QString("/proc/%1/exe").arg(iPid)).endsWith("/cartolane-host"))
        return false;
    const QDir handles(QString("/proc/%1/fd").arg(iPid));
    const QStringList listHandles =
        handles.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(listHandles.begin(), listHandles.end(), [&](const QString& strHandle) {
        // The system gives the resolved path here, so `strPath` must be absolute and free of
        // links.
        return QFile::symLinkTarget(handles.filePath(strHandle)) == strPath;
    });
}

} // namespace

class HostProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void runsAScriptAndShutsDown()
    {
        QTemporaryDir folder;
        CHostProcess host(folder);
        // Covers a comment, an empty line and a last line without a line end, which is complete
        // only once the channel is closed.
        host.write("# The demo site\nraise camera 1\n\ndelete door 1 thread=true\nrecreate-ui\n"
                   "wait 1\nscreenshot shot.png\nquit");
        host.closeWriteChannel();
        QVERIFY2(host.Finish() == 0, host.Errors());
        QVERIFY(!QImage(folder.filePath("shot.png")).isNull());
    }

    void reportsBadInput_data()
    {
        // Each row writes `text` to `file` in the folder, adds `arguments` to the usual ones and
        // expects `error` somewhere in the output.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("site") << "s.json"
                              << R"({"grops": []})" << QStringList{"--site", "s.json"}
                              << "s.json: grops: unknown key";
        QTest::newRow("command") << "c.txt"
                                 << "wait 0\nexplode\nquit\n"
                                 << QStringList{"--commands", "c.txt"}
                                 << R"(c.txt:2: unknown command "explode")";
        // The database's own place, filled with bytes that are no database.
        QTest::newRow("database") << "data/Emap" << QString(4096, 'x') << QStringList()
                                  << "the plug-in did not start";

        // Of a repeated key, all but the last would silently be lost.
        const QStringList listSite{"--site", "s.json"};
        // The argument goes inside the list's brackets, so the next row can close the list and
        // open a second one under the same key.
        const QString strCameras = R"({"devices": [{"id": 1, "name": "R"}], "cameras": [%1]})";
        QTest::newRow("repeated list") << "s.json" << strCameras.arg("], \"cameras\": [")
                                       << listSite << "s.json: cameras: given twice";
        QTest::newRow("repeated id")
            << "s.json" << strCameras.arg(R"({"id": 1, "name": "A", "device": 1, "\u0069d": 2})")
            << listSite << "s.json: cameras[0].id: given twice";

        // Longer names would make every click in a tree slow.
        const QString strLong(MaxNameLength + 1, 'n');
        // With 257 characters the name is one over the limit. The first arg call brings in a new
        // %1, which the second one fills.
        QTest::newRow("long name")
            << "s.json" << strCameras.arg(R"({"id": 1, "name": "%1", "device": 1})").arg(strLong)
            << listSite << "s.json: cameras[0].name: longer than 256 characters";
        QTest::newRow("long name added")
            << "c.txt" << QString("add camera 99 %1 device=1 group=1\n").arg(strLong)
            << QStringList{"--commands", "c.txt"} << "c.txt:1: add: name: longer than 256";
        QTest::newRow("long name given")
            << "c.txt" << QString("rename door 1 '%1'\n").arg(strLong)
            << QStringList{"--commands", "c.txt"} << "c.txt:1: rename: name: longer than 256";
        QTest::newRow("long device name")
            << "s.json" << QString(R"({"devices": [{"id": 1, "name": "%1"}]})").arg(strLong)
            << listSite << "s.json: devices[0].name: longer than 256 characters";

        // A control character would cut a name short or make it show as something else.
        QTest::newRow("null in a name")
            << "s.json" << strCameras.arg(R"({"id": 1, "name": "c\u0000X", "device": 1})")
            << listSite << R"(s.json: cameras[0].name: holds the control character \x00)";
        // The file holds the JSON escape, not the byte itself, so the character appears only after
        // parsing. The expected text spells it out as a backslash, an x and two digits.
        QTest::newRow("escape in a name")
            << "s.json"
            << "{\"groups\": [{\"id\": 1, \"name\": \"\\u001b[8mG\"}]}" << listSite
            << R"(s.json: groups[0].name: holds the control character \x1b)";
        // U+3000 is the wide space of East Asian text: blank means more than ASCII spaces.
        QTest::newRow("blank name") << "s.json"
                                    << R"({"devices": [{"id": 1, "name": " \u3000"}]})" << listSite
                                    << "s.json: devices[0].name: empty or blank";

        // Quoted input is shown, not obeyed, and a quote of a megabyte is cut.
        QTest::newRow("escape in a key")
            << "s.json"
            << "{\"gr\\u001b[31mops\": []}" << listSite << R"(s.json: gr\x1b[31mops: unknown key)";
        // A megabyte of name, of which the message may show the first 80 characters.
        const QString strVariable(1 << 20, 'V');
        QTest::newRow("long variable name")
            << "s.json"
            << strCameras.arg(R"({"id": 1, "name": "C", "device": 1, "source": "${%1}"})")
                   .arg(strVariable)
            << listSite
            << "s.json: cameras[0].source: the environment variable " + strVariable.left(80)
                   + "... is not set";

        // A file's name and an option are quoted as the operator gave them.
        QTest::newRow("escape in the site file's name")
            << "s\x1b[31m.json"
            << R"({"grops": []})" << QStringList{"--site", "s\x1b[31m.json"}
            << R"(s\x1b[31m.json: grops: unknown key)";
        // The s.json written for this row is not used; the site file named in the arguments does
        // not exist.
        QTest::newRow("escape in a missing site file's name")
            << "s.json"
            << "{}" << QStringList{"--site", "n\x1b[31m.json"} << R"(n\x1b[31m.json: No such file)";
        QTest::newRow("escape in the commands file's name")
            << "c.txt"
            << "quit\n"
            << QStringList{"--commands", "c\x1b[31m.txt"} << R"(c\x1b[31m.txt: No such file)";
        // Here "f" is a file, so no folder can be made below it.
        QTest::newRow("escape in the data folder's name")
            << "f"
            << "x" << QStringList{"--data", "f/\x1b[31md"}
            << R"(f/\x1b[31md: cannot create the data folder)";
        QTest::newRow("escape in an option")
            << "s.json"
            << "{}" << QStringList{"--\x1b[31mx"} << R"(Unknown option '\x1b[31mx')";
        // A line without end would be gathered until memory ran out.
        QTest::newRow("long line of a script")
            << "c.txt" << QString(17 << 20, 'x') + "\nquit\n"
            << QStringList{"--commands", "c.txt"} << "c.txt:1: longer than 16 MiB";
        // Options are quoted without their dashes and cut after 64 characters, not after 80 as
        // names are.
        QTest::newRow("long option") << "s.json"
                                     << "{}" << QStringList{"--" + QString(100000, 'o')}
                                     << "Unknown option '" + QString(64, 'o') + "...";
    }

    void reportsBadInput()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QTemporaryDir folder;
        WriteFile(folder.filePath(file), text.toUtf8());
        CHostProcess host(folder, arguments);
        // Should the input be taken, the host ends at once all the same.
        host.write("quit\n");
        host.closeWriteChannel();
        // A refusal gives 1; a crash or a hang would give -1.
        QCOMPARE(host.Finish(), 1);
        // A sanitizer's report can also end in a failing exit code, and must not pass for the
        // refusal.
        QVERIFY2(host.Errors().contains(error.toUtf8()) && !host.Errors().contains("Sanitizer"),
                 host.Errors());
        QVERIFY2(!HoldsControlCharacter(host.Errors()), host.Errors());
        // Refused input must not be rewritten, above all not a database. Characters are compared
        // with bytes here, which holds as long as the texts are ASCII.
        QCOMPARE(QFileInfo(folder.filePath(file)).size(), text.size());
    }

    /// Lines as a feeder might write them, byte by byte.
    void refusesABadCommandLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("error");
        // The length is given because the text would otherwise end at the null: 15 characters
        // before it, the null and the X make 17.
        QTest::newRow("null in a name")
            << QByteArray("rename door 1 c\0X", 17)
            << QByteArray(R"(rename: name: holds the control character \x00)");
        QTest::newRow("delete in a name")
            << QByteArray("add group 7 G\x7f")
            << QByteArray(R"(add: name: holds the control character \x7f)");
        // The quotes make an argument that is there but empty, which is reported differently from
        // a missing one.
        QTest::newRow("empty name")
            << QByteArray("rename group 1 ''") << QByteArray("rename: name: empty or blank");
        QTest::newRow("blank name") << QByteArray("add camera 99 ' ' device=1 group=1")
                                    << QByteArray("add: name: empty or blank");
        QTest::newRow("long device name") << "add device 9 " + QByteArray(MaxNameLength + 1, 'n')
                                          << QByteArray("add: name: longer than 256 characters");
        // Of the Latin-1 "café", which would be renamed "caf\ufffd".
        QTest::newRow("not UTF-8")
            << QByteArray("rename door 1 caf\xe9") << QByteArray("not valid UTF-8");

        QTest::newRow("escape in a command")
            << QByteArray("return-b\x1b[31mutton")
            << QByteArray("unknown command \"return-b\\x1b[31mutton\"");
        // Quotes are cut after 80 characters of the input, counted before escapes are spelled out.
        // In the last row ESC [ 2 J takes four of them, which leaves room for 76 of the n.
        QTest::newRow("long command")
            << QByteArray(1 << 20, 'x') << "unknown command \"" + QByteArray(80, 'x') + "...\"";
        QTest::newRow("bell in a key") << QByteArray("raise camera 1 n\x07me=x")
                                       << QByteArray(R"(raise: n\x07me: unknown key)");
        // The repeated key itself holds an escape, so this message has to spell it out as well.
        QTest::newRow("key given twice") << QByteArray("raise camera 1 \x1bk=1 \x1bk=2")
                                         << QByteArray(R"(raise: \x1bk: given twice)");
        QTest::newRow("long variable name")
            << "add camera 99 C device=1 group=1 source=${" + QByteArray(1 << 20, 'V') + '}'
            << "add: source: the environment variable " + QByteArray(80, 'V') + "... is not set";
        // The keys in a value are the site file's, and are checked as they are there.
        const QByteArray input = "add input 99 In device=1 group=1 ";
        // The single quotes keep the JSON together as one value, with its spaces and double
        // quotes.
        QTest::newRow("unknown key in a value")
            << input + R"(linkages='[{"evnt": "input", "cameras": [1]}]')"
            << QByteArray("add: linkages[0].evnt: unknown key");
        // The fault is in the second entry, so the message must count from 0 and name entry 1.
        QTest::newRow("key twice in a value")
            << input + R"(linkages='[{"map": true}, {"event": "input", "event": "region"}]')"
            << QByteArray("add: linkages[1].event: given twice");
        QTest::newRow("ability twice") << QByteArray(
            R"(add camera 99 C device=1 group=1 abilities='{"Ptz": 23, "Ptz": 1000}')")
                                       << QByteArray("add: abilities.Ptz: given twice");
        // The folder does not exist, so the picture cannot be written.
        QTest::newRow("file of a screenshot")
            << QByteArray("screenshot no/such/\x1b[2Jfolder/s.png")
            << QByteArray(R"(screenshot: cannot write no/such/\x1b[2Jfolder/s.png)");
        QTest::newRow("file of an import")
            << QByteArray("import \x1b[2JEmap")
            << QByteArray(R"(import: cannot import \x1b[2JEmap: no such file)");
        // The log's cut must neither come before the quote nor take the reason.
        QTest::newRow("long file of an import")
            << "import \x1b[2J" + QByteArray(5000, 'n') + "Emap"
            << R"(import: cannot import \x1b[2J)" + QByteArray(76, 'n') + "...: File name too long";
    }

    void refusesABadCommandLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, error);
        QTemporaryDir folder;
        WriteFile(folder.filePath("c.txt"), "wait 0\n" + line + "\nscreenshot after.png\nquit\n");
        CHostProcess host(folder, {"--commands", "c.txt"});
        QCOMPARE(host.Finish(), 1);
        QVERIFY2(host.Errors().contains("c.txt:2: " + error), host.Errors());
        // Even a line of a megabyte may give no more than a short message.
        QVERIFY2(!HoldsControlCharacter(host.Errors()) && host.Errors().size() < 4096,
                 host.Errors().left(4096));
        // The script must have ended at the bad line.
        QVERIFY(!QFile::exists(folder.filePath("after.png")));
        QFile log(folder.filePath("data/client.log"));
        // A log that was never written reads as empty and passes.
        const QByteArray logged = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        QVERIFY2(!HoldsControlCharacter(logged), logged.left(4096));
    }

    /// Qt's own warnings quote settings and paths too.
    void showsWhatQtQuotesWithoutObeyingIt()
    {
        QTemporaryDir folder;
        const QString strRuntime = folder.filePath("r\x1b[31mun");
        QVERIFY(QDir().mkdir(strRuntime));
        // Qt wants this folder open to its owner alone; the group's rights make it print a warning
        // that quotes the path.
        QVERIFY(QFile::setPermissions(strRuntime, QFile::ReadOwner | QFile::WriteOwner
                                                      | QFile::ExeOwner | QFile::ReadGroup
                                                      | QFile::ExeGroup));
        const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
        // Changed in our own environment, which the host inherits when the constructor starts it,
        // and put back straight afterwards.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(strRuntime));
        CHostProcess host(folder);
        // A variable that was set but empty is removed here, like one that was not set.
        if (previous.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", previous);
        host.write("quit\n");
        host.closeWriteChannel();
        QVERIFY2(host.Finish() == 0, host.Errors());
        QVERIFY2(host.Errors().contains(R"(runtime directory )" + QFile::encodeName(folder.path())
                                        + R"(/r\x1b[31mun)"),
                 host.Errors());
        QVERIFY2(!HoldsControlCharacter(host.Errors()), host.Errors());
    }

    /// What might never end, or never begin, is not waited for, nor read into memory.
    void refusesASiteFileThatIsNoFileOrTooLarge_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("named pipe") << "pipe"
                                    << "s.json" << QByteArray("s.json: not a regular file");
        QTest::newRow("folder") << "folder"
                                << "s.json" << QByteArray("s.json: not a regular file");
        // Being absolute, this path is used as it stands, and the empty kind means that nothing
        // has to be made.
        QTest::newRow("device") << ""
                                << "/dev/zero" << QByteArray("/dev/zero: not a regular file");
        QTest::newRow("too large") << "large"
                                   << "s.json" << QByteArray("s.json: larger than 256 MiB");
    }

    void refusesASiteFileThatIsNoFileOrTooLarge()
    {
        QFETCH(QString, kind);
        QFETCH(QString, site);
        QFETCH(QByteArray, error);
        QTemporaryDir folder;
        const QString strSite = folder.filePath(site);
        if (kind == "pipe") {
            // Nobody ever opens the other end, so a host that waited for a writer would hang and
            // Finish would give -1.
            QVERIFY(::mkfifo(QFile::encodeName(strSite), 0600) == 0);
        } else if (kind == "folder") {
            QVERIFY(QDir(folder.path()).mkdir(site));
        } else if (kind == "large") {
            // Sparse: it takes no room on the disk.
            QFile file(strSite);
            // That is 268435457 bytes, one more than the limit.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize((qint64(256) << 20) + 1));
        }
        CHostProcess host(folder, {"--site", site});
        host.write("quit\n");
        host.closeWriteChannel();
        QCOMPARE(host.Finish(), 1);
        QVERIFY2(host.Errors().contains(error), host.Errors());
    }

    /// A feeder goes on after a line that is too long, which is passed over without being held.
    void passesOverALineWithoutEnd()
    {
        QTemporaryDir folder;
        CHostProcess host(folder, {"--commands", "/dev/zero"});
        QByteArray errors;
        // Each read empties the process's buffer, so the pieces are gathered here, and the next
        // check looks at `errors` and not at Errors().
        QTRY_VERIFY_WITH_TIMEOUT((errors += host.readAllStandardError()).contains("/dev/zero:1: "),
                                 Patience);
        QVERIFY2(errors.contains("/dev/zero:1: longer than 16 MiB"), errors);
        // The line goes on for ever, so only a signal can end this host, and it must still exit
        // with 0.
        host.terminate();
        QVERIFY2(host.Finish() == 0, host.Errors());
    }

    void namesWhyAnImportFailed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "oldEmap" << QByteArray()
                                 << "cannot import oldEmap: no such file";
        QTest::newRow("garbled") << "oldEmap" << QByteArray(4096, 'x')
                                 << "cannot import oldEmap: file is not a database";
        // A name that ends in a slash is made a folder, and imported without the slash.
        QTest::newRow("folder") << "oldEmap/" << QByteArray()
                                << "cannot import oldEmap: not a file";
        QTest::newRow("another name")
            << "old.db" << QByteArray(4096, 'x') << "old.db was refused: its name must end in Emap";
    }

    void namesWhyAnImportFailed()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QTemporaryDir folder;
        if (file.endsWith('/'))
            QVERIFY(QDir(folder.path()).mkdir(file.chopped(1)));
        // The bool counts as 1 or 0: "oldEmap/" loses its slash, "oldEmap" stays whole.
        file = file.chopped(file.endsWith('/'));
        // An empty text writes nothing, which keeps the file of the first row missing and the
        // folder a folder.
        if (!text.isEmpty())
            WriteFile(folder.filePath(file), text);
        WriteFile(folder.filePath("c.txt"), "import " + file.toUtf8() + '\n');
        CHostProcess host(folder, {"--commands", "c.txt"});
        QCOMPARE(host.Finish(), 1);
        QVERIFY2(host.Errors().contains("c.txt:1: import: " + error.toUtf8()), host.Errors());
        // The rule about the name may be mentioned only where the name is the fault: once in the
        // last row, not at all in the others.
        QCOMPARE(host.Errors().count("must end in Emap"), error.count("must end in Emap"));
    }

    /// A feeder that runs as long as the host does cannot start again after a typing error.
    void goesOnAfterABadLineFromAFeeder_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("standard input") << false;
        QTest::newRow("named pipe") << true;
    }

    void goesOnAfterABadLineFromAFeeder()
    {
        QFETCH(bool, pipe);
        QTemporaryDir folder;
        const QString strPipe = folder.filePath("feed");
        // The pipe has to exist before the host starts, as its name is on the command line.
        QVERIFY(!pipe || ::mkfifo(QFile::encodeName(strPipe), 0600) == 0);
        CHostProcess host(folder, pipe ? QStringList{"--commands", "feed"} : QStringList());
        QFile feed;
        if (pipe) {
            // Opening a pipe's end for writing fails until the host holds the other end.
            int iFeed = -1;
            QTRY_VERIFY_WITH_TIMEOUT(
                (iFeed = ::open(QFile::encodeName(strPipe), O_WRONLY | O_NONBLOCK | O_CLOEXEC))
                    >= 0,
                Patience);
            // Hands the descriptor over, so that closing `feed` closes the pipe's end.
            QVERIFY(feed.open(iFeed, QIODevice::WriteOnly, QFile::AutoCloseHandle));
        }
        QIODevice& writer = pipe ? static_cast<QIODevice&>(feed) : host;
        writer.write("wait 0\nexplode\nrename door 1\nscreenshot after.png\n");
        // QFile keeps written bytes in a buffer, and the host would wait for lines that had not
        // left this process.
        if (pipe)
            feed.flush();
        // Ends early when the host does, so that a failure shows at once and not after two
        // minutes.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("after.png"))
                                     || host.state() == QProcess::NotRunning,
                                 Patience);
        QVERIFY2(host.state() == QProcess::Running, "the host stopped at a bad line");
        // A code of its own, which neither a clean end nor a refusal gives, proves that the host
        // obeyed this line.
        writer.write("quit code=3\n");
        if (pipe)
            feed.close();
        host.closeWriteChannel();
        QCOMPARE(host.Finish(), 3);
        const QByteArray name = pipe ? "feed" : "standard input";
        // Both faults must be reported under the feeder's name, with lines still counted correctly
        // after the first one.
        QVERIFY2(host.Errors().contains(name + R"(:2: unknown command "explode")")
                     && host.Errors().contains(name + ":3: rename: name: missing"),
                 host.Errors());
    }

    /// Though it comes on standard input, a script file is no feeder: its faults must fail the run.
    void stopsAtABadLineOfAFileOnStandardInput()
    {
        QTemporaryDir folder;
        WriteFile(folder.filePath("c.txt"), "wait 0\nexplode\nquit\n");
        // No arguments are added, so the host reads "-" as in the feeder's test; only the kind of
        // its standard input differs.
        CHostProcess host(folder, {}, "c.txt");
        QCOMPARE(host.Finish(), 1);
        QVERIFY2(host.Errors().contains(R"(standard input:2: unknown command "explode")"),
                 host.Errors());
    }

    /// A first start of the demo that dies while it stores the plans must not keep the next one
    /// from storing them.
    void seedsTheDemoAfterAKilledFirstStart()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("data/map"));
        const QByteArray plan = QFile::encodeName(folder.filePath("data/map/office.png"));
        QVERIFY(::mkfifo(plan, 0600) == 0);
        // The host writes its second plan into this pipe, which holds little and is never read,
        // and so stays in the middle of storing the first.
        const int iPlan = ::open(plan, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // The system rounds the size up to at least one memory page and returns what it has set,
        // so the real capacity is known.
        const int iCapacity = ::fcntl(iPlan, F_SETPIPE_SZ, 1);
        QVERIFY(iPlan >= 0 && iCapacity > 0);
        CHostProcess first(folder);
        int iWritten = 0;
        // A full pipe shows that the host is stuck in the middle of its write.
        QTRY_VERIFY_WITH_TIMEOUT((::ioctl(iPlan, FIONREAD, &iWritten) == 0 && iWritten >= iCapacity)
                                     || first.state() == QProcess::NotRunning,
                                 Patience);
        // Cannot be caught, so the host gets no chance to tidy up.
        first.kill();
        QCOMPARE(first.Finish(), -1);
        ::close(iPlan);
        // With the pipe gone, the second start can put a real file in its place.
        QVERIFY(QFile::remove(plan));
        const std::string strDatabase = folder.filePath("data/Emap").toStdString();
        // The maps must not be listed before their plans are complete; otherwise the next start
        // would find them and store nothing.
        QCOMPARE(Test::QueryFile("SELECT COUNT(*) FROM Emap;", strDatabase), QStringList("0"));

        CHostProcess second(folder);
        second.write("quit\n");
        QVERIFY2(second.Finish() == 0, second.Errors());
        // All four maps are there after the second start, and the plan whose writing was cut off
        // can be read as a picture.
        QCOMPARE(Test::QueryFile("SELECT COUNT(*) FROM Emap;", strDatabase), QStringList("4"));
        QVERIFY(!QImage(folder.filePath("data/map/office.png")).isNull());
    }

    void takesOverALockThatNobodyHolds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QProcess ended;
        ended.start("true", QStringList());
        QVERIFY(ended.waitForStarted());
        // Asked while the process still counts as running, since QProcess gives 0 after the end.
        // Waiting for it below makes this the pid of an ended process.
        const QByteArray endedPid = QByteArray::number(ended.processId());
        QVERIFY(ended.waitForFinished());
        // This pid is alive but belongs to the test program, so a living process alone must not
        // count as the holder.
        const QByteArray ourPid = QByteArray::number(QCoreApplication::applicationPid());
        // A lock holds three lines: pid, program name and machine name.
        const QByteArray holder =
            "\ncartolane-host\n" + QSysInfo::machineHostName().toUtf8() + '\n';
        QTest::newRow("empty") << QByteArray();
        // The text is in two parts because the c of "cartolane" is a hex digit and would be read
        // as part of \x7f.
        QTest::newRow("garbage") << QByteArray("\x01\xff\x7f"
                                               "cartolane\n\n");
        QTest::newRow("cut short") << QByteArray("12");
        QTest::newRow("ended holder") << endedPid + holder;
        QTest::newRow("pid of another program") << ourPid + holder;
    }

    void takesOverALockThatNobodyHolds()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir folder;
        WriteFile(folder.filePath("data/host.lock"), text);
        CHostProcess host(folder);
        host.write("quit\n");
        QVERIFY2(host.Finish() == 0, host.Errors());
        // A host that ends in good order removes its lock.
        QVERIFY(!QFile::exists(folder.filePath("data/host.lock")));
    }

    /// What stands at the lock's name keeps its bytes, and so does whatever a link points to.
    void refusesALockThatIsNoFile_data()
    {
        // Even the hard link, which looks like an ordinary file, must be refused.
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("hard link") << "hard link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
    }

    void refusesALockThatIsNoFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString strLock = folder.filePath("data/host.lock");
        const QString strTarget = folder.filePath("target");
        QVERIFY(QDir(folder.path()).mkdir("data"));
        // The target exists for these two kinds only; the dangling link points to the same name
        // with nothing there.
        if (kind == "link" || kind == "hard link")
            WriteFile(strTarget, "keep\n");
        if (kind == "link" || kind == "dangling")
            QVERIFY(QFile::link(strTarget, strLock));
        else if (kind == "hard link")
            QVERIFY(::link(QFile::encodeName(strTarget), QFile::encodeName(strLock)) == 0);
        else if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir("data/host.lock"));
        else
            QVERIFY(::mkfifo(QFile::encodeName(strLock), 0600) == 0);

        CHostProcess host(folder);
        host.write("quit\n");
        QCOMPARE(host.Finish(), 1);
        QVERIFY2(host.Errors().contains("data/host.lock: not a regular file"), host.Errors());
        QFile target(strTarget);
        // Reading "none" means that there is no target, so the host must not have created one
        // through the dangling link.
        QCOMPARE(target.open(QIODevice::ReadOnly) ? target.readAll() : QByteArray("none"),
                 kind == "link" || kind == "hard link" ? "keep\n" : "none");
        // The link must still be a link, not replaced by a file.
        QVERIFY(QFileInfo(strLock).isSymLink() == (kind == "link" || kind == "dangling"));
    }

    /// Two hosts that start together: the winner takes the lock before it can write its pid.
    void namesTheHolderWhileItStarts_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("holderName");
        QTest::addColumn<QByteArray>("shownName");
        QTest::newRow("pid written late") << true << QByteArray() << QByteArray();
        QTest::newRow("pid not written") << false << QByteArray() << QByteArray();
        // Any program may call itself so, and the operator's terminal must not obey it.
        QTest::newRow("escape in the holder's name")
            << true << QByteArray("\x1b[2J\x1b]0;x\x07") << QByteArray(R"(\x1b[2J\x1b]0;x\x07)");
    }

    void namesTheHolderWhileItStarts()
    {
        QFETCH(bool, written);
        QFETCH(QByteArray, holderName);
        QFETCH(QByteArray, shownName);
        QFile comm("/proc/self/comm");
        QVERIFY(comm.open(QIODevice::ReadOnly));
        // The name that the system keeps for this process, without its line end.
        const QByteArray name = comm.readAll().trimmed();
        comm.close();
        const auto rename = [](const QByteArray& newName) {
            return ::prctl(PR_SET_NAME, newName.constData(), 0, 0, 0) == 0;
        };
        QVERIFY(holderName.isEmpty() || rename(holderName));
        // Runs on every way out, also when a check fails, so that later rows start under the usual
        // name.
        const auto restore = qScopeGuard([&] { rename(name); });

        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("data"));
        // Made canonical because HostHasOpen compares it with the resolved path.
        const QString strLock = QDir(folder.path()).canonicalPath() + "/data/host.lock";
        QFile lock(strLock);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // Held by this process until `lock` is closed, so the test plays the host that came first.
        QVERIFY(::flock(lock.handle(), LOCK_EX | LOCK_NB) == 0);

        CHostProcess host(folder);
        // The pid is written only after the host has opened the file, which makes it find the lock
        // taken but still empty.
        QTRY_VERIFY_WITH_TIMEOUT(HostHasOpen(host.processId(), strLock)
                                     || host.state() == QProcess::NotRunning,
                                 Patience);
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        if (written) {
            // The usual name is written even in the row with the changed one, where the refusal
            // must show the changed name: what it shows does not come from this line.
            lock.write(pid + '\n' + name + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
            lock.flush();
        }
        QCOMPARE(host.Finish(), 1);
        const QByteArray shown = holderName.isEmpty() ? name : shownName;
        // Without a pid the refusal can only say that another host is starting.
        const QByteArray refusal =
            written ? "another host is using this data folder (process " + pid + ", " + shown + ")"
                    : QByteArray("another host is starting in this data folder");
        QVERIFY2(host.Errors().contains(refusal), host.Errors());
        QVERIFY2(!HoldsControlCharacter(host.Errors()), host.Errors());
    }

    void keepsItsFolderToItselfAndEndsOnASignal()
    {
        QTemporaryDir folder;
        CHostProcess first(folder);
        first.write("screenshot up.png\n");
        // Once the picture exists, the first host is up and holds the folder. Its input stays
        // open, so it goes on running.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("up.png")), Patience);

        CHostProcess second(folder);
        QCOMPARE(second.Finish(), 1);
        // The process id must be that of the first host, so the message leads the operator to the
        // right process.
        const QByteArray holder = "another host is using this data folder (process "
                                  + QByteArray::number(first.processId()) + ", cartolane-host)";
        QVERIFY2(second.Errors().contains(holder), second.Errors());

        // Sends SIGTERM, which must lead to an orderly end with code 0.
        first.terminate();
        QVERIFY2(first.Finish() == 0, first.Errors());
    }
};

// Images are only loaded from files here, so this process needs no display of its own.
QTEST_GUILESS_MAIN(HostProgramTest)
#include "HostProgramTest.moc"
