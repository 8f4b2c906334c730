#pragma once

#include "Cartolane/data/EmapDatabase.h"
#include "Cartolane/data/Entity.h"

#include <mutex>

namespace Cartolane {

/// An entity with its row, which `Update` writes. Any thread may read and change it.
template <class Record, bool (*Update)(const Record&)>
class CStoredEntity : public CEntity
{
public:
    Record GetRecord() const
    {
        const std::lock_guard lock(m_recordMutex);
        return m_record;
    }

protected:
    explicit CStoredEntity(const Record& record) : CEntity(record.ID), m_record(record) {}

    /// Lets `modify` work on a copy of the record and say whether it changed anything; if so, the
    /// copy is written and becomes the record. False, with nothing changed, when the write fails
    /// or the entity has been deleted: its id may belong to another row by now.
    template <class Modify>
    bool Change(const Modify& modify)
    {
        const auto editLock = LockEdits();
        if (!IsAlive())
            return false;
        Record record = GetRecord();
        if (!modify(record))
            return true;
        if (!Update(record))
            return false;
        AfterCommit([this, record] {
            const std::lock_guard lock(m_recordMutex);
            m_record = record;
        });
        return true;
    }

    /// Answers whether the field had another value.
    template <class Value>
    static bool Assign(Value& field, const Value& value)
    {
        return std::exchange(field, value) != value;
    }

private:
    mutable std::mutex m_recordMutex;
    Record m_record;
};

} // namespace Cartolane
