#pragma once

#include "Fundix/StringUtil.h"

#include <QString>

#include <string_view>

namespace Host {

/// In characters, the longest name of a group, an element or a device. Every real client's names
/// fit in it; names of a megabyte would make each click in a tree take seconds.
inline constexpr int MaxNameLength = 256;

/// In characters, how much of a text from a site file or a command a message quotes.
inline constexpr int MaxQuotedLength = static_cast<int>(Fundix::StringUtil::MaxQuotedCharacters);

/// A text from a site file or a command as a message quotes it: each control character written
/// `\xNN`, so that a terminal shows it rather than obeys it, and anything after the first
/// `MaxQuotedLength` characters left out with "...".
QString QuoteInput(const QString& strInput);

/// Why `strName` cannot name a group, an element or a device, or empty when it can. A name holds
/// at least one character that is not a blank, no control character, and at most `MaxNameLength`
/// characters.
QString FindNameFault(const QString& strName);
/// The same for a name in UTF-8, as a site file holds it.
QString FindNameFault(std::string_view utf8Name);

} // namespace Host
