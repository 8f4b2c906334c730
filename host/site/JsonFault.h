#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace Host {

/// Where a JSON text goes wrong, and why. The reader of site files says only that a text is not
/// JSON, or holds a number beyond a double's range, not where: this finds the place to show.
struct JsonFault
{
    /// In bytes from the start of the text.
    std::size_t iOffset;
    QString strReason;
    /// Whether it is a number that is written well but out of range.
    bool bRange = false;

    /// The line of the fault, counted from 1.
    int GetLine(std::string_view json) const;
};

/// The first fault of `json`, or none for a document of one value whose numbers all fit a double.
/// A number so small that it would read as 0 counts as out of range.
std::optional<JsonFault> FindJsonFault(std::string_view json);

/// The first byte of `json` that does not begin a character of well-formed UTF-8, or none.
std::optional<std::size_t> FindInvalidUtf8(std::string_view json);

} // namespace Host
