#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "Strativa/PublicClientController.h"

using namespace ovraclient;
using namespace OvraPlayWindow;
using Strativa::ClientController;
using Strativa::CPublicClientController;

bool CLiveViewController::OpenSound()
{
    return IsPreview()
           && (IsOpenSound() || m_pPreview->OpenSound()
               || ShowFailure(GetPreviewCamera(), QObject::tr("Open sound failed.")));
}

bool CLiveViewController::VoiceTalk(bool bDeviceTalk)
{
    ICamera* pCamera = GetPreviewCamera();
    if (!pCamera)
        return false;
    const bool bWasTalking = ClientController()->IsCameraVoiceTalk(pCamera, bDeviceTalk);
    StopTalk(pCamera);
    if (bWasTalking)
        return true;
    return CheckCameraRight(Right::VoiceTalk, pCamera, m_pParent)
           && ClientController()->StartVoiceTalk(pCamera, m_pParent, GetSkylumeSession(),
                                                 bDeviceTalk);
}

void CLiveViewController::StopTalk(ICamera* pCamera)
{
    CPublicClientController* pClient = ClientController();
    if (pClient->IsCameraVoiceTalk(pCamera, true) || pClient->IsCameraVoiceTalk(pCamera, false))
        pClient->StopVoiceTalk(pCamera, GetSkylumeSession(), m_pParent);
}

void CLiveViewController::SetVoiceChannel(uint uChannel)
{
    ClientController()->SetVoiceChannel(uChannel);
}

bool CLiveViewController::IsVoiceTalk()
{
    return ClientController()->IsVoiceTalk();
}

bool CLiveViewController::GetPictureSize(uint& uWidth, uint& uHeight) const
{
    return m_pPreview->GetPictureSize(uWidth, uHeight);
}

bool CLiveViewController::SetAreaRegion(const QVector<Sonavi::Sharp>& vsSharp)
{
    return m_pPreview->SetRegion({vsSharp.begin(), vsSharp.end()});
}

bool CLiveViewController::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    return m_pPreview->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
}

bool CLiveViewController::RegisterDrawFun(Sonavi::DrawFun pfnDraw, void* pUser)
{
    return m_pPreview->RegisterDrawFun(pfnDraw, pUser);
}

bool CLiveViewController::ZeroChannelZoom(float fX, float fY, bool bZoom)
{
    const std::optional<CZeroChannelZoomCfg> zoom = GetZeroZoom();
    return zoom
           && (zoom->Write(fX, fY, bZoom)
               || ShowFailure(GetPreviewCamera(), tr("Zoom control failure.")));
}

std::optional<CZeroChannelZoomCfg> CLiveViewController::GetZeroZoom() const
{
    const ICamera* pCamera = GetPreviewCamera();
    if (!IsUsable(pCamera) || !ClientController()->IsZeroChannel(pCamera))
        return std::nullopt;
    return CZeroChannelZoomCfg(pCamera->GetLoginID(), pCamera->GetChannelNo());
}

CZeroChannelZoomCfg::State CLiveViewController::ReadZeroZoom() const
{
    const std::optional<CZeroChannelZoomCfg> zoom = GetZeroZoom();
    return (zoom ? zoom->Read() : std::nullopt).value_or(CZeroChannelZoomCfg::State());
}

bool CLiveViewController::EagleEyeRotate(const StremixTransformParam* pParam)
{
    return IsPreview() && m_pPreview->EagleEyeRotate(pParam);
}

bool CLiveViewController::EagleEyeSetParam(int iKind, const Sonavi::EagleEyeParam* pParam)
{
    return m_pPlugin && GetPreviewCamera() && m_bEagleEye
           && m_pPreview->EagleEyeSetParam(iKind, pParam);
}

int CLiveViewController::GetTrackEnable()
{
    ICamera* pCamera = GetPreviewCamera();
    return pCamera ? ClientController()->GetTrackEnable(pCamera, m_pParent)
                   : CPublicClientController::TrackUnknown;
}

int CLiveViewController::TrackEnable()
{
    ICamera* pCamera = GetPreviewCamera();
    const int iState = pCamera ? ClientController()->TrackEnable(pCamera, m_pParent)
                               : CPublicClientController::TrackUnknown;
    ShowTrackState(iState);
    return iState;
}
