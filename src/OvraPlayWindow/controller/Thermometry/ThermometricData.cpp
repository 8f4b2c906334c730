#include "OvraPlayWindow/controller/Thermometry/ThermometricData.h"

#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using OvraPlayWindow::IsUnset;
using Sonavi::ThermometryBlock;
using Sonavi::ThermometryRule;

namespace {

float RoundToTenth(float fValue)
{
    return QString::number(fValue, 'f', 1).toFloat();
}

} // namespace

CThermometricData::CThermometricData()
{
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int,QPolygon>");
}

void CThermometricData::SetVideoSize(int iWidth, int iHeight)
{
    const std::lock_guard locker(m_mutex);
    m_iVideoWidth = iWidth;
    m_iVideoHeight = iHeight;
}

void CThermometricData::ParseThermometricData(const void* pData, int iLength)
{
    if (!pData)
        return;
    std::unique_lock locker(m_mutex);
    m_struBlock = {};
    if (iLength <= 0)
        return;
    std::memcpy(&m_struBlock, pData, std::min<std::size_t>(iLength, sizeof m_struBlock));
    auto deliver = [this, mapRects = MakePolygons(), uClearCount = m_uClearCount.load()] {
        // Taking the lock that the polygons were made under orders their making before every
        // read of them in this thread, also for a checker that cannot see into Qt's event queue.
        std::unique_lock gui(m_mutex);
        if (uClearCount != m_uClearCount)
            return;
        gui.unlock();
        emit SignalRealRect(mapRects);
    };
    locker.unlock();
    QMetaObject::invokeMethod(this, std::move(deliver));
}

QMap<int, QPolygon> CThermometricData::MakePolygons() const
{
    constexpr float Scale = ThermometryRule::Scale;
    const QSize sizeVideo(m_iVideoWidth, m_iVideoHeight);
    QMap<int, QPolygon> mapRects;
    for (int iSlot = 0; iSlot < ThermometryBlock::MaxRules; ++iSlot) {
        const ThermometryRule& rule = m_struBlock.rules[iSlot];
        QPolygon polygon;
        for (int i = 0; i < std::min(rule.iPointCount, ThermometryRule::MaxPoints); ++i)
            OvraPlayWindow::AppendRulePoint(polygon, rule.points[i].x / Scale,
                                            rule.points[i].y / Scale, sizeVideo);
        if (polygon.isEmpty())
            continue;
        mapRects.insert(iSlot, polygon);
        // A count of 0 is never reached, so that all slots are read.
        if (mapRects.size() == m_struBlock.uRuleCount)
            break;
    }
    return mapRects;
}

TemperatureInfoStruct CThermometricData::GetTemperatureInfo(int iSlot) const
{
    TemperatureInfoStruct info;
    if (iSlot < 0 || iSlot >= ThermometryBlock::MaxRules)
        return info;
    const std::lock_guard locker(m_mutex);
    const ThermometryRule& rule = m_struBlock.rules[iSlot];
    info.iUnit = m_struBlock.iUnit;
    info.iRuleType = rule.iKind;

    bool bMeasured = false;
    bool bGarbled = false;
    const auto take = [&](float fValue) {
        bMeasured |= !IsUnset(fValue);
        bGarbled |= !std::isfinite(fValue);
        return IsUnset(fValue) ? 0 : RoundToTenth(fValue);
    };
    if (rule.iKind == Sonavi::RuleKind::Point) {
        info.fCurrentTemperature = take(rule.fAverage);
    } else {
        info.fMaxTemperature = take(rule.fMax);
        info.fMinTemperature = take(rule.fMin);
        info.fAverageTemperature = take(rule.fAverage);
        if (rule.iKind == Sonavi::RuleKind::Region)
            info.fTemperatureDiff = take(rule.fDifference);
    }
    info.bInvalid = !bMeasured || bGarbled;
    return info;
}

void CThermometricData::Clear()
{
    const std::lock_guard locker(m_mutex);
    m_struBlock = {};
    ++m_uClearCount;
}
