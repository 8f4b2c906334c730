#pragma once

#include "Fundix/Noncopyable.h"
#include "Fundix/ObserverList.h"
#include "Sonavi/StopToken.h"

#include <functional>
#include <memory>

namespace Sonavi {

/// Runs `work` on a new thread that nobody needs to wait for. Those still running when the
/// application ends are stopped and joined then.
void RunInBackground(std::shared_ptr<CStopToken> pStop, std::function<void()> work);

/// What background work has of its owner.
template <class Sink>
struct JobLink : CStopToken
{
    /// Calls `function(sink)`, unless the owner has let go.
    template <class Function>
    void Tell(const Function& function)
    {
        sinks.Notify(function);
    }

    Fundix::CSyncObserverList<Sink> sinks;
};

/// Work that may hang on a source. Destroying the job waits for nothing but a call of the sink in
/// flight; the thread winds up by itself.
template <class Sink>
class CJob : private Fundix::CNoncopyable
{
public:
    CJob(Sink& sink, std::function<void(JobLink<Sink>&)> work) : m_sink(sink)
    {
        m_pLink->sinks.Add(&sink);
        RunInBackground(m_pLink, [pLink = m_pLink, work = std::move(work)] { work(*pLink); });
    }

    ~CJob()
    {
        m_pLink->sinks.Remove(&m_sink);
        m_pLink->Stop();
    }

    void Wake() { m_pLink->Wake(); }

private:
    Sink& m_sink;
    const std::shared_ptr<JobLink<Sink>> m_pLink = std::make_shared<JobLink<Sink>>();
};

} // namespace Sonavi
