// A job that runs on a thread of its own, so that slow work overlaps the window's start.
#pragma once
#include <functional>
#include <memory>

namespace fw {

// Starts the job at once; without a thread to be had, it runs on the caller's before the
// constructor returns. Wait, and the destructor, return once the job has ended.
class Worker {
public:
    explicit Worker(std::function<void()> job);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Wait();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace fw
