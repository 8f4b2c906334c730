/*
 * Answers the live view's questions about a camera by asking the camera itself or the client
 * controller. The functions that take a pointer accept null and then give an empty answer.
 */
#include "OvraPlayWindow/controller/LiveView/CameraFacts.h"

#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"

using namespace ovraclient;
using Strativa::ClientController;

namespace OvraPlayWindow {

QString GetCameraName(const ICamera* pCamera)
{
    return pCamera ? Tesselkit::ConvertToUnicode(pCamera->GetName()) : QString();
}

IAbstractVelquinDevice* FindVelquinDevice(const ICamera* pCamera)
{
    if (!pCamera)
        return nullptr;
    // The cast also yields null when the GUID finds no device.
    return dynamic_cast<IAbstractVelquinDevice*>(
        ClientController()->GetIDeviceByGUID(pCamera->GetDeviceGUID()));
}

int GetTalkChannelCount(const ICamera* pCamera)
{
    const IAbstractVelquinDevice* pDevice = FindVelquinDevice(pCamera);
    // Without a talk codec the answer is 0, whatever channel count the device reports.
    return pDevice && !pDevice->GetTalkCodec().empty() ? pDevice->GetVoiceChannelCount() : 0;
}

bool IsCloudCamera(const ICamera& camera)
{
    return camera.GetDeviceType() == DeviceType::Cloud;
}

bool CheckCameraRight(Right enumRight, const ICamera* pCamera, QWidget* pParent,
                      ShowNoPrivilegeWay enumWay)
{
    // A null camera is refused before the client is asked, so no message appears for it.
    return pCamera
           && ClientController()->CheckCameraOperRight(enumRight, pCamera->GetID(),
                                                       pCamera->GetName(), pParent, enumWay);
}

} // namespace OvraPlayWindow
