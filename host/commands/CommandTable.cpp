#include "host/commands/CommandTable.h"

#include <QJsonObject>

namespace Host {

namespace {

struct Token
{
    /// Empty for a plain word.
    QString strKey;
    QString strValue;
};

/// Reads the token that starts at `iAt` and leaves `iAt` behind it.
Token ReadToken(const QString& strLine, int& iAt)
{
    Token token;
    for (; iAt < strLine.size() && !strLine[iAt].isSpace(); ++iAt) {
        const QChar character = strLine[iAt];
        if (character == '=' && token.strKey.isEmpty()) {
            std::swap(token.strKey, token.strValue);
        } else if (character == '"' || character == '\'') {
            const int iClose = strLine.indexOf(character, iAt + 1);
            if (iClose < 0)
                throw CInputError("a quote is not closed");
            token.strValue += strLine.mid(iAt + 1, iClose - iAt - 1);
            iAt = iClose;
        } else {
            token.strValue += character;
        }
    }
    return token;
}

QList<Token> Split(const QString& strLine)
{
    QList<Token> listTokens;
    for (int i = 0; i < strLine.size() && strLine[i] != '#'; ++i) {
        if (!strLine[i].isSpace())
            listTokens << ReadToken(strLine, i);
    }
    return listTokens;
}

QJsonObject NameArguments(const Command& command, const QList<Token>& listTokens)
{
    QStringList listLeading =
        command.strUsage.section('[', 0, 0).toLower().split(' ', Qt::SkipEmptyParts).mid(1);
    QJsonObject arguments;
    for (const Token& token : listTokens) {
        if (token.strKey.isEmpty() && listLeading.isEmpty())
            throw CInputError(command.GetName() + ": too many words for " + command.strUsage);
        const QString strKey = token.strKey.isEmpty() ? listLeading.takeFirst() : token.strKey;
        if (arguments.contains(strKey))
            throw CInputError(command.GetName() + ": " + QuoteInput(strKey) + ": given twice");
        arguments.insert(strKey, token.strValue);
    }
    return arguments;
}

} // namespace

void CCommandTable::Run(const QString& strLine)
{
    QList<Token> listTokens = Split(strLine);
    if (listTokens.isEmpty())
        return;
    const Token first = listTokens.takeFirst();
    const Command& command = Find(first.strKey.isEmpty() ? first.strValue : first.strKey + '=');
    const CJsonNode arguments =
        CJsonNode::FromArguments(NameArguments(command, listTokens), command.GetName());

    const bool bInThread = command.bAnyThread && arguments["thread"].ToBool(false);
    const Action action = command.prepare(arguments);
    arguments.RefuseUnknownKeys();
    if (bInThread)
        m_worker.Post(action);
    else
        action();
}

const Command& CCommandTable::Find(const QString& strName) const
{
    for (const Command& command : m_vcCommands) {
        if (command.GetName() == strName)
            return command;
    }
    throw CInputError(QString("unknown command \"%1\"").arg(QuoteInput(strName)));
}

} // namespace Host
