#pragma once

#include <string>
#include <string_view>

namespace Fundix::StringUtil {

/// The text with every `strFrom` replaced by `strTo`; what was put in is not searched again.
std::string StringReplace(std::string_view strText, std::string_view strFrom,
                          std::string_view strTo);

/// The longest start of a UTF-8 text that has at most `nMaxBytes` and ends with a whole character.
std::string CutUtf8(std::string_view strText, size_t nMaxBytes);

} // namespace Fundix::StringUtil
