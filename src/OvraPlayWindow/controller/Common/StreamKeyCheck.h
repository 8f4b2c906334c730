#pragma once

namespace ovraclient {
class ICamera;
}

namespace OvraPlayWindow {

/// Whether the device says that the camera's stored stream key is wrong; a key that cannot be
/// checked is not. The key itself is not sent.
bool IsStreamKeyRejected(const ovraclient::ICamera* pCamera);

/// Whether an engine's error asks for a cloud camera's stream key.
bool IsStreamKeyError(int iModule, int iCode);

} // namespace OvraPlayWindow
