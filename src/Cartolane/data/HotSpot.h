#pragma once

#include "Cartolane/data/EmapTables.h"
#include "Cartolane/data/MapElement.h"
#include "ovraclient/Camera.h"
#include "ovraclient/Elements.h"

#include <atomic>

namespace Cartolane {

/// A marker on a map that stands for an element of the host.
class CHotSpot : public CMapElement<HotSpotRecord, UpdateHotSpot, CHotSpotObserver>
{
public:
    HotSpotKind GetKind() const { return m_enumKind; }
    int GetEntityID() const { return m_iEntityID; }

    /// Null when the host did not know the element, and after the hotspot's deletion. The host's
    /// thread may delete the hotspot at any time: to call the element, get it with `HoldElement`.
    ovraclient::IElement* GetElement() const { return m_pElement; }

    /// Compares with the stored id, so a hotspot without an element answers too. False for null.
    bool IsOtherElement(const ovraclient::IElement* pElement) const;

    /// Hands the element back to the host, once. The destructor does not.
    bool ReleaseElement();

protected:
    CHotSpot(const HotSpotRecord& record, ovraclient::IElement* pElement);

private:
    const HotSpotKind m_enumKind;
    const int m_iEntityID;
    std::atomic<ovraclient::IElement*> m_pElement;
};

/// A hotspot whose element is known to be an `Element`.
template <class Element>
class CHotSpotOf final : public CHotSpot
{
public:
    CHotSpotOf(const HotSpotRecord& record, Element* pElement) : CHotSpot(record, pElement) {}

    Element* GetElement() const { return static_cast<Element*>(CHotSpot::GetElement()); }
};

using CCameraHotSpot = CHotSpotOf<ovraclient::ICamera>;
using CAlarmInputHotSpot = CHotSpotOf<ovraclient::IAlarmInput>;
using CAlarmRegionHotSpot = CHotSpotOf<ovraclient::IRegion>;
using CAcsDoorHotSpot = CHotSpotOf<ovraclient::IDoor>;
using CAlarmOutputHotSpot = CHotSpotOf<ovraclient::IAlarmOutput>;

} // namespace Cartolane
