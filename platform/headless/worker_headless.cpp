// Jobs run on the caller's thread, at once, or when a test lets held jobs run: a test decides
// how long a read takes, and nothing races the backend's state.
#include "worker.h"

#include "test_hooks.h"

namespace fw {

struct Worker::Impl {
    std::function<void()> job;
    bool done = false;

    void Run()
    {
        if (done)
            return;
        job();
        job = nullptr;
        done = true;
        headless::State().queue.push_back({nullptr, 0, 0, 0});   // the wake of the owner
    }
};

Worker::Worker(std::function<void()> job) : m_impl(std::make_shared<Impl>())
{
    m_impl->job = std::move(job);
    if (headless::State().holdJobs) {
        auto impl = m_impl;
        headless::State().heldJobs.push_back([impl] { impl->Run(); });
        return;
    }
    m_impl->Run();
}

Worker::~Worker() = default;

bool Worker::Done() const
{
    return m_impl->done;
}

// A held job that is waited for runs now, as if the wait had outlasted it.
void Worker::Wait()
{
    if (!m_impl->done)
        m_impl->Run();
}

namespace headless {

void RunHeldJobs()
{
    std::vector<std::function<void()>> jobs;
    jobs.swap(State().heldJobs);
    for (auto& job : jobs)
        job();
}

}  // namespace headless
}  // namespace fw
