#include "host/app/Program.h"

#include "host/app/Session.h"
#include "resources/Resources.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

namespace Host {

namespace {

constexpr std::chrono::milliseconds SignalPollInterval(200);

std::atomic<bool> g_bInterrupted = false;

/// A second signal ends the program at once.
void OnSignal(int iSignal)
{
    g_bInterrupted = true;
    std::signal(iSignal, SIG_DFL);
}

} // namespace

int RunProgram(int argc, char* argv[], const std::function<int(const Options&)>& run)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Resources::ApplySkin(application);
    // A peer that hangs up is an error for whoever wrote to it, not the program's end.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return run(Options::Parse(application));
    } catch (const CInputError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

int RunUntilQuit(CSession& session)
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    QTimer signalTimer;
    QObject::connect(&signalTimer, &QTimer::timeout, &session, [&session] {
        if (g_bInterrupted)
            session.Quit(EXIT_SUCCESS);
    });
    signalTimer.start(SignalPollInterval);

    QObject::connect(&session, &CSession::SignalQuit, qApp, &QCoreApplication::exit);
    return QApplication::exec();
}

} // namespace Host
