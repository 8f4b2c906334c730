#pragma once

#include "Fundix/Singleton.h"

#include <log4cxx/logstring.h>
#include <log4cxx/spi/location/locationinfo.h>

#include <memory>
#include <string>

namespace Fundix::details {

/// The process's log: one UTF-8 line a record, in a size-limited file of the data folder. Any
/// thread may write; a record is in the file when the call returns.
class CLog : public CSingleton<CLog>
{
public:
    using Location = log4cxx::spi::LocationInfo;

    /// A message's control characters are written `\xNN`; what it has beyond this is left out,
    /// never in the middle of a character or an escape.
    static constexpr size_t MaxMessageBytes = 4095;

    CLog();
    ~CLog();

    void Fatal(const std::string& strTag, const std::string& strMessage, const Location& location);
    void Error(const std::string& strTag, const std::string& strMessage, const Location& location);

    /// The file that the next record goes to; it follows the data folder.
    static std::string GetFilePath();
    /// The message of the latest record that the calling thread has written since it last asked,
    /// as the file has it; empty when there is none.
    static std::string TakeLastMessage();

private:
    class CWriter;
    std::unique_ptr<CWriter> m_pWriter;
};

} // namespace Fundix::details

extern template class Fundix::CSingleton<Fundix::details::CLog>;

#define FUNDIX_LOG_FATAL(tag, message)                                                             \
    Fundix::details::CLog::Instance()->Fatal(tag, message, LOG4CXX_LOCATION)
#define FUNDIX_LOG_ERROR(tag, message)                                                             \
    Fundix::details::CLog::Instance()->Error(tag, message, LOG4CXX_LOCATION)
