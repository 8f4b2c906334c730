#include "Sonavi/TaskQueue.h"

namespace Sonavi {

CTaskQueue::~CTaskQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bClosing = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CTaskQueue::Post(std::function<void()> task)
{
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    ++m_uPosted;
    if (!m_thread.joinable())
        m_thread = std::thread(&CTaskQueue::Run, this);
    m_changed.notify_all();
}

void CTaskQueue::Flush()
{
    std::unique_lock lock(m_mutex);
    if (m_thread.get_id() != std::this_thread::get_id())
        m_changed.wait(lock, [this, uPosted = m_uPosted] { return m_uDone >= uPosted; });
}

bool CTaskQueue::IsBusy()
{
    const std::lock_guard lock(m_mutex);
    return m_uDone < m_uPosted;
}

void CTaskQueue::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bClosing || !m_tasks.empty(); });
        if (m_tasks.empty())
            return;
        const std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
        ++m_uDone;
        m_changed.notify_all();
    }
}

} // namespace Sonavi
