#pragma once

#include "ovraclient/Group.h"

#include <QObject>

#include <functional>

namespace Strativa {

/// Hands the site's events to a function in the event loop of `receiver`. They are queued on that
/// thread too, so the site's other observers hear of a change before the views do.
///
/// Make it a member, not a base: an object's type changes while the constructors and destructors of
/// derived classes run, and another thread may be calling meanwhile.
template <class Observer, class Event>
class CQueuedObserver : public Observer
{
public:
    CQueuedObserver(QObject& receiver, std::function<void(const Event&)> handle)
        : m_receiver(receiver), m_handle(std::move(handle))
    {}

protected:
    ~CQueuedObserver() = default;

    void Queue(const Event& event)
    {
        QMetaObject::invokeMethod(
            &m_receiver, [this, event] { m_handle(event); }, Qt::QueuedConnection);
    }

private:
    QObject& m_receiver;
    const std::function<void(const Event&)> m_handle;
};

class CQueuedGroupObserver final
    : public CQueuedObserver<ovraclient::IGroupObserver, ovraclient::GroupEvent>
{
public:
    using CQueuedObserver::CQueuedObserver;
    void HandleGroupEvent(const ovraclient::GroupEvent& event) override { Queue(event); }
};

class CQueuedGroupManagerObserver final
    : public CQueuedObserver<ovraclient::IGroupManagerObserver, ovraclient::GroupManagerEvent>
{
public:
    using CQueuedObserver::CQueuedObserver;
    void HandleGroupManagerEvent(const ovraclient::GroupManagerEvent& event) override
    {
        Queue(event);
    }
};

} // namespace Strativa
