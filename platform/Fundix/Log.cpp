#include "Fundix/Log.h"

#include "Fundix/FileUtil.h"
#include "Fundix/StringUtil.h"

#include <log4cxx/helpers/pool.h>
#include <log4cxx/level.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/loggingevent.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

template class Fundix::CSingleton<Fundix::details::CLog>;

namespace Fundix::details {

namespace {
constexpr char FileName[] = "client.log";
constexpr char LinePattern[] = "%d{yyyy-MM-dd HH:mm:ss.SSS} %p [%c] %m (%F:%L %M)%n";
constexpr size_t MaxFileBytes = 10 * 1024 * 1024;
constexpr char OlderFileSuffix[] = ".1";

thread_local std::string t_strLastMessage;

/// A full file replaces the older one.
void SetAsideIfFull(const std::string& strPath)
{
    std::error_code error;
    if (std::filesystem::file_size(strPath, error) >= MaxFileBytes && !error)
        std::filesystem::rename(strPath, strPath + OlderFileSuffix, error);
}

} // namespace

/// log4cxx lays the record out. Its appenders are not used: in the "C" locale they cannot open a
/// path that is not ASCII, and version 1.0's rolling one frees its policy wrongly.
class CLog::CWriter
{
public:
    void Write(const log4cxx::LevelPtr& pLevel, const std::string& strTag,
               const std::string& strMessage, const Location& location)
    {
        // Messages quote names and paths, which must not be able to pose as further records, nor
        // steer the terminal of whoever reads the file.
        std::string strLine(strMessage);
        std::replace_if(
            strLine.begin(), strLine.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        strLine = StringUtil::EscapeControls(strLine, MaxMessageBytes);
        t_strLastMessage = strLine;

        const std::lock_guard lock(m_mutex);
        log4cxx::helpers::Pool pool;
        log4cxx::LogString strRecord;
        m_layout.format(
            strRecord,
            std::make_shared<log4cxx::spi::LoggingEvent>(strTag, pLevel, strLine, location), pool);

        const std::string strPath = GetFilePath();
        SetAsideIfFull(strPath);
        FileUtil::AppendRecord(strPath, strRecord);
    }

private:
    // Starts log4cxx's runtime before the log is complete, so that it ends after the log.
    log4cxx::helpers::Pool m_runtime;
    std::mutex m_mutex;
    log4cxx::PatternLayout m_layout{LinePattern};
};

CLog::CLog() : m_pWriter(std::make_unique<CWriter>()) {}

CLog::~CLog() = default;

void CLog::Fatal(const std::string& strTag, const std::string& strMessage, const Location& location)
{
    m_pWriter->Write(log4cxx::Level::getFatal(), strTag, strMessage, location);
}

void CLog::Error(const std::string& strTag, const std::string& strMessage, const Location& location)
{
    m_pWriter->Write(log4cxx::Level::getError(), strTag, strMessage, location);
}

std::string CLog::GetFilePath()
{
    return FileUtil::GetCurExeDirUtf8() + FileName;
}

std::string CLog::TakeLastMessage()
{
    return std::exchange(t_strLastMessage, {});
}

} // namespace Fundix::details
