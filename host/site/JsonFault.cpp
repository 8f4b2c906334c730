/*
 * Walks a JSON text by recursive descent to find where it first breaks the grammar, with separate
 * checks for the range of a number and for UTF-8. The walk shares one offset, which moves forward
 * over what has matched; a step that fails records the fault at that offset and returns false,
 * which ends the walk. No values are built. Bytes of malformed UTF-8 inside a text pass the walk,
 * so `DescribeFault` asks `FindInvalidUtf8` instead when the parser reports that error.
 * `FindRangeFault` serves both the walk and the reader of site files.
 */
#include "host/site/JsonFault.h"

#include "Fundix/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Host {

namespace {

constexpr unsigned char FirstPrintable = 0x20;

/// A walk of the text by JSON's grammar that stops at its first fault.
class CFaultFinder
{
public:
    explicit CFaultFinder(std::string_view json) : m_json(json) {}

    std::optional<JsonFault> Find()
    {
        if (!Value(0))
            return m_fault;
        SkipBlanks();
        // Only one value may stand in the text: in `{} x` the object passes and the fault lies at
        // offset 3.
        if (m_iAt != m_json.size())
            Fail("expected the end of the text");
        return m_fault;
    }

private:
    // The fault lies wherever `m_iAt` stands, so a caller moves there first. A second call
    // replaces the earlier fault. The result is false so that a caller can return it directly.
    bool Fail(const char* pReason)
    {
        m_fault = JsonFault{m_iAt, pReason};
        return false;
    }

    bool AtEnd() const { return m_iAt >= m_json.size(); }
    // The NUL given at the end matches nothing that the grammar looks for, so most callers need no
    // check of their own for the end.
    char Peek() const { return AtEnd() ? '\0' : m_json[m_iAt]; }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\n' || Peek() == '\r' || Peek() == '\t'))
            ++m_iAt;
    }

    // Blanks are passed even where `ch` is absent, so that a fault recorded next points at the
    // character found in its place.
    bool Take(char ch)
    {
        SkipBlanks();
        if (Peek() != ch)
            return false;
        ++m_iAt;
        return true;
    }

