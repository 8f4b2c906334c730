#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Sarnic {

/// The objects behind the handles that the SDK gives out. A handle is never used twice.
template <class T>
class CHandleTable
{
public:
    int Add(std::shared_ptr<T> pObject)
    {
        const std::lock_guard lock(m_mutex);
        m_mapObjects[m_iNextHandle] = std::move(pObject);
        return m_iNextHandle++;
    }

    std::shared_ptr<T> Find(long lHandle) const
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_mapObjects.find(lHandle);
        return it == m_mapObjects.end() ? nullptr : it->second;
    }

    std::shared_ptr<T> Take(long lHandle)
    {
        const std::lock_guard lock(m_mutex);
        auto node = m_mapObjects.extract(lHandle);
        return node ? std::move(node.mapped()) : nullptr;
    }

    std::vector<std::shared_ptr<T>> GetAll() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<std::shared_ptr<T>> vcObjects;
        for (const auto& entry : m_mapObjects)
            vcObjects.push_back(entry.second);
        return vcObjects;
    }

private:
    mutable std::mutex m_mutex;
    std::map<long, std::shared_ptr<T>> m_mapObjects;
    int m_iNextHandle = 0;
};

} // namespace Sarnic
