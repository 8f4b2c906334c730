#pragma once

#include "Fundix/ObserverList.h"
#include "host/site/Element.h"

#include <atomic>

// The small kinds of element; each reads its entry of the site file.
namespace Host {

class CAlarmInput : public CElementOf<ovraclient::IAlarmInput, ElementKind::AlarmInput>
{
public:
    CAlarmInput(const CJsonNode& node, CDevice& device);

    int GetInputType() const override { return m_bZone ? ZoneInputType : 0; }
    bool GetLinkage(ovraclient::AlarmInputLinkageInfo& struLinkage, int iEventType) const override;

private:
    const bool m_bZone;
};

class CRegion : public CElementOf<ovraclient::IRegion, ElementKind::Region>
{
public:
    using CElementOf::CElementOf;

    bool GetLinkage(ovraclient::RegionLinkageInfo& struLinkage, int iEventType) const override;
};

class CDoor : public CElementOf<ovraclient::IDoor, ElementKind::Door>
{
public:
    CDoor(const CJsonNode& node, CDevice& device);

    bool GetLinkage(ovraclient::AlarmInputLinkageInfo& struLinkage, int iEventType) const override;

    /// Reads an entry of a door's "cards".
    static ovraclient::CardRecordStruct ReadCardRecord(const CJsonNode& node);
    void AddCardRecord(const ovraclient::CardRecordStruct& struRecord);
    std::vector<ovraclient::CardRecordStruct> GetCardRecords() const { return m_cards.Get(); }

private:
    CGuarded<std::vector<ovraclient::CardRecordStruct>> m_cards;
};

class CAlarmOutput : public CElementOf<ovraclient::IAlarmOutput, ElementKind::AlarmOutput>
{
public:
    CAlarmOutput(const CJsonNode& node, CDevice& device);

    ovraclient::AlarmOutputStruct GetAlarmOutputStruct() const;

    bool IsOn() const override { return m_bOn; }
    void SetOn(bool bOn) override;
    void RegisterObserver(ovraclient::IAlarmOutputObserver* pObserver) override;
    void UnregisterObserver(ovraclient::IAlarmOutputObserver* pObserver) override;

private:
    std::atomic<bool> m_bOn;
    Fundix::CSyncObserverList<ovraclient::IAlarmOutputObserver> m_observers;
};

} // namespace Host
