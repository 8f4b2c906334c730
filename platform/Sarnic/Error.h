#pragma once

#include <cstdint>

namespace Sarnic {

/// How a device or the SDK answered; also the codes of `Fundix::Error::Module::DeviceSdk`.
using Result = std::uint32_t;

namespace Error {
constexpr Result None = 0;
constexpr Result WrongLogin = 1;
constexpr Result NoSuchChannel = 4;
constexpr Result Unreachable = 7;
constexpr Result TimedOut = 10;
constexpr Result BadAnswer = 11;
constexpr Result InvalidParameter = 17;
constexpr Result NotSupported = 23;
constexpr Result Refused = 29;
constexpr Result AnswerTooLarge = 43;
constexpr Result NotLoggedIn = 47;
/// The device describes no such ability.
constexpr Result NoSuchAbility = 1000;
constexpr Result WrongStreamKey = 1111;
constexpr Result DeicingPowerTooLow = 3001;
constexpr Result DeicingFailed = 3003;
constexpr Result RuleLimitReached = 3006;
} // namespace Error

} // namespace Sarnic
