// The pacing steps every effect uses: one waiting message per step, a presentation, a pause.
#include "saver_wnd.h"

#include "platform/app.h"
#include "platform/system.h"

#include <algorithm>

namespace {

// How often a preview looks whether its host is still there, and so the longest wait of a
// pause while it has one.
const DWORD kHostLookMs = 100;

}  // namespace

void CSaverWnd::PumpWaitingMessage()
{
    PumpWaitingMessage(nullptr, nullptr);
}

void CSaverWnd::PumpWaitingMessage(void (*write)(void*), void* context)
{
    ++m_nPumpCalls;   // lets the scheduler see whether an effect made any step
    if (fw::MessageWaiting()) {
        if (write)
            write(context);
        fw::App::Get()->PumpMessage();
    }
    EndIfHostGone();
}

void CSaverWnd::WaitAndPump(DWORD ms)
{
    if (ms > 0 && !fw::MessageWaiting())
        fw::WaitForMessage(m_hHost ? std::min(ms, kHostLookMs) : ms);
    if (fw::MessageWaiting())
        fw::App::Get()->PumpMessage();
    EndIfHostGone();
}

// The look is a round trip to the window server on some systems, so it is made once per
// kHostLookMs of the tick count, not once per step.
void CSaverWnd::EndIfHostGone()
{
    if (m_hHost == nullptr || m_bStop)
        return;
    const DWORD now = fw::TickCount();
    if (now - m_nHostLookTick < kHostLookMs)
        return;
    m_nHostLookTick = now;
    if (fw::IsWindowHandle(m_hHost))
        return;
    m_bStop = TRUE;
    if (IsWindow())
        DestroyWindow();
}

void CSaverWnd::ShowWork()
{
    fw::WindowDC dc(*this);
    if (dc.m_hDC)
        PresentBuffer(dc.m_hDC);
}

void CSaverWnd::ShowWorkIfShowing()
{
    if (IsWindow() && !m_bStop)
        ShowWork();
}

// Pauses for m_nDelay ms without letting a message through, but sleeps instead of spinning and
// ends as soon as something waits, so the next step's pump answers input at once, or a stop is
// asked: a window gone without a message (a preview's, with its host) would leave nothing to
// wake it. The look at the queue comes first, since it may run a message sent from another
// thread, which can ask for the stop. The unsigned difference keeps the length right when the
// tick count wraps.
void CSaverWnd::BusyWait()
{
    const DWORD delay = (DWORD)m_nDelay;
    const DWORD start = fw::TickCount();
    for (;;) {
        const DWORD elapsed = fw::TickCount() - start;
        if (elapsed >= delay || fw::MessageWaiting() || m_bStop)
            return;
        fw::WaitForMessage(m_hHost ? std::min(delay - elapsed, kHostLookMs) : delay - elapsed);
        EndIfHostGone();
    }
}

// The step that takes the count past m_nGranularity presents and pauses. Testing before the
// increment keeps the count from overflowing whatever the stored granularity.
void CSaverWnd::CountStep(int& counter)
{
    if (counter < m_nGranularity) {
        ++counter;
        return;
    }
    ShowWorkIfShowing();
    BusyWait();
    counter = 0;
}
