// The message queue of the window thread: messages posted (from any thread), input read from
// the X connection, the destruction of windows, the quit message and paints, in that order.
// A wait sleeps on the X connection and on a pipe that posts from other threads and the end
// signals write to.
#include "x11_backend.h"

#include "app.h"
#include "system.h"
#include "wnd.h"

#include <atomic>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <set>
#include <unistd.h>

namespace fw::x11 {

namespace {

struct QueuedMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    bool destroy;   // the window's destruction rather than a message
};

std::mutex g_lock;                      // guards the two below
std::deque<QueuedMessage> g_queue;
std::set<HWND> g_postable;              // windows that messages may be posted to
std::atomic<size_t> g_queued{0};        // the queue's length, for a look without the lock

bool g_quitPending = false;
int g_quitCode = 0;
volatile std::sig_atomic_t g_endSignal = 0;
bool g_endHandled = false;

// A look at the X connection is a system call, and the show looks once per effect step: a look
// that found nothing stands until the tick count moves on or the thread has waited.
bool g_lookedEmpty = false;
DWORD g_lookTick = 0;

// Made before any thread or signal handler could write to it; a plain global, so that a signal
// handler may.
int g_wakeFds[2] = {-1, -1};

int* WakePipe()
{
    static std::once_flag made;
    std::call_once(made, [] {
        if (pipe(g_wakeFds) == 0)
            for (int fd : g_wakeFds) {
                fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
                fcntl(fd, F_SETFD, FD_CLOEXEC);
            }
    });
    return g_wakeFds;
}

}  // namespace

void WakeWindowThread()
{
    const char byte = 0;
    if (write(g_wakeFds[1], &byte, 1) < 0) {
        // Full: the waiting thread wakes all the same.
    }
}

namespace {

void OnEndSignal(int)
{
    g_endSignal = 1;
    WakeWindowThread();
}

// Whether the message was queued.
bool Push(const QueuedMessage& m, bool first)
{
    {
        std::lock_guard<std::mutex> hold(g_lock);
        // A destruction checks for itself that the window is still there.
        if (!m.destroy && !g_postable.count(m.hwnd))
            return false;
        if (first)
            g_queue.push_front(m);
        else
            g_queue.push_back(m);
        g_queued = g_queue.size();
    }
    WakeWindowThread();
    return true;
}

bool Pop(QueuedMessage& m)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_queue.empty())
        return false;
    m = g_queue.front();
    g_queue.pop_front();
    g_queued = g_queue.size();
    return true;
}

// The events Xlib holds, and with a look those the server has sent since.
void ReadEvents(bool look)
{
    ::Display* dpy = X().dpy;
    if (!look && QLength(dpy) == 0)
        return;
    for (int n = XEventsQueued(dpy, look ? QueuedAfterFlush : QueuedAlready); n > 0;
         n = XEventsQueued(dpy, QueuedAlready)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        OnXEvent(ev);
    }
}

void HandleEndSignal()
{
    if (g_endSignal && !g_endHandled) {
        g_endHandled = true;
        DestroyAllTopLevel();
    }
}

bool Waiting()
{
    HandleEndSignal();
    return g_queued > 0 || g_quitPending || FirstToPaint() != nullptr;
}

// Sleeps until the X connection or the pipe has something, or for ms (-1: as long as it takes).
void Sleep(int ms)
{
    XFlush(X().dpy);
    // A flush that had to wait for the server may have read its events already.
    if (XEventsQueued(X().dpy, QueuedAlready) > 0)
        return;
    pollfd fds[2] = {{ConnectionNumber(X().dpy), POLLIN, 0}, {WakePipe()[0], POLLIN, 0}};
    poll(fds, 2, ms);
    char drain[64];
    while (read(WakePipe()[0], drain, sizeof drain) > 0) {
    }
    g_lookedEmpty = false;
}

}  // namespace

bool Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Push({hwnd, msg, wParam, lParam, false}, false);
}

// Ahead of everything queued, so that an end asked for is the next step's.
void PostDestroy(HWND hwnd)
{
    Push({hwnd, 0, 0, 0, true}, true);
}

void AllowHandle(HWND hwnd)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_postable.insert(hwnd);
}

void ForgetHandle(HWND hwnd)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_postable.erase(hwnd);
}

void CatchEndSignals()
{
    WakePipe();
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

}  // namespace fw::x11

namespace fw {

using namespace x11;

BOOL MessageWaiting()
{
    ReadEvents(false);
    if (Waiting())
        return TRUE;
    const DWORD now = TickCount();
    if (g_lookedEmpty && now == g_lookTick)
        return FALSE;
    ReadEvents(true);
    const bool waiting = Waiting();
    g_lookedEmpty = !waiting;
    g_lookTick = now;
    return waiting;
}

void WaitForMessage(DWORD ms)
{
    if (MessageWaiting())
        return;
    Sleep(ms > 0x7FFFFFFF ? -1 : int(ms));
}

void PostQuit(int exitCode)
{
    g_quitPending = true;
    g_quitCode = exitCode;
}

LRESULT SendMessageTo(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* rec = FindWindow(hwnd);
    if (!rec || !rec->pWnd)
        return 0;
    return rec->pWnd->WindowProc(msg, wParam, lParam);
}

BOOL Wnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Post(m_hWnd, msg, wParam, lParam) ? TRUE : FALSE;
}

BOOL App::PumpMessage()
{
    for (;;) {
        ReadEvents(true);
        HandleEndSignal();
        QueuedMessage m;
        if (Pop(m)) {
            if (m.destroy)
                DestroyHandle(m.hwnd);
            else
                SendMessageTo(m.hwnd, m.msg, m.wParam, m.lParam);
            return TRUE;
        }
        if (g_quitPending) {
            g_quitPending = false;
            m_nExitCode = g_quitCode;
            return FALSE;
        }
        if (HWND hwnd = FirstToPaint()) {
            FindWindow(hwnd)->needsPaint = false;   // as the paint handler validates the window
            SendMessageTo(hwnd, WM_PAINT, 0, 0);
            return TRUE;
        }
        Sleep(-1);
    }
}

}  // namespace fw
