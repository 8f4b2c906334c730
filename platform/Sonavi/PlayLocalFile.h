#pragma once

#include "Sonavi/Types.h"

#include <memory>

class QWidget;

namespace Sonavi {

/// Looks into a video file that an engine has written. What fails sets the thread's last error.
class CPlayLocalFile
{
public:
    enum SnapshotType : int { Jpeg = 0, Bmp = 1 };

    CPlayLocalFile();
    ~CPlayLocalFile();

    /// Opens the file at its first picture, which `pWindow` shows unless it is null. The engines'
    /// files are not encrypted, so no key is needed.
    bool StartPlay(const std::string& strPath, QWidget* pWindow = nullptr,
                   const std::string& strKey = {});
    void StopPlay();

    /// Seconds since 1970; -1 without an open file.
    std::time_t GetFileBeginTime() const;
    std::time_t GetFileEndTime() const;
    bool SnapshotByCBFunc(const std::string& strPicturePath, SnapshotType enumType = Jpeg) const;

private:
    struct OpenFile;
    std::unique_ptr<OpenFile> m_pFile;
};

} // namespace Sonavi
