// The show: picks drawing and erasing styles at random and runs them until the stop flag is set;
// and the six messages that run one effect directly.
#include "scheduler.h"

#include "random.h"
#include "saver_wnd.h"

#include "platform/system.h"

#include <cstring>

namespace {

PickWatcher g_watcher = nullptr;

// Longest wait for a message after a pick that made no effect step.
const DWORD kIdleWaitMs = 100;
// Picks without a step that pass before the waits begin: with few styles on, the picks of the
// others are passed over at once, and the show's first frame is not held back by their waits.
const int kIdlePicksBeforeWait = 32;

// The flag that enables each pick, in pick order: three erasing styles, then six drawing ones.
BOOL CSaverWnd::* const kPickFlags[9] = {
    &CSaverWnd::m_bEraseWipe,      &CSaverWnd::m_bEraseSquares,   &CSaverWnd::m_bEraseTriangles,
    &CSaverWnd::m_bDoTessell,      &CSaverWnd::m_bDoSquare,       &CSaverWnd::m_bDoPlanarSquare,
    &CSaverWnd::m_bDoWipe,         &CSaverWnd::m_bDoTriangles,    &CSaverWnd::m_bDoPlanarTriangles,
};

void RunEffect(CSaverWnd& w, int pick)
{
    switch (pick) {
    case 0: w.ShowWipe(TRUE); break;
    case 1: w.ShowSquares(TRUE); break;
    case 2: w.ShowTriangles(TRUE); break;
    case 3: w.ShowTessell(); break;
    case 4: w.ShowSquares(FALSE); break;
    case 5: w.ShowPlanarSquares(); break;
    case 6: w.ShowWipe(FALSE); break;
    case 7: w.ShowTriangles(FALSE); break;
    case 8: w.ShowPlanarTriangles(); break;
    default: break;
    }
}

// An eraser runs only right after a pick of 4 to 8; a drawing pick clears the work buffer even
// when its style is off, and when it is on, first puts a folder's next picture in place. Gives
// whether an effect ran.
bool RunPick(CSaverWnd& w, int pick, int previous)
{
    if (pick < 0 || pick > 8)
        return false;
    if (pick >= 3) {
        if (w.*kPickFlags[pick])
            w.NextPicture();
        w.ClearWork();
    } else if (previous < 4) {
        return false;
    }
    if (!(w.*kPickFlags[pick]))
        return false;
    RunEffect(w, pick);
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
    int previous = 2;
    int idlePicks = 0;
    while (!m_bStop) {
        int pick;
        do
            pick = SaverRand() % 9;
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
    switch (msg) {
    case WM_SHOW_SQUARES: ShowSquares(FALSE); break;
    case WM_SHOW_PLANARSQUARES: ShowPlanarSquares(); break;
    case WM_SHOW_WIPE: ShowWipe(FALSE); break;
    case WM_SHOW_TESSELL: ShowTessell(); break;
    case WM_SHOW_PLANARTRIANGLES: ShowPlanarTriangles(); break;
    case WM_SHOW_TRIANGLES:
        while (!m_bStop) {   // the style pumps at every step, even on no image
            ClearWork();
            ShowTriangles(FALSE);
        }
        break;
    default: break;
    }
}
