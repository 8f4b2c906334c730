#pragma once

#include <memory>

// A library that has to export the members marked with this defines QPX_EXPORT_MEMBERS in one of
// its source files.
#ifdef QPX_EXPORT_MEMBERS
#define QPX_MEMBER [[gnu::used, gnu::visibility("default")]]
#else
#define QPX_MEMBER
#endif

/// A recursive mutex. After an assignment both objects stand for the same lock.
class QPX_Mutex
{
public:
    QPX_Mutex();
    QPX_Mutex(const QPX_Mutex&) = delete;
    // Sharing the state is the point, and sharing it with itself is harmless.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    QPX_MEMBER QPX_Mutex& operator=(const QPX_Mutex& other)
    {
        m_pState = other.m_pState;
        return *this;
    }

    void Lock();
    void Unlock();

private:
    struct State;
    std::shared_ptr<State> m_pState;
};

/// A counting semaphore. After an assignment both objects stand for the same count.
class QPX_Sema
{
public:
    explicit QPX_Sema(unsigned int nCount = 0);
    QPX_Sema(const QPX_Sema&) = delete;
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): as for the mutex
    QPX_MEMBER QPX_Sema& operator=(const QPX_Sema& other)
    {
        m_pHandle = other.m_pHandle;
        return *this;
    }

    void Wait();
    void Post();

private:
    struct Handle;
    std::shared_ptr<Handle> m_pHandle;
};

/// Holds a mutex until `Release` or its own end.
class QPX_Guard
{
public:
    QPX_MEMBER explicit QPX_Guard(QPX_Mutex* pMutex) : m_pMutex(pMutex) { m_pMutex->Lock(); }
    QPX_Guard(const QPX_Guard&) = delete;
    QPX_MEMBER ~QPX_Guard() { Release(); }

    /// Copies the pointer only: nothing is locked or unlocked.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): as for the mutex
    QPX_MEMBER QPX_Guard& operator=(const QPX_Guard& other)
    {
        m_pMutex = other.m_pMutex;
        return *this;
    }

    QPX_MEMBER void Release()
    {
        if (m_pMutex)
            m_pMutex->Unlock();
        m_pMutex = nullptr;
    }

private:
    QPX_Mutex* m_pMutex;
};
