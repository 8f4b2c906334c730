#pragma once

namespace Cartolane {

/// Tells the output's device to switch it; true when the device accepted. Shows nothing.
bool SetAlarmOutput(int nAlarmOutputID, bool bOpen);

} // namespace Cartolane
