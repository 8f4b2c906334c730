#pragma once

#include <string>
#include <string_view>

namespace Fundix::StringUtil {

/// The text with every `strFrom` replaced by `strTo`; what was put in is not searched again.
std::string StringReplace(std::string_view strText, std::string_view strFrom,
                          std::string_view strTo);

/// The length of the UTF-8 character at the start of `strText`, or 0 when its first byte starts
/// none: a stray continuation, an overlong form, a surrogate or a sequence cut short.
size_t CharacterLength(std::string_view strText);

/// The longest start of a UTF-8 text that has at most `nMaxBytes` and ends with a whole character.
std::string CutUtf8(std::string_view strText, size_t nMaxBytes);

/// In characters, how much of a name, a path or other input a message quotes.
inline constexpr size_t MaxQuotedCharacters = 80;

/// The text as a message quotes it: every control character (U+0000 to U+001F, U+007F to U+009F)
/// and every byte that is not part of a UTF-8 character written `\xNN`, so that a terminal shows
/// it rather than obeys it, and anything after the first `nMaxCharacters` characters left out
/// with "...".
std::string QuoteInput(std::string_view strText, size_t nMaxCharacters);

/// The same escapes, cut to at most `nMaxBytes` before a whole character or escape.
std::string EscapeControls(std::string_view strText, size_t nMaxBytes);

} // namespace Fundix::StringUtil
