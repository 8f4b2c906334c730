#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"

#include "OvraPlayWindow/controller/LiveView/CameraFacts.h"

void CLiveViewController::UnregisterThermometricDataFun()
{
    m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(), nullptr, nullptr);
}

bool CLiveViewController::IsSupportManualThermometry() const
{
    const ovraclient::ICamera* pCamera = GetPreviewCamera();
    const auto* pDevice = OvraPlayWindow::FindVelquinDevice(pCamera);
    return pDevice && pDevice->GetChannelAbilities()[pCamera->GetChannelNo()].bManualThermometry;
}

bool CLiveViewController::GetTemperatureData(Sonavi::TemperatureData& struData, int iWidth,
                                             int iHeight, float fX, float fY) const
{
    return m_pPreview->GetTemperatureData(struData, iWidth, iHeight, fX, fY);
}

bool CLiveViewController::SetFirePointInfo(int iKind, bool bShow)
{
    return m_pPreview->SetFirePointInfo(iKind, bShow);
}
