#pragma once

#include "Sonavi/Types.h"

#include <QDateTime>

#include <atomic>

namespace Host {

/// A simulated device's clock, which may run ahead of ours or behind it. Its cameras draw, record
/// and search by it. Any thread may use it.
class CDeviceClock
{
public:
    explicit CDeviceClock(qint64 iOffsetSeconds) : m_iOffset(iOffsetSeconds) {}

    void SetOffset(qint64 iSeconds) { m_iOffset = iSeconds; }
    /// Sets it so that it now shows `time`.
    void SetTo(const QDateTime& time)
    {
        m_iOffset = time.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
    }

    Sonavi::Millis Now() const
    {
        return QDateTime::currentMSecsSinceEpoch() + m_iOffset * Sonavi::Second;
    }
    QDateTime GetDateTime() const { return QDateTime::fromMSecsSinceEpoch(Now()); }

private:
    std::atomic<qint64> m_iOffset;
};

} // namespace Host
