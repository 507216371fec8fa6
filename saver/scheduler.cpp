// The show: picks drawing and erasing styles at random and runs them until the stop flag is set;
// and the messages that run one effect directly.
#include "scheduler.h"

#include "random.h"
#include "saver_wnd.h"
#include "style_runs.h"

#include "platform/system.h"

#include <cstring>

namespace {

PickWatcher g_watcher = nullptr;

// Longest wait for a message after a pick that made no effect step.
const DWORD kIdleWaitMs = 100;
// Picks without a step that pass before the waits begin: with few styles on, the picks of the
// others are passed over at once, and the show's first frame is not held back by their waits.
const int kIdlePicksBeforeWait = 32;

// The show starts as if after the last eraser's pick: neither it nor any other eraser comes
// first.
constexpr int FirstPrevious()
{
    int last = 0;
    for (const Style& s : kStyles)
        if (s.erases && s.pick > last)
            last = s.pick;
    return last;
}

// An eraser runs only right after the pick of an erasable style; a drawing pick clears the work
// buffer even when its style is off, and when it is on, first puts a folder's next picture in
// place. Gives whether an effect ran.
bool RunPick(CSaverWnd& w, int pick, int previous)
{
    if (pick < 0 || pick >= kStyleCount)
        return false;
    const int row = StyleAtPick(pick);
    const bool on = w.*kStyleRuns[row].on;
    if (!kStyles[row].erases) {
        if (on)
            w.NextPicture();
        w.ClearWork();
    } else if (!kStyles[StyleAtPick(previous)].erasable) {
        return false;
    }
    if (!on)
        return false;
    kStyleRuns[row].run(w);
    return true;
}

// Without effect steps nothing would let a message through, and nothing could stop the show:
// let one through, and after a run of such picks wait a little for it rather than spin.
void LetAMessageThrough(CSaverWnd& w, int idlePicks)
{
    w.WaitAndPump(idlePicks >= kIdlePicksBeforeWait ? kIdleWaitMs : 0);
}

}  // namespace

void SetPickWatcher(PickWatcher watcher)
{
    g_watcher = watcher;
}

void CSaverWnd::ClearWork()
{
    if (m_pWork)
        std::memset(m_pWork, 0, (size_t)m_nWidth * m_nHeight * 3);
    // Only what was written since the last clearing differs from black; a buffer put in place
    // behind the window's back may differ anywhere.
    m_changed.Blackened();
    if (m_pWork != m_pBlackWork)
        m_changed.MarkAll();
    m_pBlackWork = m_pWork;
}

void CSaverWnd::RunScheduler()
{
    WaitForPicture();
    int previous = FirstPrevious();
    int idlePicks = 0;
    while (!m_bStop) {
        int pick;
        do
            pick = SaverRand() % kStyleCount;
        while (pick == previous);
        if (g_watcher)
            g_watcher(*this, pick, previous);

        // Every effect step pumps once, so an unchanged count means the pick made no step.
        const unsigned stepsBefore = m_nPumpCalls;
        if (RunPick(*this, pick, previous))
            ShowWorkIfShowing();
        previous = pick;
        idlePicks = m_nPumpCalls == stepsBefore ? idlePicks + 1 : 0;
        if (idlePicks > 0 && !m_bStop)
            LetAMessageThrough(*this, idlePicks);
    }
    fw::PostQuit(0);
}

void CSaverWnd::RunSingleEffect(UINT msg)
{
    const int row = StyleOfMessage(msg);
    if (row < 0)
        return;
    if (msg != WM_SHOW_TRIANGLES) {
        kStyleRuns[row].run(*this);
        return;
    }
    while (!m_bStop) {   // the style pumps at every step, even on no image
        ClearWork();
        kStyleRuns[row].run(*this);
    }
}
