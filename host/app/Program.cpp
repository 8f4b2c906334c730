#include "host/app/Program.h"

#include "Fundix/Log.h"
#include "Fundix/StringUtil.h"
#include "host/app/Session.h"
#include "resources/Resources.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

namespace Host {

namespace {

constexpr std::chrono::milliseconds SignalPollInterval(200);
/// What an error message shows at most, as much as a record of the log does.
constexpr size_t MaxErrorBytes = Fundix::details::CLog::MaxMessageBytes;

std::atomic<bool> g_bInterrupted = false;

/// A second signal ends the program at once.
void OnSignal(int iSignal)
{
    g_bInterrupted = true;
    std::signal(iSignal, SIG_DFL);
}

/// Qt's messages, and those of the libraries that it loads, quote file names and settings too.
void PrintQtMessage(QtMsgType enumType, const QMessageLogContext& context,
                    const QString& strMessage)
{
    PrintError(qFormatLogMessage(enumType, context, strMessage));
}

} // namespace

void PrintError(const QString& strMessage)
{
    const std::string strLine =
        Fundix::StringUtil::EscapeControls(strMessage.toStdString(), MaxErrorBytes);
    std::fprintf(stderr, "%s\n", strLine.c_str());
}

int RunProgram(int argc, char* argv[], const std::function<int(const Options&)>& run)
{
    qInstallMessageHandler(PrintQtMessage);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Resources::ApplySkin(application);
    // A peer that hangs up is an error for whoever wrote to it, not the program's end.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return run(Options::Parse(application));
    } catch (const CInputError& error) {
        PrintError(QString::fromUtf8(error.what()));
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
