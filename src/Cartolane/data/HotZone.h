#pragma once

#include "Cartolane/data/EmapTables.h"
#include "Cartolane/data/MapElement.h"

namespace Cartolane {

/// A marker on one map that leads to another.
class CHotZone final : public CMapElement<HotZoneRecord, UpdateHotZone, CHotZoneObserver>
{
public:
    explicit CHotZone(const HotZoneRecord& record)
        : CMapElement(record), m_iLinkedEmapID(record.AssociatedEMapID)
    {}

    int GetLinkedEmapID() const { return m_iLinkedEmapID; }

private:
    const int m_iLinkedEmapID;
};

} // namespace Cartolane
