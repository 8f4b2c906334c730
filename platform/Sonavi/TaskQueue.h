#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Sonavi {

/// Runs tasks in order on a thread of its own, which starts with the first task.
class CTaskQueue
{
public:
    /// Runs what is left first.
    ~CTaskQueue();

    void Post(std::function<void()> task);
    /// Returns when everything posted so far has run; at once when a task calls it.
    void Flush();
    /// Whether a task is waiting or running.
    bool IsBusy();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
    std::uint64_t m_uPosted = 0;
    std::uint64_t m_uDone = 0;
    bool m_bClosing = false;
    std::thread m_thread;
};

} // namespace Sonavi
