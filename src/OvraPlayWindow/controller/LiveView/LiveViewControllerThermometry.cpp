#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/Thermometry/LiveManualThermometryData.h"
#include "OvraPlayWindow/controller/Thermometry/ThermometricData.h"

namespace {

/// On the engine's thread.
void OnThermometricData(long, const Sonavi::AdditionDataInfo* pInfo, void* pUser)
{
    if (!pInfo || !pInfo->pData || !pUser)
        return;
    const std::size_t uLength =
        std::min<std::size_t>(pInfo->uLength, sizeof(Sonavi::ThermometryBlock));
    static_cast<CThermometricData*>(pUser)->ParseThermometricData(pInfo->pData, int(uLength));
}

} // namespace

bool CLiveViewController::RegisterThermometricDataFun(CThermometricData* pData)
{
    return m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(), &OnThermometricData,
                                                   pData);
}

void CLiveViewController::UnregisterThermometricDataFun()
{
    m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(), nullptr, nullptr);
}

bool CLiveViewController::StartManualThermometry(CLiveManualThermometryData* pData)
{
    return pData && GetPreviewCamera() && pData->StartManualThermometry(GetPreviewCamera());
}

bool CLiveViewController::StopManualThermometry(CLiveManualThermometryData* pData)
{
    if (!pData)
        return false;
    const bool bWasOpen = pData->StopManualThermometry();
    pData->ClearRules();
    return bWasOpen;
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
