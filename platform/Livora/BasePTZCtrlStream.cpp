/*
 * Passes a PTZ request to the unit and channel of the bound camera; without a camera it ends in
 * `InvalidParameter` and the request is not run.
 */
#include "Livora/BasePTZCtrlStream.h"

#include "Sarnic/Device.h"
#include "ovraclient/Camera.h"

namespace Livora {

bool CBasePTZCtrlStream::Send(const std::function<Sarnic::Result(Sarnic::IPtzUnit&)>& request) const
{
    if (!m_pCamera)
        return Sarnic::Finish(Sarnic::Error::InvalidParameter);
    return Sarnic::CallPtzUnit({m_pCamera->GetLoginID(), m_pCamera->GetDeviceGUID()},
                               m_pCamera->GetChannelNo(), request);
}

} // namespace Livora
