#pragma once

#include "Cartolane/ui/alarm/WaitBudget.h"
#include "Tesselkit/UiSingleton.h"
#include "ovraclient/Records.h"

#include <QImage>

#include <map>
#include <optional>

class QUrl;

namespace Cartolane {

/// Downloads the pictures that alarms name. It blocks, but only for so long: a server that has kept
/// the operator waiting is not asked for a while, and neither is any once all together have. So a
/// burst of alarms holds the screen for a few seconds at most, whatever the servers do.
///
/// GUI thread only.
class CAlarmPictureLoader : public Tesselkit::CUiSingleton<CAlarmPictureLoader>
{
public:
    /// While it lives, each address is asked only once. Nothing is kept for longer, since a device
    /// may serve its next alarm's picture under the same address.
    class CSameAlarm : public Fundix::CNoncopyable
    {
    public:
        CSameAlarm() { Instance()->m_answers.emplace(); }
        ~CSameAlarm() { Instance()->m_answers.reset(); }
    };

    CAlarmPictureLoader();

    /// Null on any failure. Only http and https are spoken, and the login goes only to the device
    /// and its picture server; any other server is asked without it.
    QImage DownloadAlarmPicture(const ovraclient::DeviceNetStruct& struNet,
                                const std::string& strUrl);
    /// Forgets all waiting so far.
    void Reset();

    /// Whether `url` is on the device, at its own port or the web's, or on its picture server.
    static bool BelongsToDevice(const QUrl& url, const ovraclient::DeviceNetStruct& struNet);

private:
    QImage DownloadWithinBudget(const ovraclient::DeviceNetStruct& struNet, const QUrl& url);

    CWaitBudget m_totalBudget;
    /// By "host:port"; only those that are not full.
    std::map<QString, CWaitBudget> m_serverBudgets;
    std::optional<std::map<std::string, QImage>> m_answers;
};

} // namespace Cartolane
