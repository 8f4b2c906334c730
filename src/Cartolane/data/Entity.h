#pragma once

#include "Cartolane/data/RefPtr.h"
#include "Fundix/RefCounted.h"

#include <atomic>

namespace Cartolane {

/// A map or an element. After its deletion it can still be read by whoever holds it.
class CEntity : public Fundix::CRefCountedThreadSafe<CEntity>
{
public:
    virtual ~CEntity() = default;

    int GetID() const { return m_iID; }
    bool IsAlive() const { return m_bAlive; }

    /// Ends its life. The object is destroyed on the notify thread once nobody else holds it.
    void DestroyLater();

protected:
    explicit CEntity(int iID) : m_iID(iID) {}

private:
    const int m_iID;
    std::atomic<bool> m_bAlive{true};
};

} // namespace Cartolane
