#include "OvraPlayWindow/controller/Thermometry/PlaybackThermometricData.h"

#include <algorithm>

namespace OvraPlayWindow {

CPlaybackThermometricData::CPlaybackThermometricData()
{
    connect(&m_data, &CThermometricData::SignalRealRect, this,
            &CPlaybackThermometricData::SignalRealPlaybackRect);
}

void CPlaybackThermometricData::ParseThermometricData(const void* pData, unsigned int uLength)
{
    constexpr unsigned int MaxLength = sizeof(Sonavi::ThermometryBlock);
    m_data.ParseThermometricData(pData, static_cast<int>(std::min(uLength, MaxLength)));
}

PlaybackTemperatureStruct CPlaybackThermometricData::GetTemperature(int iRule) const
{
    return m_data.GetTemperatureInfo(iRule);
}

bool CPlaybackThermometricData::Clear()
{
    m_data.Clear();
    return true;
}

} // namespace OvraPlayWindow