    /// `iDepth` objects and lists are open around the value.
    bool Value(int iDepth)
    {
        SkipBlanks();
        // Checked before going deeper, which bounds the recursion: the 1024th open container
        // arrives with `iDepth` 1023 and passes, and one inside it is refused.
        if ((Peek() == '{' || Peek() == '[') && iDepth >= MaxJsonDepth)
            return Fail("nested too deeply");
        switch (Peek()) {
        case '{':
            return Container(iDepth, '}');
        case '[':
            return Container(iDepth, ']');
        case '"':
            return Text();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    bool Container(int iDepth, char chClose)
    {
        const bool bObject = chClose == '}';
        ++m_iAt;
        if (Take(chClose))
            return true;
        do {
            if (bObject) {
                SkipBlanks();
                if (Peek() != '"')
                    return Fail("expected a key in quotes");
                if (!Text())
                    return false;
                if (!Take(':'))
                    return Fail("expected ':' after a key");
            }
            // A comma must be followed by another value: `[1,]` fails here at the closing bracket
            // with "expected a value".
            if (!Value(iDepth + 1))
                return false;
        } while (Take(','));
        return Take(chClose) || Fail(bObject ? "expected ',' or '}'" : "expected ',' or ']'");
    }

    bool Word(std::string_view word)
    {
        if (m_json.substr(m_iAt, word.size()) != word)
            return Fail("expected a value");
        m_iAt += word.size();
        return true;
    }

    bool Text()
    {
        const std::size_t iOpen = m_iAt++;
        while (!AtEnd() && Peek() != '"') {
            const auto byte = static_cast<unsigned char>(Peek());
            if (byte < FirstPrintable)
                return Fail("a control character in a text must be written as an escape");
            // `Escape` moves past the whole escape itself, so the step below is for other bytes
            // only. It tests the saved `byte`, since `m_iAt` has moved on by then.
            if (byte == '\\' && !Escape())
                return false;
            if (byte != '\\')
                ++m_iAt;
        }
        if (AtEnd()) {
            // Back to the opening quote, which tells more than the end of the text would.
            m_iAt = iOpen;
            return Fail("a text is not closed");
        }
        ++m_iAt;
        return true;
    }

    /// One escape; a surrogate must be followed by its pair.
    bool Escape()
    {
        ++m_iAt;
        const char ch = Peek();
        if (ch != 'u') {
            if (std::string_view(R"("\/bfnrt)").find(ch) == std::string_view::npos)
                return Fail("an unknown escape");
            ++m_iAt;
            return true;
        }
        unsigned uUnit = 0;
        if (!Unit(uUnit))
            return false;
        constexpr unsigned FirstHigh = 0xd800;
        constexpr unsigned FirstLow = 0xdc00;
        constexpr unsigned PastLow = 0xe000;
        if (uUnit < FirstHigh || uUnit >= PastLow)
            return true;
        unsigned uLow = 0;
        if (uUnit >= FirstLow || m_json.substr(m_iAt, 2) != "\\u" || (++m_iAt, !Unit(uLow))
            || uLow < FirstLow || uLow >= PastLow)
            return Fail("a surrogate without its pair");
        return true;
    }

    /// The "u" and four hexadecimal digits.
    bool Unit(unsigned& uUnit)
    {
        constexpr int Digits = 4;
        constexpr int Hex = 16;
        const std::string_view digits = m_json.substr(m_iAt + 1, Digits);
        const auto [pEnd, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), uUnit, Hex);
        // `from_chars` stops at the first character that is no digit, so `12g4` is caught by
        // `pEnd` and a text cut short by the size.
        if (digits.size() != Digits || error != std::errc() || pEnd != digits.data() + Digits)
            return Fail("expected four hexadecimal digits after \\u");
        m_iAt += 1 + Digits;
        return true;
    }

    std::size_t Digits()
    {
        const std::size_t iFirst = m_iAt;
        while (Peek() >= '0' && Peek() <= '9')
            ++m_iAt;
        return m_iAt - iFirst;
    }

    bool Number()
    {
        const std::size_t iFirst = m_iAt;
        if (Peek() == '-')
            ++m_iAt;
        const char chLead = Peek();
        const std::size_t nWhole = Digits();
        // A leading zero must stand alone: `0` and `0.5` pass, `01` does not.
        bool bWritten = nWhole > 0 && (chLead != '0' || nWhole == 1);
        if (bWritten && Peek() == '.') {
            ++m_iAt;
            bWritten = Digits() > 0;
        }
        if (bWritten && (Peek() == 'e' || Peek() == 'E')) {
            ++m_iAt;
            if (Peek() == '+' || Peek() == '-')
                ++m_iAt;
            bWritten = Digits() > 0;
        }
        const std::string_view number = m_json.substr(iFirst, m_iAt - iFirst);
        // Back to the first character, so that either fault below points at the start of the
        // number.
        m_iAt = iFirst;
        if (!bWritten)
            return Fail(number.empty() ? "expected a value"
                                       : "a number is not written as JSON does");
        if (const char* pReason = FindRangeFault(number))
            return Fail(pReason);
        m_iAt += number.size();
        return true;
    }

    std::string_view m_json;
    // Never beyond the size of `m_json`, since `substr` throws for a start past the end.
    std::size_t m_iAt = 0;
    std::optional<JsonFault> m_fault;
};

} // namespace

int JsonFault::GetLine(std::string_view json) const
{
    // `json` must be the text that the offset was counted in. A line break at the offset itself is
    // not counted, so it belongs to the line it ends.
    const std::string_view before = json.substr(0, iOffset);
    return static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
}

std::optional<JsonFault> FindJsonFault(std::string_view json)
{
    return CFaultFinder(json).Find();
}

// `number` must not be empty, as its first character is read. 18446744073709551615 fits and one
// more does not; with a minus sign the limit is -9223372036854775808.
const char* FindRangeFault(std::string_view number)
{
    const char* pEnd = number.data() + number.size();
    // Whole numbers are read as 64 bits, with or without a sign.
    if (number.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t iSigned = 0;
        std::uint64_t uUnsigned = 0;
        const bool bFits = number.front() == '-'
                               ? std::from_chars(number.data(), pEnd, iSigned).ec == std::errc()
                               : std::from_chars(number.data(), pEnd, uUnsigned).ec == std::errc();
        return bFits ? nullptr : "a whole number beyond 64 bits";
    }
    double dValue = 0;
    const auto [pRead, error] = std::from_chars(number.data(), pEnd, dValue);
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    // Tells a written zero from a number too small for a double: `0e5` has only zeros before its
    // exponent and fits, while `1e-400` does not.
    const bool bZero = std::all_of(mantissa.begin(), mantissa.end(),
                                   [](char ch) { return ch == '0' || ch == '.' || ch == '-'; });
    const bool bFits =
        error == std::errc() && pRead == pEnd && std::isfinite(dValue) && (dValue != 0 || bZero);
    return bFits ? nullptr : "a number that a double cannot hold";
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view json)
{
    for (std::size_t i = 0; i < json.size();) {
        // A length of 0 marks a malformed character; any other leads to the start of the next one,
        // so the loop always moves on.
        const std::size_t nBytes = Fundix::StringUtil::CharacterLength(json.substr(i));
        if (nBytes == 0)
            return i;
        i += nBytes;
    }
    return std::nullopt;
}

} // namespace Host
