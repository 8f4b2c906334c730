#pragma once

#include "Sarnic/Error.h"

#include <functional>

namespace ovraclient {
class ICamera;
}

namespace Sarnic {
class IPtzUnit;
}

namespace Livora {

/// The way to one camera's PTZ unit. Every request is answered at once; a refusal leaves its reason
/// in `Fundix::Error`.
class CBasePTZCtrlStream
{
public:
    /// Null unbinds. The camera is not owned.
    void SetStream(ovraclient::ICamera* pCamera) { m_pCamera = pCamera; }

protected:
    ~CBasePTZCtrlStream() = default;

    bool Send(const std::function<Sarnic::Result(Sarnic::IPtzUnit&)>& request) const;

private:
    ovraclient::ICamera* m_pCamera = nullptr;
};

} // namespace Livora
