/*
 * Ends the host in five ways while video, recordings, searches and alarms are under way, and
 * checks that it exits normally and leaves complete recordings. The program plays two parts: the
 * test starts a second copy of itself with an environment variable set, and that copy becomes the
 * busy host. The parent waits for it to end and then reads the journal and the recordings from the
 * shared temporary folder. A seed for each ending is handed over in the environment too.
 */
#include "Fundix/FileUtil.h"
#include "host/app/Application.h"
#include "host/app/Program.h"
#include "support/MapPageDriver.h"
#include "support/Random.h"
#include "support/RunningVideo.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

#include <csignal>

using namespace Test;

namespace {

// In milliseconds, for the whole life of the host process.
constexpr int Patience = 240000;
/// Tells this program to be the host, and how that is to end.
constexpr char EndingVariable[] = "CARTOLANE_TEST_ENDING";
// Also the number of recordings that a run starts, and so of the stops that the journal must show.
constexpr int PagesPerRun = 2;

void Require(bool bHolds, const char* pWhat)
{
    // qFatal aborts the host, which the parent sees as an exit that is not normal.
    if (!bHolds)
        qFatal("Not reached: %s", pWhat);
}

/// The demo site with everything running that the page can start.
class CBusyHost
{
public:
    explicit CBusyHost(const Host::Options& options) : m_host(options) {}

    int Run(const QString& strEnding)
    {
        // Starts at 1 because the last page is made busy after the loop: with two pages, one is
        // replaced and one is left to the ending.
        for (int iPage = 1; iPage < PagesPerRun; ++iPage) {
            GetBusy();
            // The pause is below a random power of two: an exponent of 3 gives 0 to 7 ms.
            QTest::qWait(PickMoment());
            Command("recreate-ui");
            Require(Video::Running().isEmpty(), "the end of all video with its page");
        }
        GetBusy();
        // The menu and the dialog open from timers, once the event loop runs, and the ending's
        // timer is due at least 1 ms later, so that it can strike while they are open.
        if (strEnding == "quit in a menu")
            QTimer::singleShot(0, [this] { OpenVideoMenu(); });
        if (strEnding == "quit in a dialog") {
            Page().ToggleMode();
            QTimer::singleShot(0, [this] { Page().Press("m_pBtnModifyMap"); });
        }
        QTimer::singleShot(1 + PickMoment(), [&] { End(strEnding); });
        return Host::RunUntilQuit(m_host.Session());
    }

private:
    void GetBusy()
    {
        // Counted beforehand, since the journal still holds the recordings of the former page.
        const int iRecordings = Journal::EngineCommands().count("start-record");
        Page().DoubleClickItem("Main gate");
        Require(Video::WaitUntilMoving(m_host.Window()), "live video");
        m_pVideo = Video::FindSurface(m_host.Window());
        // Must stand ready before the menu is opened on the next line.
        const CModalAnswer answer(PickAction("Start Recording"));
        OpenVideoMenu();
        Require(Journal::EngineCommands().count("start-record") > iRecordings, "a recording");

        Page().DoubleClickItem("Energy centre");
        Command("pulse camera 2 type=face-match");

        // One search goes on to the end; the other may be anywhere on its way to a playback.
        const int iSearches = Journal::EngineCommands().count("search-records");
        Command("search 3 slow seconds=600");
        Command("raise camera 3");
        Page().DoubleClickItem("Yard");
        Page().DoubleClickItem("Car park");
        Require(Journal::EngineCommands().count("search-records") > iSearches, "a search");

        if (m_random.OneIn(2))
            Page().DoubleClickItem("Perimeter");
        Command("pulse camera 2 type=intrusion thread=true");
    }

    void OpenVideoMenu()
    {
        QWidget* pWindow = m_pVideo->window();
        QTest::mouseClick(pWindow->windowHandle(), Qt::RightButton, {},
                          m_pVideo->mapTo(pWindow, m_pVideo->rect().center()));
    }

    void End(const QString& strEnding)
    {
        if (strEnding == "signal")
            std::raise(SIGTERM);
        else if (strEnding == "close")
            m_host.Window().close();
        else
            Command("quit");
    }

    /// In milliseconds; mostly early, while streams are still opening.
    int PickMoment() { return m_random.bounded(1 << m_random.Between(0, 9)); }
    CMapPageDriver Page() { return CMapPageDriver(m_host.GetPageWidget()); }
    void Command(const QString& strLine) { m_host.Session().Commands().Run(strLine); }

    CRandom m_random;
    Host::CApplication m_host;
    // Turns null by itself when the page is recreated; GetBusy then finds the new surface.
    QPointer<QWidget> m_pVideo;
};

} // namespace

/// The host takes no operator input from outside, so this program runs a copy of itself as the
/// host, through the same calls as the host's `main`. A sanitizer's report shows in its exit code.
class BusyShutdownTest : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanly_data()
    {
        // The row names are the endings themselves, which Run and End compare as text. An unknown
        // name would end like "quit".
        QTest::addColumn<quint32>("nSeed");
        CRandom random;
        for (const char* pEnding :
             {"quit", "close", "signal", "quit in a menu", "quit in a dialog"})
            QTest::newRow(pEnding) << random.generate();
    }

    void endsCleanly()
    {
        QFETCH(quint32, nSeed);
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(EndingVariable, QTest::currentDataTag());
        environment.insert("CARTOLANE_SEED", QString::number(nSeed));
        QProcess host;
        host.setProcessEnvironment(environment);
        host.setProcessChannelMode(QProcess::ForwardedChannels);
        host.start(QCoreApplication::applicationFilePath(), {"--data", folder.path()});
        QVERIFY(host.waitForFinished(Patience));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), EXIT_SUCCESS);

        // Points this process at the folder that the host has left, for the checks that follow.
        Fundix::FileUtil::SetDataDir(folder.path().toStdString());
        QCOMPARE(Video::Running(), "");
        // One for each page, whether the page was replaced or the host ended under it.
        QCOMPARE(Journal::EngineCommands().count("stop-record"), PagesPerRun);
        QDirIterator recordings(folder.filePath("recordings"), QDir::Files,
                                QDirIterator::Subdirectories);
        QVERIFY(recordings.hasNext());
        // A recording cut off by the ending must still hold frames that can be read.
        while (recordings.hasNext())
            QVERIFY2(Video::Probe(recordings.next()).iFrames > 0,
                     qPrintable(recordings.filePath()));
    }
};

int main(int argc, char* argv[])
{
    // The variable is set for the copy alone, which therefore never gets to the tests and starts
    // no further copy.
    if (qEnvironmentVariableIsSet(EndingVariable)) {
        return Host::RunProgram(argc, argv, [](const Host::Options& options) {
            return CBusyHost(options).Run(qEnvironmentVariable(EndingVariable));
        });
    }
    // The parent shows no window, so it needs no GUI application.
    const QCoreApplication application(argc, argv);
    BusyShutdownTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BusyShutdownTest.moc"
