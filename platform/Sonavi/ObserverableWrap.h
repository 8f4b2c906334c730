#pragma once

#include "Fundix/ObserverList.h"
#include "Sonavi/TaskQueue.h"

namespace Sonavi {

/// The notifying side of an engine: observers are called in order on the engine's own thread, with
/// no lock held. An observer must not delete the engine that calls it.
template <class Observer, void (Observer::*OnNotify)(const typename Observer::Param&)>
class CObserverableWrap
{
public:
    void RegisterObserver(Observer* pObserver) { m_observers.Add(pObserver); }
    /// Waits for a call in flight.
    void SyncUnregisterObserver(Observer* pObserver) { m_observers.Remove(pObserver); }

protected:
    ~CObserverableWrap() = default;

    void PostNotification(typename Observer::Param param)
    {
        m_queue.Post([this, param = std::move(param)] {
            m_observers.Notify([&](Observer& observer) { (observer.*OnNotify)(param); });
        });
    }

    void FlushNotifications() { m_queue.Flush(); }

private:
    Fundix::CSyncObserverList<Observer> m_observers;
    CTaskQueue m_queue;
};

} // namespace Sonavi
