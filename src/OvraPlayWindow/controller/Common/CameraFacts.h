#pragma once

#include "ovraclient/Camera.h"
#include "ovraclient/Device.h"
#include "ovraclient/Rights.h"

#include <QString>

class QWidget;

// What the play window asks the client, or the device, about a camera.
namespace OvraPlayWindow {

/// Empty for null.
QString GetCameraName(const ovraclient::ICamera* pCamera);

/// Null when the camera is, and when its device is unknown or of another make.
ovraclient::IAbstractVelquinDevice* FindVelquinDevice(const ovraclient::ICamera* pCamera);

/// 0 for a device that cannot talk.
int GetTalkChannelCount(const ovraclient::ICamera* pCamera);

bool IsCloudCamera(const ovraclient::ICamera& camera);

/// Asks the device whether the channel offers the panoramic view; false when it does not answer.
bool HasEagleEyeAbility(int iLoginID, int iChannel);

/// By its device's class, or else by that ability.
bool IsEagleEye(const ovraclient::ICamera& camera);

/// False for null.
bool CheckCameraRight(
    ovraclient::Right enumRight, const ovraclient::ICamera* pCamera, QWidget* pParent,
    ovraclient::ShowNoPrivilegeWay enumWay = ovraclient::ShowNoPrivilegeWay::Message);

} // namespace OvraPlayWindow
