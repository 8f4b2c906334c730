#include "Sonavi/Job.h"

#include <QCoreApplication>

#include <future>
#include <list>
#include <thread>
#include <utility>

#include <malloc.h>

namespace Sonavi {

namespace {

/// A thread stuck in the system, where no interruption reaches, must not keep the program alive.
constexpr std::chrono::seconds ExitPatience{10};

/// With a heap for each thread, every heap that ever served a stream would keep megabytes which
/// no trimming reaches. It has to be set before there are threads.
[[maybe_unused]] const bool g_bOneHeap = mallopt(M_ARENA_MAX, 1);

class CBackgroundThreads
{
public:
    static CBackgroundThreads& Instance()
    {
        static CBackgroundThreads instance;
        return instance;
    }

    void Run(std::shared_ptr<CStopToken> pStop, std::function<void()> work)
    {
        const std::lock_guard lock(m_mutex);
        m_threads.remove_if([](Thread& thread) { return thread.JoinBy(Clock::now()); });

        std::promise<void> done;
        Thread& thread = m_threads.emplace_back();
        thread.pStop = std::move(pStop);
        thread.done = done.get_future();
        thread.thread = std::thread([work = std::move(work), done = std::move(done)]() mutable {
            std::exchange(work, nullptr)();
            // Gives the memory of the work's pictures back to the system.
            malloc_trim(0);
            done.set_value();
        });
    }

private:
    struct Thread
    {
        std::shared_ptr<CStopToken> pStop;
        std::future<void> done;
        std::thread thread;

        bool JoinBy(Clock::time_point deadline)
        {
            if (done.wait_until(deadline) != std::future_status::ready)
                return false;
            thread.join();
            return true;
        }
    };

    // The work draws with the application's fonts, so it has to end before the application does.
    CBackgroundThreads()
    {
        qAddPostRoutine([] { Instance().JoinAll(); });
    }

    ~CBackgroundThreads() { JoinAll(); }

    void JoinAll()
    {
        const std::lock_guard lock(m_mutex);
        for (Thread& thread : m_threads)
            thread.pStop->Stop();
        const Clock::time_point deadline = Clock::now() + ExitPatience;
        for (Thread& thread : m_threads) {
            if (!thread.JoinBy(deadline))
                thread.thread.detach();
        }
        m_threads.clear();
    }

    std::mutex m_mutex;
    std::list<Thread> m_threads;
};

} // namespace

void RunInBackground(std::shared_ptr<CStopToken> pStop, std::function<void()> work)
{
    CBackgroundThreads::Instance().Run(std::move(pStop), std::move(work));
}

} // namespace Sonavi
