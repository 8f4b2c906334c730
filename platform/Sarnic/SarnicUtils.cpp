#include "Sarnic/SarnicUtils.h"

#include "Sarnic/Device.h"
#include "Sarnic/HandleTable.h"
#include "Sarnic/SarnicSDK.h"

#include <curl/curl.h>

using namespace Sarnic;

namespace {

constexpr long MaxRedirects = 3;
constexpr long StatusSuccessClass = 2;
constexpr long StatusUnauthorized = 401;
constexpr long StatusForbidden = 403;

struct HttpClient
{
    std::string strUserName;
    std::string strPassword;
    std::string strProxy;
    std::string strResponse;
};

CHandleTable<HttpClient> g_clients;

std::string ToString(const char* pText, std::uint32_t uLength)
{
    return pText ? std::string(pText, uLength) : std::string();
}

size_t AppendBody(char* pData, size_t, size_t uLength, void* pResponse)
{
    auto& strResponse = *static_cast<std::string*>(pResponse);
    if (uLength > Http::MaxResponseSize - strResponse.size())
        return 0;
    strResponse.append(pData, uLength);
    return uLength;
}

Result ToResult(CURLcode code, long lStatus)
{
    switch (code) {
    case CURLE_OK:
        if (lStatus == StatusUnauthorized || lStatus == StatusForbidden)
            return Error::WrongLogin;
        return lStatus / 100 == StatusSuccessClass ? Error::None : Error::Refused;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return Error::InvalidParameter;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return Error::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
        return Error::TimedOut;
    case CURLE_WRITE_ERROR:
        return Error::AnswerTooLarge;
    default:
        return Error::BadAnswer;
    }
}

Result Get(HttpClient& client, const std::string& strUrl)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> pOwner(curl_easy_init(), curl_easy_cleanup);
    CURL* pCurl = pOwner.get();
    if (!pCurl)
        return Error::Refused;

    curl_easy_setopt(pCurl, CURLOPT_URL, strUrl.c_str());
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(pCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Without CURLOPT_UNRESTRICTED_AUTH the login stays with the first scheme, host and port.
    curl_easy_setopt(pCurl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(pCurl, CURLOPT_MAXREDIRS, MaxRedirects);
    // Even when empty: that overrides the environment's proxy, which is not meant for devices.
    curl_easy_setopt(pCurl, CURLOPT_PROXY, client.strProxy.c_str());
    if (!client.strUserName.empty()) {
        curl_easy_setopt(pCurl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl_easy_setopt(pCurl, CURLOPT_USERNAME, client.strUserName.c_str());
        curl_easy_setopt(pCurl, CURLOPT_PASSWORD, client.strPassword.c_str());
    }
    curl_easy_setopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pCurl, CURLOPT_CONNECTTIMEOUT_MS, Http::ConnectTimeoutMs);
    curl_easy_setopt(pCurl, CURLOPT_TIMEOUT_MS, Http::TimeoutMs);
    // Otherwise a name look-up that hangs is waited for beyond the time-out.
    curl_easy_setopt(pCurl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, &client.strResponse);

    client.strResponse.clear();
    const CURLcode code = curl_easy_perform(pCurl);
    long lStatus = 0;
    curl_easy_getinfo(pCurl, CURLINFO_RESPONSE_CODE, &lStatus);
    return ToResult(code, lStatus);
}

} // namespace

int SARNIC_HTTP_Create()
{
    static const bool s_bReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!Finish(s_bReady ? Error::None : Error::Refused))
        return InvalidHandle;
    return g_clients.Add(std::make_shared<HttpClient>());
}

bool SARNIC_HTTP_SetParam(int iHandle, int iType, const char* pFirst, std::uint32_t uFirstLength,
                          const char* pSecond, std::uint32_t uSecondLength)
{
    const std::shared_ptr<HttpClient> pClient = g_clients.Find(iHandle);
    if (pClient && iType == Http::ParamLogin) {
        pClient->strUserName = ToString(pFirst, uFirstLength);
        pClient->strPassword = ToString(pSecond, uSecondLength);
    } else if (pClient && iType == Http::ParamProxy) {
        pClient->strProxy = ToString(pFirst, uFirstLength);
    } else {
        return Finish(Error::InvalidParameter);
    }
    return Finish(Error::None);
}

bool SARNIC_HTTP_Exchange(int iHandle, SARNIC_HTTP_EXCHANGE* pExchange)
{
    const std::shared_ptr<HttpClient> pClient = g_clients.Find(iHandle);
    if (!pClient || !pExchange)
        return Finish(Error::InvalidParameter);
    pExchange->pResponse = nullptr;
    pExchange->uResponseLength = 0;
    if (!Finish(Get(*pClient, ToString(pExchange->pUrl, pExchange->uUrlLength))))
        return false;
    pExchange->pResponse = pClient->strResponse.data();
    pExchange->uResponseLength = static_cast<std::uint32_t>(pClient->strResponse.size());
    return true;
}

bool SARNIC_HTTP_Destroy(int iHandle)
{
    // Leaves the last error alone: callers read a failed exchange's after they have cleaned up.
    return g_clients.Take(iHandle) != nullptr;
}

std::uint32_t SARNIC_UTILS_GetLastError()
{
    return SARNIC_GetLastError();
}
