#pragma once

#include <string>

namespace Livora {

/// The one mode there is: SHA-256, written in lower-case hexadecimal digits.
constexpr int Sha256 = 1;

/// Digests `strSource` into `strTarget`; 0 is failure.
int SHAEncrypt(std::string& strTarget, const std::string& strSource, int iMode);

} // namespace Livora
