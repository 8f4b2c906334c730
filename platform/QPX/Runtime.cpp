/*
 * Wraps the standard thread sleep and file rename; a failed rename comes back as false through the
 * error code.
 */
#include "QPX/Runtime.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

void QPX_Sleep(unsigned int nMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

bool QPX_RenameFile(const char* szOldPath, const char* szNewPath)
{
    std::error_code error;
    fs::rename(fs::u8path(szOldPath), fs::u8path(szNewPath), error);
    return !error;
}
