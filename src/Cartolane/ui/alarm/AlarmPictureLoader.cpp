#include "Cartolane/ui/alarm/AlarmPictureLoader.h"

#include "Sarnic/SarnicUtils.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QScopeGuard>
#include <QUrl>

namespace Cartolane {

namespace {

using namespace std::chrono_literals;

/// A single time-out spends it, and a server that stays dead is asked again every ten seconds.
const CWaitBudget FullServerBudget(std::chrono::milliseconds(Sarnic::Http::TimeoutMs) - 200ms, 5);
/// Leaves room for the healthy servers beside a dead one.
const CWaitBudget FullTotalBudget(3500ms, 2);

/// A few compressed bytes can claim any size.
constexpr qint64 MaxPixels = 40'000'000;

constexpr int HttpPort = 80;
constexpr int HttpsPort = 443;

int DefaultPortOf(const QUrl& url)
{
    return url.scheme() == "https" ? HttpsPort : HttpPort;
}

int PortOf(const QUrl& url)
{
    return url.port(DefaultPortOf(url));
}

std::optional<QByteArray> ExchangeHttpShortLink(const ovraclient::DeviceNetStruct& struNet,
                                                const QByteArray& url)
{
    const int iHandle = SARNIC_HTTP_Create();
    if (iHandle < 0)
        return std::nullopt;
    const auto destroy = qScopeGuard([iHandle] { SARNIC_HTTP_Destroy(iHandle); });

    SARNIC_HTTP_EXCHANGE exchange{};
    exchange.pUrl = url.constData();
    exchange.uUrlLength = url.size();
    if (!SARNIC_HTTP_SetParam(iHandle, Sarnic::Http::ParamLogin, struNet.strUserName.data(),
                              struNet.strUserName.size(), struNet.strPassword.data(),
                              struNet.strPassword.size())
        || !SARNIC_HTTP_SetParam(iHandle, Sarnic::Http::ParamProxy, nullptr, 0, nullptr, 0)
        || !SARNIC_HTTP_Exchange(iHandle, &exchange)) {
        // Not the address: it may hold a token.
        qDebug() << "Failed to download image, error" << SARNIC_UTILS_GetLastError();
        return std::nullopt;
    }
    return QByteArray(exchange.pResponse, exchange.uResponseLength);
}

QImage Decode(QByteArray body)
{
    QBuffer buffer(&body);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    QImage image = qint64(size.width()) * size.height() <= MaxPixels ? reader.read() : QImage();
    if (image.isNull())
        qDebug("Failed to load image");
    return image;
}

} // namespace

CAlarmPictureLoader::CAlarmPictureLoader() : m_totalBudget(FullTotalBudget) {}

void CAlarmPictureLoader::Reset()
{
    m_totalBudget = FullTotalBudget;
    m_serverBudgets.clear();
}

bool CAlarmPictureLoader::BelongsToDevice(const QUrl& url,
                                          const ovraclient::DeviceNetStruct& struNet)
{
    if (url.host().isEmpty())
        return false;

    QUrl device;
    device.setHost(QString::fromStdString(struNet.strAddress));
    if (url.host() == device.host()
        && (PortOf(url) == struNet.nPort || PortOf(url) == DefaultPortOf(url)))
        return true;

    QUrl server;
    server.setAuthority(QString::fromStdString(struNet.strPictureServer));
    return url.host() == server.host() && PortOf(url) == server.port(DefaultPortOf(url));
}

QImage CAlarmPictureLoader::DownloadAlarmPicture(const ovraclient::DeviceNetStruct& struNet,
                                                 const std::string& strUrl)
{
    if (m_answers && m_answers->count(strUrl))
        return m_answers->at(strUrl);

    const QUrl url(QString::fromStdString(strUrl));
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != "http" && url.scheme() != "https"))
        return {};

    QImage image = DownloadWithinBudget(
        BelongsToDevice(url, struNet) ? struNet : ovraclient::DeviceNetStruct(), url);
    if (m_answers)
        m_answers->emplace(strUrl, image);
    return image;
}

QImage CAlarmPictureLoader::DownloadWithinBudget(const ovraclient::DeviceNetStruct& struNet,
                                                 const QUrl& url)
{
    const auto begin = CWaitBudget::Clock::now();
    for (auto it = m_serverBudgets.begin(); it != m_serverBudgets.end();)
        it = it->second.IsFull(begin) ? m_serverBudgets.erase(it) : std::next(it);

    const QString strServer = url.host() + ':' + QString::number(PortOf(url));
    CWaitBudget& serverBudget = m_serverBudgets.emplace(strServer, FullServerBudget).first->second;
    if (serverBudget.IsSpent(begin) || m_totalBudget.IsSpent(begin))
        return {};

    // The address as it was checked, so that the HTTP client cannot read another host out of it.
    const std::optional<QByteArray> body = ExchangeHttpShortLink(struNet, url.toEncoded());
    QImage image = body ? Decode(*body) : QImage();

    const auto end = CWaitBudget::Clock::now();
    serverBudget.Charge(begin, end);
    m_totalBudget.Charge(begin, end);
    return image;
}

} // namespace Cartolane
