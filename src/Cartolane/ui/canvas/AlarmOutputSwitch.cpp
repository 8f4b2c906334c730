#include "Cartolane/ui/canvas/AlarmOutputSwitch.h"

#include "Sarnic/SarnicSDK.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Group.h"

namespace Cartolane {

bool SetAlarmOutput(int nAlarmOutputID, bool bOpen)
{
    using namespace ovraclient;

    const IGroupManager* pGroups = Strativa::ClientController()->GetIGroupManager();
    AlarmOutputStruct struOutput;
    if (!pGroups || !pGroups->GetAlarmOutputStruct(nAlarmOutputID, struOutput))
        return false;

    const bool bAlarmHost = struOutput.nDeviceType == DeviceType::AlarmHost
                            || struOutput.nDeviceType == DeviceType::AccessController;
    const auto command = bAlarmHost ? SARNIC_SetAlarmHostOut : SARNIC_SetAlarmOut;
    return command(struOutput.nLoginID, struOutput.nOutputNo, bOpen);
}

} // namespace Cartolane
