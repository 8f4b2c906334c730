#include "OvraPlayWindow/controller/LiveView/ZeroChannelZoomCfg.h"

#include "Sarnic/SarnicSDK.h"

namespace {

bool ReadRecord(int iLoginID, int iChannel, SARNIC_ZERO_ZOOM& struZoom)
{
    return SARNIC_GetDeviceConfig(iLoginID, Sarnic::Command::GetZeroZoom, iChannel, &struZoom,
                                  sizeof struZoom, nullptr);
}

} // namespace

std::optional<CZeroChannelZoomCfg::State> CZeroChannelZoomCfg::Read() const
{
    SARNIC_ZERO_ZOOM struZoom{};
    if (!ReadRecord(m_iLoginID, m_iChannel, struZoom))
        return std::nullopt;
    const bool bSingle = struZoom.bySplit == 0;
    return State{struZoom.fX, struZoom.fY, struZoom.byZoomed == 1 || bSingle, bSingle};
}

bool CZeroChannelZoomCfg::Write(float fX, float fY, bool bZoom) const
{
    SARNIC_ZERO_ZOOM struZoom{};
    if (!ReadRecord(m_iLoginID, m_iChannel, struZoom))
        return false;
    struZoom.fX = fX;
    struZoom.fY = fY;
    struZoom.byZoomed = bZoom;
    return SARNIC_SetDeviceConfig(m_iLoginID, Sarnic::Command::SetZeroZoom, m_iChannel, &struZoom,
                                  sizeof struZoom);
}
