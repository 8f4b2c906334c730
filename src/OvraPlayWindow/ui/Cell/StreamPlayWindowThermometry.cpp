#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"
#include "OvraPlayWindow/controller/Thermometry/TemperatureTip.h"
#include "Tesselkit/ToolTip.h"

using OvraPlayWindow::UnitStyle;
using ManualData = CLiveManualThermometryData;

void CStreamPlayWindow::SetShowRegion(bool bOpen)
{
    if (bOpen && IsLiveViewing() && m_pLiveViewController->OpenShowRegion()) {
        m_pLiveViewController->RegisterThermometricDataFun(m_pThermometricData.get());
        m_bShowRegionOpen = true;
    } else if (m_bShowRegionOpen) {
        m_pLiveViewController->GetPreview()->CloseShowRegion();
        OnCloseShow();
    }
    m_pLiveViewMenuMgr->SetTemperatureDisplayState(m_bShowRegionOpen);
}

void CStreamPlayWindow::OnCloseShow()
{
    m_pLiveViewController->UnregisterThermometricDataFun();
    m_pThermometricData->Clear();
    m_mapRealRects.clear();
    m_bShowRegionOpen = false;
}

void CStreamPlayWindow::OnRealRects(const QMap<int, QPolygon>& mapPolygons)
{
    if (!mapPolygons.isEmpty())
        m_mapRealRects = mapPolygons;
}

void CStreamPlayWindow::ShowTemperatureTip(const QPoint& ptVideo, const QPoint& ptGlobal)
{
    const QSize size = GetVideoRect().size();
    const bool bOnVideo = QRect({}, size).contains(ptVideo);
    Sonavi::TemperatureData struData;
    if (bOnVideo
        && m_pLiveViewController->GetTemperatureData(struData, size.width(), size.height(),
                                                     float(ptVideo.x()) / size.width(),
                                                     float(ptVideo.y()) / size.height())) {
        OvraPlayWindow::ShowTemperatureTip(struData, UnitStyle::Words, ptGlobal, this);
    } else if (const auto slot = OvraPlayWindow::FindRuleAt(m_mapRealRects, ptVideo)) {
        OvraPlayWindow::ShowTemperatureTip(m_pThermometricData->GetTemperatureInfo(*slot),
                                           UnitStyle::Signs, ptGlobal, this);
    } else {
        Tesselkit::CToolTip::HideText();
    }
}

CLiveManualThermometryData* CStreamPlayWindow::GetLiveManualThermometryData() const
{
    return m_pLiveManualThermometryData.get();
}

void CStreamPlayWindow::SetLiveManualThermometryData(CLiveManualThermometryData* pData)
{
    if (!pData)
        return;
    if (ManualData* pFormer = m_pLiveManualThermometryData.release())
        pFormer->disconnect(this);
    m_pLiveManualThermometryData.reset(pData);
    pData->SetVideoSize(GetVideoRect().width(), GetVideoRect().height());
    connect(pData, &ManualData::SignalManualThermometryRect, this,
            &CStreamPlayWindow::OnManualThermometryRects);
    connect(pData, &ManualData::SignalManualThermometryData, this,
            &CStreamPlayWindow::OnManualThermometryData);
}

bool CStreamPlayWindow::StartManualThermometry(CLiveManualThermometryData* pData)
{
    if (pData == GetLiveManualThermometryData())
        m_pThermometryCamera = GetPreviewCamera();
    return m_pLiveViewController->StartManualThermometry(pData);
}

void CStreamPlayWindow::StopManualThermometry()
{
    CLiveViewController::StopManualThermometry(GetLiveManualThermometryData());
    m_pThermometryCamera = nullptr;
    m_mapLiveManual.clear();
    m_pOnScreenPtzController->SetManualThermometryData({});
}

