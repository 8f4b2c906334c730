#pragma once

#include "Sarnic/Error.h"

#include <cstdint>

// The SDK's HTTP client: a blocking GET that spins no event loop. A handle serves one thread at a
// time. It speaks http and https only, logs in by basic or digest, and never hands the login to
// another host that it is redirected to.

namespace Sarnic::Http {

/// The first value is the user name, the second the password.
constexpr int ParamLogin = 1;
/// The first value is the proxy's address; an empty one, like none at all, means no proxy.
constexpr int ParamProxy = 2;

constexpr long ConnectTimeoutMs = 1000;
/// For the whole exchange. Callers wait on the GUI thread.
constexpr long TimeoutMs = 2000;
constexpr std::uint32_t MaxResponseSize = 16 * 1024 * 1024;

} // namespace Sarnic::Http

struct SARNIC_HTTP_EXCHANGE
{
    const char* pUrl;
    std::uint32_t uUrlLength;
    /// Set by the exchange; valid until the handle's next exchange or its end.
    const char* pResponse;
    std::uint32_t uResponseLength;
};

/// Negative on failure.
int SARNIC_HTTP_Create();
bool SARNIC_HTTP_SetParam(int iHandle, int iType, const char* pFirst, std::uint32_t uFirstLength,
                          const char* pSecond, std::uint32_t uSecondLength);
/// True only for a complete answer with a 2xx status.
bool SARNIC_HTTP_Exchange(int iHandle, SARNIC_HTTP_EXCHANGE* pExchange);
bool SARNIC_HTTP_Destroy(int iHandle);
/// Of the calling thread; see `Sarnic::Error`.
std::uint32_t SARNIC_UTILS_GetLastError();
