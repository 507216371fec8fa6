// A job that runs on a thread of its own, so that slow work (a picture's read) never holds up
// the window's thread.
#pragma once
#include <functional>
#include <memory>

namespace fw {

// Starts the job at once; without a thread to be had, it runs on the caller's before the
// constructor returns. When the job ends, a message is posted to the thread that made the
// worker, so that a wait for messages there (WaitForMessage) returns and sees Done().
// The destructor does not wait: a job still running goes on to its end on its own, and the
// program may end before it does. What the job works on must be its own (shared with the
// caller, not borrowed from it).
class Worker {
public:
    explicit Worker(std::function<void()> job);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Whether the job has ended; its work is then seen by the caller's thread.
    bool Done() const;
    // Returns once the job has ended.
    void Wait();

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;   // shared with the running job
};

}  // namespace fw
