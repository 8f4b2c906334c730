#include "host/app/CommandScript.h"

#include "host/app/Program.h"
#include "host/commands/CommandTable.h"

#include <QTextCodec>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace Host {

namespace {

constexpr char StandardInput[] = "-";
constexpr int ChunkSize = 4096;
constexpr auto BusyPollInterval = 5ms;
constexpr int Utf8Mib = 106;
/// In bytes, far beyond any command's line. Without a bound, a file or a feeder without line ends,
/// such as /dev/zero, would be gathered until memory runs out.
constexpr int MaxLineSize = 16 << 20;
constexpr int BytesPerMib = 1 << 20;

/// Throws `CInputError` for a line that is not UTF-8, which would otherwise be read with
/// replacement characters in place of its bytes, or cut at a null byte.
QString Decode(const QByteArray& line)
{
    QTextCodec::ConverterState state;
    const QString strLine =
        QTextCodec::codecForMib(Utf8Mib)->toUnicode(line.constData(), line.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        throw CInputError("not valid UTF-8");
    return strLine;
}

} // namespace

CCommandScript::CCommandScript(CCommandTable& commands, const QString& strFile)
    : m_commands(commands),
      m_strName(strFile == StandardInput ? "standard input" : QuoteInput(strFile))
{
    // Not by name through QFile: opening a named pipe would wait for its writer.
    const int iHandle = strFile == StandardInput
                            ? ::dup(STDIN_FILENO)
                            : ::open(QFile::encodeName(strFile), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iHandle < 0 || !m_file.open(iHandle, QIODevice::ReadOnly, QFile::AutoCloseHandle))
        throw CInputError(m_strName + ": " + qt_error_string(errno));
    // A feeder, at a terminal or through a pipe, runs as long as the host does and could not start
    // over after a bad line. A file could, also one on standard input.
    struct stat status = {};
    m_bGoesOnAfterFault = ::fstat(iHandle, &status) == 0 && !S_ISREG(status.st_mode);

    m_pNotifier = std::make_unique<QSocketNotifier>(iHandle, QSocketNotifier::Read);
    connect(m_pNotifier.get(), &QSocketNotifier::activated, this, &CCommandScript::OnReadable);
    m_nextLineTimer.setSingleShot(true);
    m_nextLineTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_nextLineTimer, &QTimer::timeout, this, &CCommandScript::OnNextLine);
}

void CCommandScript::Wait(std::chrono::milliseconds duration)
{
    if (!m_pNotifier->isEnabled())
        m_nextLineTimer.start(duration);
}

void CCommandScript::Stop()
{
    m_bAtEnd = true;
    m_pending.clear();
    m_pNotifier->setEnabled(false);
}

void CCommandScript::OnReadable()
{
    char chunk[ChunkSize];
    const ssize_t iRead = ::read(m_file.handle(), chunk, sizeof chunk);
    if (iRead < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (iRead < 0) {
        PrintError(m_strName + ": " + qt_error_string(errno));
        Stop();
        emit SignalFailed();
        return;
    }
    m_bAtEnd = iRead == 0;
    m_pending += m_bAtEnd ? QByteArray("\n") : QByteArray(chunk, static_cast<int>(iRead));
    m_pNotifier->setEnabled(false);
    m_nextLineTimer.start(0ms);
}

void CCommandScript::OnNextLine()
{
    if (m_commands.IsBusy()) {
        m_nextLineTimer.start(BusyPollInterval);
        return;
    }
    // What is held was searched up to `m_iSearched`, so that a long line is searched once.
    const int iEnd = m_pending.indexOf('\n', m_iSearched);
    if (iEnd < 0 && m_pending.size() <= MaxLineSize) {
        m_iSearched = m_pending.size();
        m_pNotifier->setEnabled(!m_bAtEnd);
        return;
    }
    if (m_bSkipping || iEnd < 0 || iEnd > MaxLineSize) {
        // The rest of a line that is too long goes unread, up to its end.
        if (!m_bSkipping)
            Report(++m_iLine, QString("longer than %1 MiB").arg(MaxLineSize / BytesPerMib));
        m_bSkipping = iEnd < 0;
        m_pending.remove(0, iEnd < 0 ? m_pending.size() : iEnd + 1);
        m_iSearched = 0;
        m_nextLineTimer.start(0ms);
        return;
    }
    const QByteArray line = m_pending.left(iEnd);
    m_pending.remove(0, iEnd + 1);
    m_iSearched = 0;
    // Started first, so that the script goes on should this command open a dialog.
    m_nextLineTimer.start(0ms);
    Run(line);
}

void CCommandScript::Run(const QByteArray& line)
{
    const int iLine = ++m_iLine;
    try {
        m_commands.Run(Decode(line));
    } catch (const CInputError& error) {
        Report(iLine, QString::fromUtf8(error.what()));
    }
}

void CCommandScript::Report(int iLine, const QString& strFault)
{
    PrintError(QString("%1:%2: %3").arg(m_strName, QString::number(iLine), strFault));
    if (!m_bGoesOnAfterFault) {
        Stop();
        emit SignalFailed();
    }
}

} // namespace Host
