#pragma once

#include "Tesselkit/UiSingleton.h"

#include <QObject>

namespace Strativa {

/// Watches the room on the disk that holds the data folder. Any thread may ask it.
class CSystemStatusMonitor : public QObject
{
    Q_OBJECT

public:
    bool IsSnapshotSpaceEnough() const;
    bool IsRecordSapceEnough() const;

signals:
    void SignalRecordSpaceNotEnough();
};

} // namespace Strativa

extern template class Tesselkit::CUiSingleton<Strativa::CSystemStatusMonitor>;

namespace Strativa {

inline CSystemStatusMonitor* SystemStatusMonitor()
{
    return Tesselkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
}

} // namespace Strativa
