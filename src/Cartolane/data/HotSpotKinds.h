#pragma once

#include "Cartolane/data/HotSpot.h"

#include <functional>
#include <memory>

namespace Cartolane {

/// Everything in which one kind of hotspot differs from the others.
struct HotSpotKindInfo
{
    EmapState enumAdded;
    EmapState enumDeleted;
    /// How the host reports that an element of the kind is gone from a group, and back.
    ovraclient::GroupEvent::Kind enumElementDeleted;
    ovraclient::GroupEvent::Kind enumElementAdded;
    /// Whether adding is refused when the host does not find the element by its id.
    bool bNeedsElement;

    ovraclient::IElement* (*LookUp)(ovraclient::IGroupManager& host, ID idElement);
    bool (*Release)(ovraclient::IGroupManager& host, ovraclient::IElement* pElement);
    CRefPtr<CHotSpot> (*Create)(const HotSpotRecord& record, ovraclient::IElement* pElement);
};

const HotSpotKindInfo& GetKindInfo(HotSpotKind enumKind);

/// An element of the host, handed back when the pointer goes.
using HeldElement =
    std::unique_ptr<ovraclient::IElement, std::function<void(ovraclient::IElement*)>>;

/// Null when there is no host or it does not know the element.
HeldElement HoldElement(HotSpotKind enumKind, int iElementID);

} // namespace Cartolane
