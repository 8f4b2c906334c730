#pragma once

#include <QString>

namespace Host {

/// Keeps a second host out of a data folder for as long as it lives. The lock is the kernel's,
/// and it goes with the process that held it: a "host.lock" that a crash or a power cut left
/// behind never keeps the folder, whatever it holds. The file only names the holder.
class CDataFolderLock
{
public:
    /// Throws `CInputError`, naming the host's process when a running one holds the folder, or
    /// saying that one is starting when it has not yet written its pid. A "host.lock" that is a
    /// link, or anything but a regular file, is refused and left as it is.
    explicit CDataFolderLock(const QString& strFolder);
    ~CDataFolderLock();
    Q_DISABLE_COPY_MOVE(CDataFolderLock)

private:
    QByteArray m_path;
    int m_iHandle = -1;
};

} // namespace Host
