/*
 * Runs posted tasks one after another on a thread of its own. Posting queues a task under m_mutex
 * and wakes Loop, which takes ordinary tasks first and starts a round of delay tasks only when
 * none of those wait. A delay task that has finished goes through the ordinary queue once more, to
 * be destroyed there. Counts of tasks taken and done tell Flush when to return.
 */
#include "Fundix/MessageLoopForNotify.h"

#include <chrono>

template class Fundix::CSingleton<Fundix::CMessageLoopForNotify>;

namespace Fundix {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds DelayInterval(20);

/// Carries a finished delay task through the queue to its destruction.
class CDisposeTask : public CTask
{
public:
    explicit CDisposeTask(std::unique_ptr<CDelayTask> pTask) : m_pTask(std::move(pTask)) {}
    void Run() override { m_pTask.reset(); }

private:
    std::unique_ptr<CDelayTask> m_pTask;
};

} // namespace

// m_thread is declared last, so the members that Loop uses are ready before the thread starts.
CMessageLoopForNotify::CMessageLoopForNotify() : m_thread([this] { Loop(); }) {}

CMessageLoopForNotify::~CMessageLoopForNotify()
{
    {
        const Lock lock(m_mutex);
        m_bEnding = true;
    }
    m_wake.notify_one();
    m_thread.join();
    // The thread has ended, so no lock is needed; the delay tasks left are dropped without another
    // run.
    m_delayTasks.clear();
}

bool CMessageLoopForNotify::PostTask(std::unique_ptr<CTask> pTask)
{
    const Lock lock(m_mutex);
    if (!pTask || m_bEnding)
        return false;
    m_tasks.push_back(std::move(pTask));
    m_wake.notify_one();
    return true;
}

bool CMessageLoopForNotify::PostDelayTask(std::unique_ptr<CDelayTask> pTask)
{
    const Lock lock(m_mutex);
    if (!pTask || m_bEnding)
        return false;
    m_delayTasks.push_back(std::move(pTask));
    m_wake.notify_one();
    return true;
}

void CMessageLoopForNotify::Flush()
{
    // Waiting here would never end, as the calling task is not done until it returns.
    if (IsLoopThread())
        return;
    Lock lock(m_mutex);
    // With 5 tasks taken and 2 queued, it waits until 7 are done; tasks posted later do not
    // prolong the wait.
    const size_t nPosted = m_nTasksTaken + m_tasks.size();
    m_taskDone.wait(lock, [&] { return m_nTasksDone >= nPosted; });
}

bool CMessageLoopForNotify::IsLoopThread() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void CMessageLoopForNotify::Loop()
{
    Lock lock(m_mutex);
    Clock::time_point nextRound;
    while (!m_bEnding || !m_tasks.empty()) {
        if (!m_tasks.empty()) {
            RunNextTask(lock);
        } else if (m_delayTasks.empty()) {
            m_wake.wait(lock);
        } else if (Clock::now() < nextRound) {
            m_wake.wait_until(lock, nextRound);
        } else {
            RunDelayTasks(lock);
            nextRound = Clock::now() + DelayInterval;
        }
    }
}

void CMessageLoopForNotify::RunNextTask(Lock& lock)
{
    std::unique_ptr<CTask> pTask = std::move(m_tasks.front());
    m_tasks.pop_front();
    // Counted before the lock is released, so that a Flush during the run includes this task.
    ++m_nTasksTaken;

    lock.unlock();
    pTask->Run();
    // Destroyed while unlocked, so its destructor may post, and before it counts as done, so Flush
    // waits for that too.
    pTask.reset();
    lock.lock();

    ++m_nTasksDone;
    m_taskDone.notify_all();
}

void CMessageLoopForNotify::RunDelayTasks(Lock& lock)
{
    std::vector<std::unique_ptr<CDelayTask>> round;
    // The round gets a list of its own, since a running task may post to m_delayTasks; such
    // additions wait for the next round.
    round.swap(m_delayTasks);

    lock.unlock();
    for (const auto& pTask : round)
        pTask->Run();
    lock.lock();

    // Finished tasks are queued directly because PostTask would lock the mutex that is already
    // held.
    for (auto& pTask : round) {
        if (pTask->IsStillDelay())
            m_delayTasks.push_back(std::move(pTask));
        else
            m_tasks.push_back(std::make_unique<CDisposeTask>(std::move(pTask)));
    }
}

} // namespace Fundix
