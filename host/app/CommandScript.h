#pragma once

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace Host {

class CCommandTable;

/// Runs the lines of a file or of standard input as they arrive, one for each turn of whichever
/// event loop is running, a modal dialog's included. It never waits for input. A line that is not
/// UTF-8 is a bad line.
class CCommandScript : public QObject
{
    Q_OBJECT

public:
    /// "-" is standard input. Throws `CInputError` when the file cannot be opened.
    CCommandScript(CCommandTable& commands, const QString& strFile);

    /// Holds back the next line.
    void Wait(std::chrono::milliseconds duration);
    void Stop();

signals:
    /// The script stopped at a bad line, which was reported on standard error, or at a fault in
    /// reading. A terminal or a pipe goes on after a bad line, a file stops at its first.
    void SignalFailed();

private:
    void OnReadable();
    void OnNextLine();
    void Run(const QByteArray& line);
    /// Writes a bad line's fault on standard error, and stops a file.
    void Report(int iLine, const QString& strFault);

    CCommandTable& m_commands;
    const QString m_strName;
    QFile m_file;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    QTimer m_nextLineTimer;
    QByteArray m_pending;
    int m_iLine = 0;
    /// How much of `m_pending` holds no line end.
    int m_iSearched = 0;
    /// Whether the rest of a line that was too long is being passed over.
    bool m_bSkipping = false;
    bool m_bAtEnd = false;
    bool m_bGoesOnAfterFault = false;
};

} // namespace Host
