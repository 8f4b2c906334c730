#pragma once

#include <QString>

#include <string>

namespace Tesselkit {

// The multibyte form of the client's texts is UTF-8, whatever the locale.
QString ConvertToUnicode(const std::string& strText);
std::string ConvertFromUnicode(const QString& strText);

/// The longest start of `strText`, in whole characters, whose multibyte form fits `iMaxBytes`.
QString CutToBytes(QString strText, int iMaxBytes);

} // namespace Tesselkit
