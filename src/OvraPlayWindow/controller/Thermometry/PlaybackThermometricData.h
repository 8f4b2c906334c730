#pragma once

#include "OvraPlayWindow/controller/Thermometry/ThermometricData.h"

namespace OvraPlayWindow {

using PlaybackTemperatureStruct = TemperatureInfoStruct;

/// The measurements that come with a recording; they are read as `CThermometricData` reads those
/// of a live stream.
class CPlaybackThermometricData : public QObject
{
    Q_OBJECT

public:
    CPlaybackThermometricData();

    void SetPictureSize(int iWidth, int iHeight) { m_data.SetVideoSize(iWidth, iHeight); }
    /// May be called on the engine's thread.
    void ParseThermometricData(const void* pData, unsigned int uLength);
    PlaybackTemperatureStruct GetTemperature(int iRule) const;
    /// Leaves no data; polygons that are still on their way are not delivered. Always true.
    bool Clear();

signals:
    void SignalRealPlaybackRect(QMap<int, QPolygon> mapRects);

private:
    CThermometricData m_data;
};

} // namespace OvraPlayWindow
