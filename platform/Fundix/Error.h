#pragma once

/// The last error of the calling thread: which library failed, and that library's own code.
namespace Fundix::Error {

namespace Module {
constexpr int Client = 0;
constexpr int DeviceSdk = 1;
constexpr int Media = 2;
constexpr int Cloud = 19;
} // namespace Module

/// The codes of `Module::Client`.
namespace ClientCode {
constexpr int InvalidParameter = 3;
} // namespace ClientCode

void SetLastError(int iModule, int iCode);
int GetLastErrorModule();
int GetLastError();

} // namespace Fundix::Error
