#pragma once

#include "Cartolane/data/RefPtr.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Cartolane {

/// Entities by id, for any thread; every walk goes in ascending id. No entity is destroyed under
/// the table's lock, since a destructor waits for observers that may be looking something up.
template <class T>
class CEntityTable
{
public:
    using List = std::vector<CRefPtr<T>>;

    void Insert(const CRefPtr<T>& pEntity)
    {
        const std::unique_lock lock(m_mutex);
        m_entities.emplace_hint(m_entities.end(), pEntity->GetID(), pEntity);
    }

    /// Takes the entity out; null when it is not there.
    CRefPtr<T> Take(int iID)
    {
        const std::unique_lock lock(m_mutex);
        auto node = m_entities.extract(iID);
        return node ? std::move(node.mapped()) : nullptr;
    }

    CRefPtr<T> Find(int iID) const
    {
        const std::shared_lock lock(m_mutex);
        const auto it = m_entities.find(iID);
        return it != m_entities.end() ? it->second : nullptr;
    }

    template <class Predicate>
    CRefPtr<T> FindFirst(const Predicate& matches) const
    {
        const std::shared_lock lock(m_mutex);
        for (const auto& [iID, pEntity] : m_entities) {
            if (matches(*pEntity))
                return pEntity;
        }
        return nullptr;
    }

    List GetAll() const
    {
        const std::shared_lock lock(m_mutex);
        List entities;
        entities.reserve(m_entities.size());
        for (const auto& [iID, pEntity] : m_entities)
            entities.push_back(pEntity);
        return entities;
    }

    size_t GetCount() const
    {
        const std::shared_lock lock(m_mutex);
        return m_entities.size();
    }

private:
    mutable std::shared_mutex m_mutex;
    std::map<int, CRefPtr<T>> m_entities;
};

} // namespace Cartolane
