/*
 * Implements a recursive lock and a counting semaphore on the standard library, each keeping its
 * state behind a shared pointer so that assigned objects work on one state.
 */
#include "QPX/Locks.h"

#include <condition_variable>
#include <mutex>

struct QPX_Mutex::State
{
    std::recursive_mutex mutex;
};

QPX_Mutex::QPX_Mutex() : m_pState(std::make_shared<State>()) {}

void QPX_Mutex::Lock()
{
    m_pState->mutex.lock();
}

void QPX_Mutex::Unlock()
{
    m_pState->mutex.unlock();
}

struct QPX_Sema::Handle
{
    std::mutex mutex;
    std::condition_variable posted;
    unsigned int nCount = 0;
};

QPX_Sema::QPX_Sema(unsigned int nCount) : m_pHandle(std::make_shared<Handle>())
{
    m_pHandle->nCount = nCount;
}

void QPX_Sema::Wait()
{
    std::unique_lock lock(m_pHandle->mutex);
    // The predicate looks at the count again after each wakeup, so a spurious one takes nothing.
    m_pHandle->posted.wait(lock, [this] { return m_pHandle->nCount > 0; });
    --m_pHandle->nCount;
}

void QPX_Sema::Post()
{
    const std::lock_guard lock(m_pHandle->mutex);
    ++m_pHandle->nCount;
    m_pHandle->posted.notify_one();
}
