#pragma once

#include <QCoreApplication>

#include <optional>
#include <string>

class QDateTime;
class QWidget;

namespace OvraPlayWindow {

/// What the operator can do with a snapshot that was just written, live or in playback. Each runs
/// an event loop: `pParent`, and the caller with it, may be gone when it returns.
class CSnapshotDialogs
{
    Q_DECLARE_TR_FUNCTIONS(CSnapshotDialogs)

public:
    static constexpr qint64 MaxEmailBytes = 5 * 1024 * 1024;

    /// The file's new path; nothing when the operator declines.
    static std::optional<std::string> Rename(QWidget* pParent, const QString& strTitle,
                                             const std::string& strPath);
    /// The e-mail right is the caller's to check. True once the message has been offered, whether
    /// it was sent or not.
    static bool Email(QWidget* pParent, const std::string& strCameraName,
                      const std::string& strPath);
    static void Print(QWidget* pParent, const std::string& strCameraName,
                      const std::string& strPath, const QDateTime& dtTaken);

    /// When the client says that the picture was made, or else when the file was last written;
    /// invalid when neither is known.
    static QDateTime GetCreateTime(const std::string& strPath);
};

} // namespace OvraPlayWindow
