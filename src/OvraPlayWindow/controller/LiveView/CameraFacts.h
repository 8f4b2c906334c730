#pragma once

#include "ovraclient/Camera.h"
#include "ovraclient/Device.h"
#include "ovraclient/Rights.h"

#include <QString>

class QWidget;

// What the live view asks the client about a camera.
namespace OvraPlayWindow {

/// Empty for null.
QString GetCameraName(const ovraclient::ICamera* pCamera);

/// Null when the camera is, and when its device is unknown or of another make.
ovraclient::IAbstractVelquinDevice* FindVelquinDevice(const ovraclient::ICamera* pCamera);

/// 0 for a device that cannot talk.
int GetTalkChannelCount(const ovraclient::ICamera* pCamera);

bool IsCloudCamera(const ovraclient::ICamera& camera);

/// False for null.
bool CheckCameraRight(
    ovraclient::Right enumRight, const ovraclient::ICamera* pCamera, QWidget* pParent,
    ovraclient::ShowNoPrivilegeWay enumWay = ovraclient::ShowNoPrivilegeWay::Message);

} // namespace OvraPlayWindow
