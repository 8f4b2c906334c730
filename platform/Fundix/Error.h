#pragma once

/// The last error of the calling thread: which library failed, and that library's own code.
namespace Fundix::Error {

namespace Module {
constexpr int Client = 0;
constexpr int DeviceSdk = 1;
constexpr int Media = 2;
constexpr int CloudPtz = 15;
constexpr int Cloud = 19;
} // namespace Module

/// The codes of `Module::Client`.
namespace ClientCode {
constexpr int InvalidParameter = 3;
} // namespace ClientCode

/// The codes of `Module::Media`.
namespace MediaCode {
constexpr int None = 0;
constexpr int InvalidParameter = 1;
constexpr int NotPlaying = 2;
constexpr int NoPicture = 3;
constexpr int NotSupported = 4;
constexpr int Unreachable = 5;
constexpr int TimedOut = 6;
constexpr int LoginRefused = 7;
constexpr int BadData = 8;
constexpr int StreamEnded = 9;
constexpr int FileMissing = 10;
constexpr int WriteFailed = 11;
constexpr int DiskFull = 12;
constexpr int NoRecords = 13;
constexpr int SearchFailed = 14;
constexpr int SpeedLimit = 15;
constexpr int Refused = 16;
constexpr int SoundFailed = 17;
} // namespace MediaCode

/// The codes of `Module::CloudPtz`.
namespace CloudPtzCode {
constexpr int NotSupported = 320015;
} // namespace CloudPtzCode

/// The codes of `Module::Cloud`.
namespace CloudCode {
constexpr int StreamKeyNeeded = 104;
} // namespace CloudCode

void SetLastError(int iModule, int iCode);
int GetLastErrorModule();
int GetLastError();

} // namespace Fundix::Error
