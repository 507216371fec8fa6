/*
 * Simulates a window system in memory, so that window code runs without a real desktop. All state
 * sits in one Desktop: a table of windows by handle, a queue of posted messages and a pending
 * quit. Wnd::PostMessage only queues; DispatchOne, called directly or by App::PumpMessage, later
 * hands the message to the window's WindowProc, while SendMessageTo calls it at once.
 */
#include "test_hooks.h"

#include "app.h"
#include "memory_hooks.h"
#include "system.h"
#include "wnd.h"

namespace fw::headless {

Desktop& State()
{
    static Desktop desktop;
    return desktop;
}

void Reset()
{
    State() = Desktop();
    SetAvailableMemory(kDefaultAvailableMemory);
    SetFreeAddressPieces({});
}

std::vector<std::string>& MessageBoxes()
{
    return State().messageBoxes;
}

namespace {

// Destroyed windows stay in the table marked not alive, and are treated here like handles that
// never existed.
WindowRecord* Find(HWND hwnd)
{
    auto it = State().windows.find(hwnd);
    return it == State().windows.end() || !it->second.alive ? nullptr : &it->second;
}

HWND NewHandle(const WindowRecord& record)
{
    Desktop& d = State();
    HWND hwnd = reinterpret_cast<HWND>(d.nextHandle);
    d.nextHandle += 0x10;
    d.windows[hwnd] = record;
    return hwnd;
}

// Order matters: the parent gets WM_DESTROY before its children go, and WM_NCDESTROY after them.
// The handle counts as alive through both messages and is dead by the time OnNcDestroyed runs.
void Destroy(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    if (!rec)
        return;
    SendMessageTo(hwnd, WM_DESTROY, 0, 0);
    // Handles are gathered first, because destroying a child runs handlers that may change the
    // table being walked.
    std::vector<HWND> children;
    for (auto& [child, r] : State().windows)
        if (r.alive && r.parent == hwnd)
            children.push_back(child);
    for (HWND child : children)
        Destroy(child);
    // Looked up again, since the handlers run above may already have destroyed this window.
    rec = Find(hwnd);
    if (!rec)
        return;
    Wnd* pWnd = rec->pWnd;
    if (pWnd)
        pWnd->WindowProc(WM_NCDESTROY, 0, 0);
    State().windows[hwnd].alive = false;
    if (pWnd)
        pWnd->OnNcDestroyed();
}

}  // namespace

void DestroyHandle(HWND hwnd)
{
    Destroy(hwnd);
}

HWND CreatePlainWindow(const RECT& rect)
{
    WindowRecord record;
    record.rect = rect;
    return NewHandle(record);
}

bool DispatchOne()
{
    Desktop& d = State();
    if (d.queue.empty())
        return false;
    QueuedMessage m = d.queue.front();
    // Removed before dispatch, so a handler that dispatches messages itself does not meet this one
    // again.
    d.queue.pop_front();
    SendMessageTo(m.hwnd, m.msg, m.wParam, m.lParam);
    return true;
}

int DispatchAll(int limit)
{
    int n = 0;
    // The limit ends the loop even when handlers keep posting new messages.
    while (n < limit && DispatchOne())
        ++n;
    return n;
}

}  // namespace fw::headless

namespace fw {

using namespace headless;

std::string Wnd::RegisterWindowClass(UINT classStyle, int cursorResource)
{
    std::string name = "FwWnd:" + std::to_string(classStyle) + ":" + std::to_string(cursorResource);
    State().classes.insert(name);
    return name;
}

BOOL Wnd::CreateEx(DWORD exStyle, const std::string& className, DWORD style, const RECT& rect,
                   HWND parent)
{
    Desktop& d = State();
    bool fail = d.failNextCreate || !d.classes.count(className) ||
                (parent && !Find(parent));
    // Cleared on every attempt, so a requested failure affects one creation only.
    d.failNextCreate = false;
    if (fail) {
        PostNcDestroy();
        return FALSE;
    }
    WindowRecord record;
    record.pWnd = this;
    record.parent = parent;
    record.rect = rect;
    record.style = style;
    record.exStyle = exStyle;
    record.className = className;
    HWND hwnd = NewHandle(record);
    // Set before WM_CREATE, so the handler can already use the window's handle.
    m_hWnd = hwnd;
    if (WindowProc(WM_CREATE, 0, 0) == -1) {
        Destroy(hwnd);
        return FALSE;
    }
    return TRUE;
}

BOOL Wnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!Find(m_hWnd))
        return FALSE;
    State().queue.push_back({m_hWnd, msg, wParam, lParam});
    return TRUE;
}

BOOL Wnd::DestroyWindow()
{
    if (!Find(m_hWnd))
        return FALSE;
    Destroy(m_hWnd);
    return TRUE;
}

BOOL IsWindowHandle(HWND hwnd)
{
    return Find(hwnd) != nullptr;
}

RECT ClientRectOf(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    if (!rec)
        return {0, 0, 0, 0};
    return {0, 0, rec->rect.right - rec->rect.left, rec->rect.bottom - rec->rect.top};
}

LRESULT SendMessageTo(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* rec = Find(hwnd);
    if (!rec || !rec->pWnd)
        return 0;
    return rec->pWnd->WindowProc(msg, wParam, lParam);
}

BOOL MessageWaiting()
{
    return !State().queue.empty() || State().quitPending;
}

void PostQuit(int exitCode)
{
    Desktop& d = State();
    d.quitPending = true;
    d.quitCode = exitCode;
    d.quitsPosted.push_back(exitCode);
}

BOOL App::PumpMessage()
{
    // Queued messages go before a quit: after PostQuit(3) with two waiting, and no more posted,
    // two calls return TRUE and the third returns FALSE with exit code 3.
    Desktop& d = State();
    if (DispatchOne())
        return TRUE;
    // The quit message comes once nothing else waits; with neither, nothing could ever arrive.
    m_nExitCode = d.quitPending ? d.quitCode : -1;
    d.quitPending = false;
    return FALSE;
}

void App::InitControls()
{
}

}  // namespace fw
