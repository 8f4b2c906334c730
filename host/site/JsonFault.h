#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace Host {

/// How many objects and lists may lie in one another.
constexpr int MaxJsonDepth = 1024;

/// Where a JSON text goes wrong, and why. The reader of site files says only that a text is not
/// JSON, not where: this finds the place to show.
struct JsonFault
{
    /// In bytes from the start of the text.
    std::size_t iOffset;
    QString strReason;

    /// The line of the fault, counted from 1.
    int GetLine(std::string_view json) const;
};

/// The first fault of `json`, or none for a document of one value whose numbers all fit a double.
/// A number so small that it would read as 0 counts as out of range.
std::optional<JsonFault> FindJsonFault(std::string_view json);

/// Why a number that is written as JSON does is out of range, or null where it fits: a whole
/// number beyond 64 bits, or one that a double cannot hold, which takes one so small that it would
/// read as 0.
const char* FindRangeFault(std::string_view number);

/// The first byte of `json` that does not begin a character of well-formed UTF-8, or none.
std::optional<std::size_t> FindInvalidUtf8(std::string_view json);

} // namespace Host
