#include "Tesselkit/Text.h"

namespace Tesselkit {

QString ConvertToUnicode(const std::string& strText)
{
    return QString::fromStdString(strText);
}

std::string ConvertFromUnicode(const QString& strText)
{
    return strText.toStdString();
}

QString CutToBytes(QString strText, int iMaxBytes)
{
    while (strText.toUtf8().size() > iMaxBytes)
        strText.chop(qAsConst(strText).back().isLowSurrogate() ? 2 : 1);
    return strText;
}

} // namespace Tesselkit
