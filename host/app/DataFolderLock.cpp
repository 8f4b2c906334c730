#include "host/app/DataFolderLock.h"

#include "host/site/JsonNode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Host {

namespace {

constexpr char FileName[] = "host.lock";
/// A host that removes the file as we open it makes us open the name again.
constexpr int Attempts = 8;
constexpr int HolderBytes = 256;

/// "process PID, NAME" of the pid in the first line, as the holder wrote it, or empty.
QString DescribeHolder(int iHandle)
{
    char text[HolderBytes] = {};
    const ssize_t iRead = ::pread(iHandle, text, sizeof text - 1, 0);
    bool bNumber = false;
    const qint64 iPid =
        QByteArray(text, iRead > 0 ? int(iRead) : 0).split('\n').value(0).toLongLong(&bNumber);
    if (!bNumber || iPid <= 0)
        return {};
    QFile comm(QString("/proc/%1/comm").arg(iPid));
    const QString strName =
        comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
    return strName.isEmpty() ? QString("process %1").arg(iPid)
                             : QString("process %1, %2").arg(iPid).arg(strName);
}

bool IsSameFile(int iHandle, const QByteArray& path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(iHandle, &opened) == 0 && ::stat(path.constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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
    const QString strCannotWrite = strFolder + ": cannot write to the data folder";
    for (int i = 0; i < Attempts; ++i) {
        const int iHandle = ::open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (iHandle < 0)
            throw CInputError(strCannotWrite);
        if (::flock(iHandle, LOCK_EX | LOCK_NB) != 0) {
            const bool bHeld = errno == EWOULDBLOCK;
            const QString strHolder = bHeld ? DescribeHolder(iHandle) : QString();
            ::close(iHandle);
            if (!bHeld)
                throw CInputError(strCannotWrite);
            throw CInputError(strFolder + ": another host is using this data folder"
                              + (strHolder.isEmpty() ? QString() : " (" + strHolder + ")"));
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
