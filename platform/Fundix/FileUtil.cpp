#include "Fundix/FileUtil.h"

#include <filesystem>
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
    g_strDataDir = (std::filesystem::absolute(strFolder) / "").lexically_normal().string();
}

} // namespace Fundix::FileUtil
