#pragma once

#include "ovraclient/Types.h"

#include <functional>

class QObject;

namespace Strativa {

/// While `pReceiver` lives, calls `handler` for each camera that is about to leave the client's
/// groups, alone or with its group. The group model still finds the camera during the call.
void ConnectCameraRemoval(QObject* pReceiver, std::function<void(ID idCamera)> handler);

} // namespace Strativa
