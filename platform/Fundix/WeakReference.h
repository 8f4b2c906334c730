#pragma once

#include "Fundix/Noncopyable.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Fundix::details {

/// Tells whether the object that handed it out is still there; an empty one is never valid.
class CWeakReference
{
public:
    bool IsValid() const { return m_pState && m_pState->bValid; }

private:
    friend class CWeakReferenceOwner;

    struct State
    {
        std::atomic<bool> bValid{true};
        std::atomic<int> nReferences{0};
    };

    std::shared_ptr<State> m_pState;
};

/// Hands out weak references from any thread, and invalidates them when it is destroyed.
class CWeakReferenceOwner : public CNoncopyable
{
public:
    ~CWeakReferenceOwner()
    {
        if (m_pState)
            m_pState->bValid = false;
    }

    CWeakReference GetRef() const
    {
        const std::lock_guard lock(m_mutex);
        if (!m_pState)
            m_pState = std::make_shared<CWeakReference::State>();
        ++m_pState->nReferences;
        CWeakReference reference;
        reference.m_pState = {m_pState.get(), [pKept = m_pState](auto*) { --pKept->nReferences; }};
        return reference;
    }

    /// Once this is false, whatever the holders did has happened before the caller goes on.
    bool HasRefs() const
    {
        const std::lock_guard lock(m_mutex);
        return m_pState && m_pState->nReferences > 0;
    }

private:
    mutable std::mutex m_mutex;
    /// Made with the first reference, since most owners never hand one out.
    mutable std::shared_ptr<CWeakReference::State> m_pState;
};

} // namespace Fundix::details
