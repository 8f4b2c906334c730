#pragma once

#include "Cartolane/data/ObserverList.h"
#include "Cartolane/data/Observers.h"
#include "Cartolane/data/StoredEntity.h"

namespace Cartolane {

/// What hotspots and hot zones share. A setter writes the row at once unless the value is the
/// stored one; after false nothing has changed.
template <class Record, bool (*Update)(const Record&), class Observer>
class CMapElement
    : public CStoredEntity<Record, Update>,
      public CObserverList<Observer, ElementStateParam, &Observer::OnElementStateChanged>
{
    using Stored = CStoredEntity<Record, Update>;

public:
    /// Refuses an empty name. Observers hear the uncut name, even when it is the stored one.
    bool SetName(const std::string& strName)
    {
        const auto editLock = LockEdits();
        const std::string strStored = ToStoredName(strName);
        if (strStored.empty() || !SetField(&Record::Name, strStored))
            return false;
        this->PostState({this->GetID(), ElementState::NameChanged, strName});
        return true;
    }

    bool SetColor(unsigned int nRgb) { return SetField(&Record::Color, static_cast<int>(nRgb)); }
    bool SetPicIndex(int iPicIndex) { return SetField(&Record::PicIndex, iPicIndex); }

    bool SetPos(int iX, int iY)
    {
        return this->Change([&](Record& record) {
            const bool bMovedInX = Stored::Assign(record.XPos, iX);
            return Stored::Assign(record.YPos, iY) || bMovedInX;
        });
    }

    /// All of the above in one write, without a notice.
    bool SetLook(const ElementLook& look)
    {
        return this->Change([&](Record& record) {
            ApplyLook(record, look);
            return true;
        });
    }

protected:
    explicit CMapElement(const Record& record) : Stored(record) {}

private:
    template <class Value>
    bool SetField(Value Record::*pField, const Value& value)
    {
        return this->Change([&](Record& record) { return Stored::Assign(record.*pField, value); });
    }
};

} // namespace Cartolane
