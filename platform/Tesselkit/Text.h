#pragma once

#include <QString>

#include <string>

namespace Tesselkit {

// The multibyte form of the client's texts is UTF-8, whatever the locale.
QString ConvertToUnicode(const std::string& strText);
std::string ConvertFromUnicode(const QString& strText);

} // namespace Tesselkit
