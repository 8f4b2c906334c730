#pragma once

#include "Fundix/MessageLoopForNotify.h"
#include "Fundix/ObserverList.h"
#include "Fundix/RunnableMethod.h"
#include "QPX/Runtime.h"

namespace Cartolane {

/// Base of an object that tells observers of its changes, by calling their `Callback` on the
/// notify thread.
template <class Observer, class Param, void (Observer::*Callback)(const Param&)>
class CObserverList
{
public:
    /// False for null. Registering twice is the same as once.
    bool RegisterObserver(Observer* pObserver)
    {
        m_observers.Add(pObserver);
        return pObserver != nullptr;
    }

    /// False for null. Does not wait for a running notice to end, only for a call of this very
    /// observer on another thread, so the observer may be destroyed right afterwards.
    bool AsyncUnregisterObserver(Observer* pObserver)
    {
        m_observers.Remove(pObserver);
        return pObserver != nullptr;
    }

    bool PostState(const Param& param)
    {
        return Fundix::CMessageLoopForNotify::Instance()->PostTask(
            m_methodFactory.NewRunnableMethod(&CObserverList::NotifyObservers, param));
    }

protected:
    ~CObserverList() { WaitForNotices(); }

    /// Lets the queued notices be delivered. On the notify thread that wait would never end, and
    /// they are dropped with the object.
    void WaitForNotices() const
    {
        constexpr unsigned int StepMs = 15;
        while (m_methodFactory.HasPendingTasks()
               && !Fundix::CMessageLoopForNotify::Instance()->IsLoopThread())
            QPX_Sleep(StepMs);
    }

private:
    void NotifyObservers(const Param& param)
    {
        m_observers.Notify([&](Observer& observer) { (observer.*Callback)(param); });
    }

    Fundix::CScopedRunnableMethodFactory<CObserverList> m_methodFactory{this};
    Fundix::CSyncObserverList<Observer> m_observers;
};

} // namespace Cartolane
