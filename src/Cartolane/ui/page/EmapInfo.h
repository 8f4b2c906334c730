#pragma once

#include "ovraclient/Plugin.h"

#include <memory>

namespace Cartolane {

class CEmapMgrModel;

/// The map service of the host: it has the tree select an element that lies on a map, or tells the
/// operator what is missing.
class CEmapInfo : public ovraclient::IEmap
{
public:
    CEmapInfo();
    ~CEmapInfo() override;

    bool LocateHotspot(const std::string& strDeviceID, unsigned int nNo,
                       bool bAlarmInOrDoor) override;

    /// Lets go of the maps and groups that it holds; the next request takes them up again.
    void ReleaseModel();

private:
    bool LocateRegion(const std::string& strDeviceID, unsigned int nNo) const;
    bool LocateAlarmInput(unsigned int nNo) const;
    bool LocateDoor(const std::string& strDeviceID, unsigned int nNo) const;

    std::unique_ptr<CEmapMgrModel> m_pModel;
};

} // namespace Cartolane
