#pragma once

#include <string>

namespace Fundix::FileUtil {

/// The folder in which the client keeps its files, ending in "/": the host's data folder.
std::string GetCurExeDirUtf8();
void SetDataDir(const std::string& strFolder);

/// Appends `strRecord`, which ends in a newline, to a file of one record a line, making the file
/// if need be. A last line that a crash left without its end is ended first, so that the record
/// stands on a line of its own. False when the file cannot be written.
bool AppendRecord(const std::string& strPath, const std::string& strRecord);

} // namespace Fundix::FileUtil
