#pragma once

#include <string>

namespace Fundix::FileUtil {

/// The folder in which the client keeps its files, ending in "/": the host's data folder.
std::string GetCurExeDirUtf8();
void SetDataDir(const std::string& strFolder);

} // namespace Fundix::FileUtil
