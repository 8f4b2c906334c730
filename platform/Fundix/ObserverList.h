#pragma once

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace Fundix {

/// Observers that any thread may notify. No lock is held during a call, so an observer may add and
/// remove observers, itself included. Once `Remove` has returned, no other thread is calling the
/// observer or will call it.
template <class Observer>
class CSyncObserverList
{
public:
    void Add(Observer* pObserver)
    {
        const std::lock_guard lock(m_mutex);
        if (pObserver && !Holds(pObserver))
            m_vcObservers.push_back(pObserver);
    }

    void Remove(Observer* pObserver)
    {
        std::unique_lock lock(m_mutex);
        m_vcObservers.erase(std::remove(m_vcObservers.begin(), m_vcObservers.end(), pObserver),
                            m_vcObservers.end());
        m_callEnded.wait(lock, [&] {
            return std::none_of(m_listCalls.begin(), m_listCalls.end(), [&](const Call& call) {
                return call.pObserver == pObserver && call.thread != std::this_thread::get_id();
            });
        });
    }

    /// Calls `notify(observer)` for each observer, in the order in which they were added.
    template <class Function>
    void Notify(const Function& notify)
    {
        std::unique_lock lock(m_mutex);
        for (Observer* pObserver : std::vector(m_vcObservers)) {
            if (!Holds(pObserver))
                continue;
            const auto itCall =
                m_listCalls.insert(m_listCalls.end(), {pObserver, std::this_thread::get_id()});
            lock.unlock();
            notify(*pObserver);
            lock.lock();
            m_listCalls.erase(itCall);
            m_callEnded.notify_all();
        }
    }

private:
    struct Call
    {
        Observer* pObserver;
        std::thread::id thread;
    };

    bool Holds(Observer* pObserver) const
    {
        return std::find(m_vcObservers.begin(), m_vcObservers.end(), pObserver)
               != m_vcObservers.end();
    }

    std::mutex m_mutex;
    std::condition_variable m_callEnded;
    std::vector<Observer*> m_vcObservers;
    std::list<Call> m_listCalls;
};

} // namespace Fundix
