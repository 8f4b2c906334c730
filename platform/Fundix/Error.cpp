/*
 * Keeps the last error as a module and code per thread; a thread that has set none reads Client
 * and 0.
 */
#include "Fundix/Error.h"

namespace Fundix::Error {

namespace {
thread_local int t_iModule = Module::Client;
thread_local int t_iCode = 0;
} // namespace

void SetLastError(int iModule, int iCode)
{
    t_iModule = iModule;
    t_iCode = iCode;
}

int GetLastErrorModule()
{
    return t_iModule;
}

int GetLastError()
{
    return t_iCode;
}

} // namespace Fundix::Error
