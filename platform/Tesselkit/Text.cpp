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

} // namespace Tesselkit
