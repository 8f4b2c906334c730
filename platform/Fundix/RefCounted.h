#pragma once

#include "Fundix/Noncopyable.h"

#include <atomic>

namespace Fundix {

/// The reference count of a `T`, starting at zero.
template <class T>
class CRefCountedThreadSafe : public CNoncopyable
{
public:
    void AddRef() const { ++m_nReferences; }
    /// True when that was the last reference: the caller then deletes the object.
    [[nodiscard]] bool Release() const { return --m_nReferences == 0; }
    bool HasOneRef() const { return m_nReferences == 1; }

protected:
    CRefCountedThreadSafe() = default;
    ~CRefCountedThreadSafe() = default;

private:
    mutable std::atomic<int> m_nReferences{0};
};

} // namespace Fundix
