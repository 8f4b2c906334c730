#include "host/site/Elements.h"

#include "host/site/JsonNode.h"
#include "ovraclient/Plugin.h"

#include <QDateTime>

using namespace ovraclient;

namespace Host {

CAlarmInput::CAlarmInput(const CJsonNode& node, CDevice& device)
    : CElementOf(node, device), m_bZone(node["zone"].ToBool(false))
{}

bool CAlarmInput::GetLinkage(AlarmInputLinkageInfo& struLinkage, int iEventType) const
{
    return GetLinkages().Get(struLinkage, iEventType);
}

bool CRegion::GetLinkage(RegionLinkageInfo& struLinkage, int iEventType) const
{
    return GetLinkages().Get(struLinkage, iEventType);
}

CDoor::CDoor(const CJsonNode& node, CDevice& device) : CElementOf(node, device)
{
    if (m_nID >= IEmap::AlarmInputOffset)
        node["id"].Fail(QString("a door's id must lie below %1").arg(IEmap::AlarmInputOffset));
    for (const CJsonNode& card : node["cards"].ToList())
        AddCardRecord(ReadCardRecord(card));
}

bool CDoor::GetLinkage(AlarmInputLinkageInfo& struLinkage, int iEventType) const
{
    return GetLinkages().Get(struLinkage, iEventType);
}

CardRecordStruct CDoor::ReadCardRecord(const CJsonNode& node)
{
    constexpr int Enter = 1;
    static constexpr Word<int> Directions[] = {{"none", 0}, {"enter", Enter}, {"exit", 2}};
    return {node["direction"].ToCode(Directions, Enter),
            node["cardType"].ToInt(1),
            node["readerType"].ToInt(1),
            node["event"].ToString("Access granted"),
            node["holder"].ToString(""),
            node["card"].ToString(""),
            node["time"].ToTime(QDateTime::currentSecsSinceEpoch())};
}

void CDoor::AddCardRecord(const CardRecordStruct& struRecord)
{
    m_cards.With([&](auto& vcCards) { vcCards.push_back(struRecord); });
}

CAlarmOutput::CAlarmOutput(const CJsonNode& node, CDevice& device)
    : CElementOf(node, device), m_bOn(node["on"].ToBool(false))
{}

AlarmOutputStruct CAlarmOutput::GetAlarmOutputStruct() const
{
    return {GetDevice().GetResourceStruct(), m_nID, GetName(), GetNumber()};
}

void CAlarmOutput::SetOn(bool bOn)
{
    m_bOn = bOn;
    const IAlarmOutputObserver::Param param{m_nID, bOn ? IAlarmOutputObserver::SwitchedOn
                                                       : IAlarmOutputObserver::SwitchedOff};
    m_observers.Notify(
        [&](IAlarmOutputObserver& observer) { observer.OnAlarmOutputStateNotify(param); });
}

void CAlarmOutput::RegisterObserver(IAlarmOutputObserver* pObserver)
{
    m_observers.Add(pObserver);
}

void CAlarmOutput::UnregisterObserver(IAlarmOutputObserver* pObserver)
{
    m_observers.Remove(pObserver);
}

} // namespace Host
