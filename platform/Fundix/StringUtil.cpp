#include "Fundix/StringUtil.h"

namespace Fundix::StringUtil {

namespace {

bool ContinuesCharacter(char cByte)
{
    return (static_cast<unsigned char>(cByte) & 0xC0) == 0x80;
}

} // namespace

std::string StringReplace(std::string_view strText, std::string_view strFrom,
                          std::string_view strTo)
{
    std::string strResult;
    while (!strFrom.empty()) {
        const size_t nAt = strText.find(strFrom);
        if (nAt == std::string_view::npos)
            break;
        strResult.append(strText.substr(0, nAt)).append(strTo);
        strText.remove_prefix(nAt + strFrom.size());
    }
    strResult.append(strText);
    return strResult;
}

std::string CutUtf8(std::string_view strText, size_t nMaxBytes)
{
    size_t nLength = nMaxBytes;
    while (nLength > 0 && nLength < strText.size() && ContinuesCharacter(strText[nLength]))
        --nLength;
    return std::string(strText.substr(0, nLength));
}

} // namespace Fundix::StringUtil
