#pragma once

#include "support/SiteFixture.h"
#include "support/Video.h"

#include <QLabel>
#include <QTest>

#include <mutex>

namespace Test {

/// Keeps an engine's notifications, from whatever thread they come.
template <class Param>
class CNotifications
{
public:
    using Code = decltype(Param::enumCode);

    void Add(const Param& param)
    {
        const std::lock_guard lock(m_mutex);
        m_vcParams.push_back(param);
    }

    void Clear()
    {
        const std::lock_guard lock(m_mutex);
        m_vcParams.clear();
    }

    /// Their codes in order, as "0 12 1".
    QString Codes() const
    {
        const std::lock_guard lock(m_mutex);
        QStringList listCodes;
        for (const Param& param : m_vcParams)
            listCodes << QString::number(static_cast<int>(param.enumCode));
        return listCodes.join(' ');
    }

    /// The latest with this code.
    std::optional<Param> Find(Code enumCode) const
    {
        const std::lock_guard lock(m_mutex);
        const auto it =
            std::find_if(m_vcParams.rbegin(), m_vcParams.rend(),
                         [&](const Param& param) { return param.enumCode == enumCode; });
        return it == m_vcParams.rend() ? std::nullopt : std::optional(*it);
    }

    bool WaitFor(Code enumCode) const
    {
        return QTest::qWaitFor([&] { return Find(enumCode).has_value(); }, Video::Patience);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_vcParams;
};

/// A site and a shown window with a label to play in, whose updates are off as a play window's are.
struct EngineRig
{
    explicit EngineRig(const QByteArray& json) : site(json)
    {
        window.resize(340, 260);
        label.setGeometry(10, 10, 320, 240);
        label.setUpdatesEnabled(false);
        window.show();
    }

    ovraclient::ICamera* Camera(ID idCamera = 1) { return site.Groups()->GetCamera(idCamera); }
    QImage Grab() const { return Video::Grab(window); }

    CSiteFixture site;
    QWidget window;
    QLabel label{&window};
};

} // namespace Test

#define VIDEO_VERIFY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, Test::Video::Patience)
#define VIDEO_COMPARE(actual, expected)                                                            \
    QTRY_COMPARE_WITH_TIMEOUT(actual, expected, Test::Video::Patience)
