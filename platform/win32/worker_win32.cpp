#include "worker.h"

#include <atomic>
#include <windows.h>

namespace fw {

struct Worker::Impl {
    std::function<void()> job;
    DWORD ownerThread = 0;
    HANDLE ended = nullptr;   // an event, set when the job has ended
    std::atomic<bool> done{false};

    ~Impl()
    {
        if (ended)
            CloseHandle(ended);
    }

    void RunJob()
    {
        job();
        job = nullptr;   // what it held goes with the job, not with the last owner
        done = true;
        SetEvent(ended);
        // Wakes the owner's wait for messages; a thread message is looked at by no window.
        PostThreadMessageW(ownerThread, WM_NULL, 0, 0);
    }

    static DWORD WINAPI Run(void* param)
    {
        auto* self = static_cast<std::shared_ptr<Impl>*>(param);
        (*self)->RunJob();
        delete self;
        return 0;
    }
};

Worker::Worker(std::function<void()> job) : m_impl(std::make_shared<Impl>())
{
    m_impl->job = std::move(job);
    m_impl->ownerThread = GetCurrentThreadId();
    // The owner needs a message queue for the post to land in; the first look makes it.
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    m_impl->ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    auto* shared = new std::shared_ptr<Impl>(m_impl);
    HANDLE thread = m_impl->ended ? CreateThread(nullptr, 0, Impl::Run, shared, 0, nullptr) : nullptr;
    if (thread) {
        CloseHandle(thread);
        return;
    }
    delete shared;
    m_impl->job();
    m_impl->job = nullptr;
    m_impl->done = true;
}

Worker::~Worker() = default;

bool Worker::Done() const
{
    return m_impl->done;
}

void Worker::Wait()
{
    if (!m_impl->done)
        WaitForSingleObject(m_impl->ended, INFINITE);
}

}  // namespace fw
