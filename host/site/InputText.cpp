#include "host/site/InputText.h"

namespace Host {

namespace {

constexpr ushort FirstPrintable = 0x20;
constexpr ushort Delete = 0x7f;

QString Escape(QChar character)
{
    return QString("\\x%1").arg(character.unicode(), 2, 16, QChar('0'));
}

} // namespace

QString QuoteInput(const QString& strInput)
{
    // The platform's log quotes the same way, so that a message reads alike in both.
    return QString::fromStdString(
        Fundix::StringUtil::QuoteInput(strInput.toStdString(), MaxQuotedLength));
}

QString FindNameFault(const QString& strName)
{
    // One pass, since a large site has tens of thousands of names to read at start.
    int nCharacters = 0;
    bool bBlank = true;
    for (const QChar character : strName) {
        if (character.unicode() < FirstPrintable || character.unicode() == Delete)
            return "holds the control character " + Escape(character);
        if (!character.isLowSurrogate() && ++nCharacters > MaxNameLength)
            return QString("longer than %1 characters").arg(MaxNameLength);
        bBlank = bBlank && character.isSpace();
    }
    return bBlank ? "empty or blank" : QString();
}

QString FindNameFault(std::string_view utf8Name)
{
    // Most names are plain ASCII: they are checked on their bytes, without a QString of their own.
    constexpr unsigned char FirstMultibyte = 0x80;
    constexpr unsigned char ContinuationMask = 0xc0;
    constexpr unsigned char Continuation = 0x80;
    int nCharacters = 0;
    bool bAsciiBlank = true;
    bool bMultibyte = false;
    for (const char ch : utf8Name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < FirstPrintable || byte == Delete)
            return "holds the control character " + Escape(QChar(byte));
        if ((byte & ContinuationMask) != Continuation && ++nCharacters > MaxNameLength)
            return QString("longer than %1 characters").arg(MaxNameLength);
        if (byte >= FirstMultibyte)
            bMultibyte = true;
        else
            bAsciiBlank = bAsciiBlank && byte == ' ';
    }
    // Only a name of blanks beyond ASCII needs Unicode to tell.
    if (bAsciiBlank && bMultibyte)
        return FindNameFault(QString::fromUtf8(utf8Name.data(), static_cast<int>(utf8Name.size())));
    return bAsciiBlank ? "empty or blank" : QString();
}

} // namespace Host
