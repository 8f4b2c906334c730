#include "host/app/DataFolderLock.h"

#include "host/site/JsonNode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Host {

namespace {

constexpr char FileName[] = "host.lock";
/// A host that removes the file as we open it makes us open the name again.
constexpr int Attempts = 8;
constexpr int HolderBytes = 256;
/// A host writes its pid as soon as it holds the lock; this long we wait to name it.
constexpr std::chrono::milliseconds HolderPatience(2000);
constexpr std::chrono::milliseconds HolderPoll(10);
/// The lines of the file, as `WriteHolder` writes them.
enum HolderLine { PidLine, NameLine, MachineLine };

/// "process PID, NAME" of the pid in the first line, as the holder wrote it, or empty. A pid of
/// this machine that no longer runs is what a file held before its new holder wrote its own.
QString DescribeHolder(int iHandle)
{
    char text[HolderBytes] = {};
    const ssize_t iRead = ::pread(iHandle, text, sizeof text - 1, 0);
    const QList<QByteArray> listLines = QByteArray(text, iRead > 0 ? int(iRead) : 0).split('\n');
    bool bNumber = false;
    const qint64 iPid = listLines.value(PidLine).toLongLong(&bNumber);
    if (!bNumber || iPid <= 0)
        return {};
    const QString strProcess = QString("/proc/%1").arg(iPid);
    const QByteArray machine = listLines.value(MachineLine);
    const bool bHere = machine.isEmpty() || machine == QSysInfo::machineHostName().toUtf8();
    if (bHere && !QFile::exists(strProcess))
        return {};
    QFile comm(strProcess + "/comm");
    QByteArray name = comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
    name.chop(name.endsWith('\n'));
    // Any process may give itself any name, escapes included.
    const QString strName = QuoteInput(QString::fromUtf8(name));
    return strName.isEmpty() ? QString("process %1").arg(iPid)
                             : QString("process %1, %2").arg(iPid).arg(strName);
}

enum class Locking { Taken, Held, Failed };

/// When another process holds the lock, `strHolder` names it, unless it has not yet written its
/// pid.
Locking TakeLock(int iHandle, QString& strHolder)
{
    const auto deadline = std::chrono::steady_clock::now() + HolderPatience;
    for (;;) {
        if (::flock(iHandle, LOCK_EX | LOCK_NB) == 0)
            return Locking::Taken;
        if (errno != EWOULDBLOCK)
            return Locking::Failed;
        strHolder = DescribeHolder(iHandle);
        if (!strHolder.isEmpty() || std::chrono::steady_clock::now() >= deadline)
            return Locking::Held;
        std::this_thread::sleep_for(HolderPoll);
    }
}

/// Whether `path` still names the opened file itself, and not a link to it.
bool IsSameFile(int iHandle, const QByteArray& path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(iHandle, &opened) == 0 && ::lstat(path.constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Whether the opened file is a regular one that no other name shares: a hard link's other name
/// is another file's, whose bytes writing the pid would replace. A file that a leaving host has
/// just removed has no name at all, and is opened again.
bool IsOwnRegularFile(int iHandle)
{
    struct stat opened = {};
    return ::fstat(iHandle, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink <= 1;
}

/// Whether something that is not a plain file of its own, a link included, stands at `path`.
bool IsOther(const QByteArray& path)
{
    struct stat named = {};
    return ::lstat(path.constData(), &named) == 0
           && (!S_ISREG(named.st_mode) || named.st_nlink > 1);
}

/// The layout of QLockFile, which older hosts used.
bool WriteHolder(int iHandle)
{
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                            + QCoreApplication::applicationName().toUtf8() + '\n'
                            + QSysInfo::machineHostName().toUtf8() + '\n';
    return ::ftruncate(iHandle, 0) == 0
           && ::pwrite(iHandle, text.constData(), text.size(), 0) == text.size();
}

} // namespace

CDataFolderLock::CDataFolderLock(const QString& strFolder)
    : m_path(QFile::encodeName(QDir(strFolder).filePath(FileName)))
{
    const QString strQuotedFolder = QuoteInput(strFolder);
    const QString strCannotWrite = strQuotedFolder + ": cannot write to the data folder";
    // Nothing is ever written through a link, hard or symbolic, or into a pipe or a device: the
    // file would be another one's, or opening it could hang.
    const QString strNotAFile = QuoteInput(QDir(strFolder).path()) + '/' + FileName
                                + ": not a regular file of its own, and a link is never followed; "
                                  "remove it so that the host can lock the data folder";
    for (int i = 0; i < Attempts; ++i) {
        const int iHandle = ::open(m_path.constData(),
                                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (iHandle < 0)
            throw CInputError(IsOther(m_path) ? strNotAFile : strCannotWrite);
        if (!IsOwnRegularFile(iHandle)) {
            ::close(iHandle);
            throw CInputError(strNotAFile);
        }
        QString strHolder;
        const Locking enumLocking = TakeLock(iHandle, strHolder);
        if (enumLocking != Locking::Taken) {
            ::close(iHandle);
            if (enumLocking == Locking::Failed)
                throw CInputError(strCannotWrite);
            throw CInputError(
                strQuotedFolder
                + (strHolder.isEmpty()
                       ? QString(": another host is starting in this data folder")
                       : ": another host is using this data folder (" + strHolder + ")"));
        }
        if (!IsSameFile(iHandle, m_path)) {
            ::close(iHandle);
            continue;
        }
        if (!WriteHolder(iHandle)) {
            ::unlink(m_path.constData());
            ::close(iHandle);
            throw CInputError(strCannotWrite);
        }
        m_iHandle = iHandle;
        return;
    }
    throw CInputError(strCannotWrite);
}

CDataFolderLock::~CDataFolderLock()
{
    // Removed while still held, so that whoever opens the name next finds a file of its own.
    ::unlink(m_path.constData());
    ::close(m_iHandle);
}

} // namespace Host
