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
    QString strQuoted;
    int nCharacters = 0;
    for (int i = 0; i < strInput.size(); ++i) {
        if (nCharacters++ == MaxQuotedLength)
            return strQuoted + "...";
        const QChar character = strInput[i];
        // C1 controls too: some terminals obey them as they do escapes.
        if (character.category() == QChar::Other_Control) {
            strQuoted += Escape(character);
            continue;
        }
        strQuoted += character;
        // A character beyond the Basic Multilingual Plane takes two units of a QString.
        if (character.isHighSurrogate() && i + 1 < strInput.size()
            && strInput[i + 1].isLowSurrogate())
            strQuoted += strInput[++i];
    }
    return strQuoted;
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

} // namespace Host