void CStreamPlayWindow::ToggleManualTemperatureDisplay()
{
    const bool bShow = !m_pLiveViewMenuMgr->IsManualTemperatureDisplayEnabled();
    m_pLiveViewMenuMgr->SetManualTemperatureDisplayState(bShow);
    m_pLiveViewMenuMgr->SetActionEnabled(LiveViewAction::ManualThermometry, bShow);
    SetRuleShape(m_iManualThermometryType);
}

void CStreamPlayWindow::OnLiveManualThermometryCheckActionTriggered(RuleShape enumShape)
{
    SetRuleShape(enumShape);
    if (enumShape == RuleShape::None)
        return;
    // An owner need not open the link for a camera whose rules nobody looks at.
    if (m_pThermometryCamera != GetPreviewCamera())
        StartManualThermometry(GetLiveManualThermometryData());
    m_pOnScreenPtzController->SetMode(Mode::Thermometry, true);
    m_pOnScreenPtzController->SetManualThermometryEnabled(
        m_pLiveManualThermometryData->IsStarted());
}

void CStreamPlayWindow::SetRuleShape(RuleShape enumShape)
{
    using Type = COnScreenPtzController::ThermometryType;

    m_iManualThermometryType = enumShape;
    m_pLiveViewMenuMgr->SetManualThermometryType(enumShape);
    m_pOnScreenPtzController->SetManualThermometryType(
        m_pLiveViewMenuMgr->IsManualTemperatureDisplayEnabled() ? Type(int(enumShape) - 1)
                                                                : Type::Off);
}

void CStreamPlayWindow::OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY,
                                         int iType)
{
    ovraclient::ICamera* pCamera = GetPreviewCamera();
    if (iType == ManualData::NothingDrawn || !pCamera
        || m_pLiveManualThermometryData->ManualTherData(fStartX, fStartY, fEndX, fEndY, iType,
                                                        pCamera)) {
        return;
    }
    const std::uint32_t uError = m_pLiveManualThermometryData->LastError();
    ShowMessage(uError == Sarnic::Error::RuleLimitReached
                    ? tr("Reach Limited!")
                    : tr("Setting Rule failed %1.").arg(uError));
}

void CStreamPlayWindow::OnManualThermometryData(
    const std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules)
{
    if (vcRules.empty())
        m_mapLiveManual.clear();
    m_pOnScreenPtzController->SetManualThermometryShown(
        m_pLiveViewMenuMgr->IsManualTemperatureDisplayEnabled());
    m_pOnScreenPtzController->SetManualThermometryData(vcRules);
    m_pOnScreenPtzController->DrawManualThermometryRegions();
}

void CStreamPlayWindow::OnManualThermometryRects(const ManualRules& mapLiveManual)
{
    if (!mapLiveManual.isEmpty())
        m_mapLiveManual = mapLiveManual;
}

void CStreamPlayWindow::DeleteRulesAt(const QPoint& ptVideo)
{
    ovraclient::ICamera* pCamera = GetPreviewCamera();
    if (pCamera != m_pThermometryCamera || !m_pLiveViewMenuMgr->IsManualTemperatureDisplayEnabled())
        return;

    for (const int iRuleID : m_mapLiveManual.keys()) {
        if (!OvraPlayWindow::IsRuleHit(m_mapLiveManual[iRuleID].polygonRegion, ptVideo))
            continue;
        if (m_pLiveManualThermometryData->DeleteRule(pCamera, iRuleID)) {
            m_mapLiveManual.remove(iRuleID);
            m_pOnScreenPtzController->SetDeletedRuleID(iRuleID);
        } else {
            ShowMessage(
                tr("Delete Rule failed %1.").arg(m_pLiveManualThermometryData->LastError()));
        }
    }
}

bool CStreamPlayWindow::DeleteManualTherData(ovraclient::ICamera* pCamera,
                                             SARNIC_MANUAL_THERMOMETRY& struLiveManual)
{
    if (!pCamera)
        return false;
    struLiveManual.byEnabled = 0;
    return m_pLiveManualThermometryData->WriteRule(pCamera, struLiveManual);
}
