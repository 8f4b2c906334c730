#include "OvraPlayWindow/controller/Common/CameraFacts.h"

#include "Featrin/ChannelAbilities.h"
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
    return dynamic_cast<IAbstractVelquinDevice*>(
        ClientController()->GetIDeviceByGUID(pCamera->GetDeviceGUID()));
}

int GetTalkChannelCount(const ICamera* pCamera)
{
    const IAbstractVelquinDevice* pDevice = FindVelquinDevice(pCamera);
    return pDevice && !pDevice->GetTalkCodec().empty() ? pDevice->GetVoiceChannelCount() : 0;
}

bool IsCloudCamera(const ICamera& camera)
{
    return camera.GetDeviceType() == DeviceType::Cloud;
}

bool HasEagleEyeAbility(int iLoginID, int iChannel)
{
    Featrin::ChannelInfoAbility ability;
    unsigned int uError = 0;
    return Featrin::ChannelInfoAbility::GetChannelInfoAbility(ability, uError, iLoginID, iChannel)
           && ability.bEagleEye;
}

bool IsEagleEye(const ICamera& camera)
{
    return camera.GetDeviceClass() == DeviceClass::EagleEye
           || HasEagleEyeAbility(camera.GetLoginID(), camera.GetChannelNo());
}

bool CheckCameraRight(Right enumRight, const ICamera* pCamera, QWidget* pParent,
                      ShowNoPrivilegeWay enumWay)
{
    return pCamera
           && ClientController()->CheckCameraOperRight(enumRight, pCamera->GetID(),
                                                       pCamera->GetName(), pParent, enumWay);
}

} // namespace OvraPlayWindow
