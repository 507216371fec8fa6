#include "worker.h"

#include <system_error>
#include <thread>

namespace fw {

struct Worker::Impl {
    std::thread thread;
};

Worker::Worker(std::function<void()> job) : m_impl(new Impl)
{
    try {
        m_impl->thread = std::thread(job);
    } catch (const std::system_error&) {
        job();
    }
}

Worker::~Worker()
{
    Wait();
}

void Worker::Wait()
{
    if (m_impl->thread.joinable())
        m_impl->thread.join();
}

}  // namespace fw
