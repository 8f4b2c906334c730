#pragma once

#include "Fundix/Singleton.h"
#include "Fundix/Task.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Fundix {

/// The one thread that delivers change notices, first in, first out. Tasks are run and destroyed
/// there with no lock held. A singleton that posts tasks calls `Instance` in its constructor, so
/// that the loop outlives it.
class CMessageLoopForNotify : public CSingleton<CMessageLoopForNotify>
{
public:
    CMessageLoopForNotify();
    /// Runs the ordinary tasks that are left.
    ~CMessageLoopForNotify();

    /// Never runs the task before returning. False for null, or when the loop is ending.
    bool PostTask(std::unique_ptr<CTask> pTask);
    /// The task runs at intervals, whenever no ordinary task waits. It is destroyed after the
    /// ordinary tasks that were posted up to the end of its last run.
    bool PostDelayTask(std::unique_ptr<CDelayTask> pTask);

    /// Waits until the ordinary tasks posted so far have run; on the loop's thread, does nothing.
    void Flush();
    bool IsLoopThread() const;

private:
    using Lock = std::unique_lock<std::mutex>;

    void Loop();
    void RunNextTask(Lock& lock);
    void RunDelayTasks(Lock& lock);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_taskDone;
    std::deque<std::unique_ptr<CTask>> m_tasks;
    std::vector<std::unique_ptr<CDelayTask>> m_delayTasks;
    size_t m_nTasksTaken = 0;
    size_t m_nTasksDone = 0;
    bool m_bEnding = false;
    std::thread m_thread;
};

} // namespace Fundix

extern template class Fundix::CSingleton<Fundix::CMessageLoopForNotify>;
