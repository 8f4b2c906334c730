/*
 * Cuts, replaces and escapes text held in string views, with no state between calls. Both escaping
 * functions run the same loop, which asks `CharacterLength` for the next unit and a caller's
 * predicate whether its escaped form still fits; they differ in that predicate and in what they do
 * when the text is cut.
 */
#include "Fundix/StringUtil.h"

#include <algorithm>

namespace Fundix::StringUtil {

namespace {

bool ContinuesCharacter(char cByte)
{
    return (static_cast<unsigned char>(cByte) & 0xC0) == 0x80;
}

constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7f;
/// The first byte of U+0080 to U+00BF, of which U+0080 to U+009F are the C1 controls.
constexpr unsigned char C1Lead = 0xc2;
constexpr unsigned char LastC1Continuation = 0x9f;

std::string Escape(unsigned char byte)
{
    constexpr char Digits[] = "0123456789abcdef";
    return {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xf]};
}

/// Escapes character by character, for as long as `fits` takes the number of characters read and
/// the length that the escaped text would have with the next one; answers whether all fitted.
template <class Fits>
bool EscapeWhile(std::string_view strText, std::string& strEscaped, const Fits& fits)
{
    // The count includes the character about to be added, so a limit of 80 takes the 80th and
    // refuses the 81st.
    for (size_t nCharacters = 1; !strText.empty(); ++nCharacters) {
        const size_t nLength = CharacterLength(strText);
        const auto lead = static_cast<unsigned char>(strText[0]);
        // For U+0080 to U+00BF the second byte equals the code point, so the bytes C2 85 come out
        // as `\x85`.
        const bool bC1 = nLength == 2 && lead == C1Lead
                         && static_cast<unsigned char>(strText[1]) <= LastC1Continuation;
        const bool bControl = nLength == 1 && (lead < FirstPrintable || lead == Delete);
        const std::string strNext = nLength == 0 || bControl ? Escape(lead)
                                    : bC1 ? Escape(static_cast<unsigned char>(strText[1]))
                                          : std::string(strText.substr(0, nLength));
        // Asked before anything is appended, so an escape goes in whole or not at all.
        if (!fits(nCharacters, strEscaped.size() + strNext.size()))
            return false;
        strEscaped += strNext;
        // A byte that starts no character has length 0 but must still be consumed, or the loop
        // would not end.
        strText.remove_prefix(std::max<size_t>(nLength, 1));
    }
    return true;
}

} // namespace

size_t CharacterLength(std::string_view strText)
{
    // The first byte is read unchecked, so the text must not be empty.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(strText[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    size_t nLength = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        nLength = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        nLength = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate.
        lowest = lead == 0xe0 ? 0xa0 : lowest;
        highest = lead == 0xed ? 0x9f : highest;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        nLength = 4;
        // Likewise F0 needs at least 90, and F4 at most 8F, as U+10FFFF is the last code point.
        lowest = lead == 0xf0 ? 0x90 : lowest;
        highest = lead == 0xf4 ? 0x8f : highest;
    } else {
        return 0;
    }
    if (strText.size() < nLength || byte(1) < lowest || byte(1) > highest)
        return 0;
    for (size_t i = 2; i < nLength; ++i) {
        if (!ContinuesCharacter(strText[i]))
            return 0;
    }
    return nLength;
}

std::string StringReplace(std::string_view strText, std::string_view strFrom,
                          std::string_view strTo)
{
    std::string strResult;
    // An empty `strFrom` would be found at 0 forever, so it replaces nothing.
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
    // A continuation byte at the cut means that a character straddles it, so the cut moves back to
    // that character's first byte. With 61 C3 A9 and a limit of 2 it moves to 1 and leaves "a".
    while (nLength > 0 && nLength < strText.size() && ContinuesCharacter(strText[nLength]))
        --nLength;
    return std::string(strText.substr(0, nLength));
}

std::string QuoteInput(std::string_view strText, size_t nMaxCharacters)
{
    std::string strQuoted;
    // The dots come on top of `nMaxCharacters`.
    if (!EscapeWhile(strText, strQuoted,
                     [&](size_t nCharacters, size_t) { return nCharacters <= nMaxCharacters; }))
        strQuoted += "...";
    return strQuoted;
}

std::string EscapeControls(std::string_view strText, size_t nMaxBytes)
{
    std::string strEscaped;
    EscapeWhile(strText, strEscaped, [&](size_t, size_t nBytes) { return nBytes <= nMaxBytes; });
    return strEscaped;
}

} // namespace Fundix::StringUtil
