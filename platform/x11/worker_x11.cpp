#include "worker.h"

#include "x11_backend.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace fw {

struct Worker::Impl {
    std::function<void()> job;
    std::atomic<bool> done{false};
    std::mutex lock;
    std::condition_variable ended;

    void RunJob()
    {
        job();
        job = nullptr;   // what it held goes with the job, not with the last owner
        {
            std::lock_guard<std::mutex> hold(lock);
            done = true;
        }
        ended.notify_all();
        x11::WakeWindowThread();
    }
};

// The thread is let go: the program may end before the job does.
Worker::Worker(std::function<void()> job) : m_impl(std::make_shared<Impl>())
{
    m_impl->job = std::move(job);
    try {
        std::thread([impl = m_impl] { impl->RunJob(); }).detach();
    } catch (const std::system_error&) {
        m_impl->RunJob();
    }
}

Worker::~Worker() = default;

bool Worker::Done() const
{
    return m_impl->done;
}

void Worker::Wait()
{
    std::unique_lock<std::mutex> hold(m_impl->lock);
    m_impl->ended.wait(hold, [this] { return m_impl->done.load(); });
}

}  // namespace fw
