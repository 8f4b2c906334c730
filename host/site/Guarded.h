#pragma once

#include <mutex>
#include <utility>

namespace Host {

/// A value that any thread may read and write.
template <class Value>
class CGuarded
{
public:
    CGuarded() = default;
    explicit CGuarded(Value value) : m_value(std::move(value)) {}

    Value Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    void Set(Value value)
    {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

    /// Calls `use(value)` under the lock and answers what it answers.
    template <class Function>
    auto With(const Function& use)
    {
        const std::lock_guard lock(m_mutex);
        return use(m_value);
    }

    template <class Function>
    auto With(const Function& use) const
    {
        const std::lock_guard lock(m_mutex);
        return use(m_value);
    }

private:
    mutable std::mutex m_mutex;
    Value m_value{};
};

} // namespace Host
