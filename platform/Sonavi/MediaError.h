#pragma once

#include "Fundix/Error.h"

namespace Sonavi {

namespace MediaCode = Fundix::Error::MediaCode;
constexpr int MediaModule = Fundix::Error::Module::Media;

/// Makes `iCode` the thread's last error and answers false.
inline bool Fail(int iCode)
{
    Fundix::Error::SetLastError(MediaModule, iCode);
    return false;
}

} // namespace Sonavi
