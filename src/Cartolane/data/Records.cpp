#include "Cartolane/data/Records.h"

#include "Fundix/StringUtil.h"

namespace Cartolane {

std::string ToStoredName(const std::string& strName)
{
    // A zero byte would end the statement that the name is written with.
    return Fundix::StringUtil::CutUtf8(strName.c_str(), MaxNameBytes);
}

bool IsStorablePath(const std::string& strPath)
{
    return strPath.size() <= MaxPathBytes && strPath.find('\0') == std::string::npos;
}

} // namespace Cartolane
