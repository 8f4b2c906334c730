#pragma once

#include <optional>

/// The zoom of a device's zero channel, which the device itself carries out. What fails leaves the
/// device SDK's last error.
class CZeroChannelZoomCfg
{
public:
    struct State
    {
        float fX = 0;
        float fY = 0;
        /// Zoomed, or showing one picture only.
        bool bFirstFlag = false;
        /// Showing one picture only.
        bool bSecondFlag = false;
    };

    CZeroChannelZoomCfg(int iLoginID, int iChannel) : m_iLoginID(iLoginID), m_iChannel(iChannel) {}

    std::optional<State> Read() const;
    bool Write(float fX, float fY, bool bZoom) const;

private:
    int m_iLoginID;
    int m_iChannel;
};
