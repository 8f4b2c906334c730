#pragma once

#include "Sonavi/Frame.h"

#include <atomic>
#include <optional>

namespace Sonavi {

class CFileWriter;

/// Turns the pictures that an engine plays into a file, whatever their speed and direction. But for
/// `IsRecording`, one thread at a time may call it.
class CRecorder
{
public:
    struct Result
    {
        /// Empty when no picture was written; then no file is left.
        std::optional<VideoFileInfo> file;
        bool bFailed = false;
    };

    CRecorder();
    ~CRecorder();

    /// Creates the file in `pFolder` below the data folder, or sets the last error.
    bool Start(const char* pFolder, const std::string& strCameraName);
    bool IsRecording() const { return m_bRecording; }
    /// After a failure the recording is to be stopped.
    bool Write(const Frame& frame);
    Result Stop();

private:
    std::atomic<bool> m_bRecording = false;
    std::string m_strPath;
    std::unique_ptr<CFileWriter> m_pWriter;
    bool m_bFailed = false;
    /// Of the last picture written; negative before the first.
    Millis m_position = -1;
    Millis m_lastTime = 0;
    Millis m_earliest = 0;
    Millis m_latest = 0;
};

} // namespace Sonavi
