#pragma once

#include <string>

namespace Fundix::GuidUtil {

/// A new random GUID as 32 upper-case hexadecimal digits, unpredictable enough for a challenge.
std::string CreateGuid();

} // namespace Fundix::GuidUtil
