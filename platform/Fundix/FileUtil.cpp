/*
 * Holds the data folder behind a mutex and appends records to line-based files.
 */
#include "Fundix/FileUtil.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace Fundix::FileUtil {

namespace {
std::mutex g_mutex;
std::string g_strDataDir = "./";
} // namespace

std::string GetCurExeDirUtf8()
{
    const std::lock_guard lock(g_mutex);
    return g_strDataDir;
}

void SetDataDir(const std::string& strFolder)
{
    const std::lock_guard lock(g_mutex);
    // Joining "" adds the closing separator: with "/home" as the working directory, "data/../x"
    // becomes "/home/x/".
    g_strDataDir = (std::filesystem::absolute(strFolder) / "").lexically_normal().string();
}

bool AppendRecord(const std::string& strPath, const std::string& strRecord)
{
    std::fstream file(strPath, std::ios::in | std::ios::out | std::ios::app | std::ios::binary);
    // Starts as a newline so that an empty file gets no extra line end.
    char cLast = '\n';
    if (file.seekg(0, std::ios::end).tellg() > 0)
        file.seekg(-1, std::ios::end).get(cLast);
    if (!file)
        return false;
    // The torn line's end goes out with the record, so that neither stands without the other.
    file.seekp(0, std::ios::end);
    file << (cLast == '\n' ? strRecord : '\n' + strRecord);
    file.close();
    // Closing flushes the buffer, so a failed write may show only now.
    return !file.fail();
}

} // namespace Fundix::FileUtil
