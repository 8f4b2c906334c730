#include "OvraPlayWindow/controller/Thermometry/LiveManualThermometryData.h"

#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"
#include "ovraclient/Camera.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using Rule = SARNIC_MANUAL_THERMOMETRY;

constexpr std::size_t RegionCorners = 4;
/// One for each id. A batch whose end never comes keeps only so many of its latest records.
constexpr std::size_t MaxBatchSize = 255;

SARNIC_THERMOMETRY_CONDITION MakeCondition(const ovraclient::ICamera& camera, int iRuleID)
{
    return {sizeof(SARNIC_THERMOMETRY_CONDITION), static_cast<std::uint32_t>(camera.GetChannelNo()),
            static_cast<std::uint8_t>(iRuleID)};
}

} // namespace

CLiveManualThermometryData::CLiveManualThermometryData()
{
    qRegisterMetaType<Rules>("vector<SARNIC_MANUAL_THERMOMETRY>");
    qRegisterMetaType<QMap<int, LiveManualStruct>>(
        "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
}

CLiveManualThermometryData::~CLiveManualThermometryData()
{
    StopManualThermometry();
}

void CLiveManualThermometryData::SetVideoSize(int iWidth, int iHeight)
{
    const std::lock_guard locker(m_mutex);
    m_iVideoWidth = iWidth;
    m_iVideoHeight = iHeight;
}

bool CLiveManualThermometryData::StartManualThermometry(ovraclient::ICamera* pCamera)
{
    if (!pCamera)
        return false;
    StopManualThermometry();
    const auto struCondition = MakeCondition(*pCamera, Rule::NoRule);
    m_lRemoteConfigHandle =
        SARNIC_StartRemoteConfig(pCamera->GetLoginID(), Sarnic::Command::OpenManualThermometry,
                                 &struCondition, sizeof struCondition, RemoteConfigCallback, this);
    m_bStarted = CheckResult(m_lRemoteConfigHandle >= 0);
    return m_bStarted;
}

bool CLiveManualThermometryData::StopManualThermometry()
{
    const long lHandle = std::exchange(m_lRemoteConfigHandle, Sarnic::InvalidHandle);
    if (lHandle >= 0)
        SARNIC_StopRemoteConfig(lHandle);
    ClearRules();
    return lHandle >= 0;
}

bool CLiveManualThermometryData::ClearRules()
{
    const std::lock_guard locker(m_mutex);
    TakePendingBatch();
    ++m_uClearCount;
    return true;
}

bool CLiveManualThermometryData::ManualTherData(float fStartX, float fStartY, float fEndX,
                                                float fEndY, int iKind,
                                                ovraclient::ICamera* pCamera)
{
    if (m_iVideoWidth <= 0 || m_iVideoHeight <= 0)
        return false;
    const SARNIC_POINT start{fStartX / m_iVideoWidth, fStartY / m_iVideoHeight};
    const SARNIC_POINT end{fEndX / m_iVideoWidth, fEndY / m_iVideoHeight};
    if (iKind == PointDrawn)
        return SetManualRule(pCamera, {start});
    if (iKind == RegionDrawn)
        return SetManualRule(pCamera, {start, {end.fX, start.fY}, end, {start.fX, end.fY}});
    return false;
}

bool CLiveManualThermometryData::SetManualRule(ovraclient::ICamera* pCamera,
                                               const std::vector<SARNIC_POINT>& vcPoints)
{
    if (m_lRemoteConfigHandle < 0)
        return false;
    Rule struRule{};
    struRule.byEnabled = 1;
    if (vcPoints.size() == 1) {
        struRule.byRuleKind = Rule::Point;
        struRule.struPoint = vcPoints.front();
    } else if (vcPoints.size() == RegionCorners) {
        struRule.byRuleKind = Rule::Region;
        struRule.uPointCount = RegionCorners;
        std::copy(vcPoints.begin(), vcPoints.end(), struRule.struPolygon);
    } else {
        return false;
    }
    return WriteRule(pCamera, struRule);
}

bool CLiveManualThermometryData::WriteRule(ovraclient::ICamera* pCamera, Rule& struRule)
{
    if (!pCamera)
        return false;
    struRule.uSize = sizeof struRule;
    struRule.uChannel = pCamera->GetChannelNo();
    const SARNIC_CONFIG_BLOCK struBlock{&struRule.uChannel, sizeof struRule.uChannel, &struRule,
                                        sizeof struRule};
    return CheckResult(SARNIC_SetConfigBlock(pCamera->GetLoginID(),
                                             Sarnic::Command::SetManualThermometry, &struBlock));
}

bool CLiveManualThermometryData::DeleteRule(ovraclient::ICamera* pCamera, int iRuleID)
{
    if (!pCamera)
        return false;
    emit SignalManualThermometryCancelID(iRuleID);
    const auto struCondition = MakeCondition(*pCamera, iRuleID);
    const SARNIC_CONTROL_BLOCK struBlock{&struCondition, sizeof struCondition};
    return CheckResult(SARNIC_Control(pCamera->GetLoginID(),
                                      Sarnic::Command::DeleteManualThermometry, &struBlock));
}

bool CLiveManualThermometryData::CheckResult(bool bSucceeded)
{
    if (!bSucceeded)
        m_dwLastError = SARNIC_GetLastError();
    return bSucceeded;
}

void CLiveManualThermometryData::RemoteConfigCallback(std::uint32_t, void* pBuffer,
                                                      std::uint32_t uLength, void* pUserData)
{
    if (pUserData)
        static_cast<CLiveManualThermometryData*>(pUserData)->HandleConfigData(pBuffer, uLength);
}

void CLiveManualThermometryData::HandleConfigData(const void* pBuffer, std::uint32_t uLength)
{
    Rule struRule;
    if (!pBuffer || uLength != sizeof struRule)
        return;
    std::memcpy(&struRule, pBuffer, sizeof struRule);

    std::unique_lock locker(m_mutex);
    // "No rules" is delivered as an empty batch and leaves the pending one alone.
    Batch batch;
    if (struRule.byRuleID != Rule::NoRule) {
        const QPolygon polygon =
            OvraPlayWindow::MakeRulePolygon(struRule, {m_iVideoWidth, m_iVideoHeight});
        if (!polygon.isEmpty())
            m_mapLiveManualStruct.insert(struRule.byRuleID, {struRule, polygon});
        else if (struRule.byRuleKind == Rule::Point)
            return;
        if (m_vcPendingData.size() == MaxBatchSize)
            m_vcPendingData.erase(m_vcPendingData.begin());
        m_vcPendingData.push_back(struRule);
        if (struRule.byBatchStatus != Rule::LastOfBatch)
            return;
        batch = TakePendingBatch();
    }
    const unsigned uClearCount = m_uClearCount;
    locker.unlock();
    QMetaObject::invokeMethod(this, [this, batch, uClearCount] { Deliver(batch, uClearCount); });
}

CLiveManualThermometryData::Batch CLiveManualThermometryData::TakePendingBatch()
{
    return {std::exchange(m_vcPendingData, {}), std::exchange(m_mapLiveManualStruct, {})};
}

void CLiveManualThermometryData::Deliver(const Batch& batch, unsigned uClearCount)
{
    {
        // Taking the lock that the batch was made under orders its making before every read of
        // it in this thread, also for a checker that cannot see into Qt's event queue.
        const std::lock_guard gui(m_mutex);
        if (uClearCount != m_uClearCount)
            return;
    }
    if (!batch.vcRules.empty())
        emit SignalManualThermometryRect(batch.mapShapes);
    emit SignalManualThermometryData(batch.vcRules);
}
