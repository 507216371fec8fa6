#include "worker.h"

#include <windows.h>

namespace fw {

struct Worker::Impl {
    std::function<void()> job;
    HANDLE thread = nullptr;

    static DWORD WINAPI Run(void* self)
    {
        static_cast<Impl*>(self)->job();
        return 0;
    }
};

Worker::Worker(std::function<void()> job) : m_impl(new Impl)
{
    m_impl->job = std::move(job);
    m_impl->thread = CreateThread(nullptr, 0, Impl::Run, m_impl.get(), 0, nullptr);
    if (m_impl->thread == nullptr)
        m_impl->job();
}

Worker::~Worker()
{
    Wait();
}

void Worker::Wait()
{
    if (m_impl->thread == nullptr)
        return;
    WaitForSingleObject(m_impl->thread, INFINITE);
    CloseHandle(m_impl->thread);
    m_impl->thread = nullptr;
}

}  // namespace fw
