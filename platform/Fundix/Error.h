#pragma once

/// The last error of the calling thread: which library failed, and that library's own code.
namespace Fundix::Error {

namespace Module {
constexpr int Client = 0;
constexpr int DeviceSdk = 1;
} // namespace Module

void SetLastError(int iModule, int iCode);
int GetLastErrorModule();
int GetLastError();

} // namespace Fundix::Error
