/*
 * Starts the run that the command line chose. Configuration calls its dialog and then returns
 * FALSE, while preview and full screen create a window, store it as the main window and return
 * TRUE. A window that cannot be made ends in FALSE too.
 */
#include "saver_app.h"

#include "app/command_line.h"
#include "config/settings.h"
#include "saver/full_screen_wnd.h"

#include <cstdint>

namespace {

HWND ToHandle(long value)
{
    // Going through intptr_t sign-extends where a pointer is wider than long: on 64-bit Windows -2
    // becomes 0xFFFFFFFFFFFFFFFE.
    return reinterpret_cast<HWND>((intptr_t)value);
}

}  // namespace

BOOL CSaverApp::InitInstance()
{
    SetRegistryKey(kRegistryKey);
    RunChoice run = ParseCommandLine(m_args);
    switch (run.mode) {
    case RunMode::kConfigure: {
        InitControls();   // only the configuration run has dialogs
        HWND owner = ToHandle(run.handle);
        // A handle that fails the window test is replaced by null, meaning no owner.
        RunConfiguration(fw::IsWindowHandle(owner) ? owner : nullptr);
        return FALSE;
    }
    case RunMode::kPreview:
        return run.hasHandle && StartPreview(ToHandle(run.handle));
    case RunMode::kFullScreen:
        return StartFullScreen();
    case RunMode::kNone:
        break;
    }
    return FALSE;
}

// Without a usable parent, or when the window cannot be made, nothing could end a message loop.
BOOL CSaverApp::StartPreview(HWND hParent)
{
    if (!fw::IsWindowHandle(hParent))
        return FALSE;
    CSaverWnd* pWnd = new CSaverWnd(TRUE);
    RECT rect = fw::ClientRectOf(hParent);
    if (!pWnd->Create(0, WS_CHILD | WS_VISIBLE, rect, hParent, 0, nullptr))
        return FALSE;
    m_pMainWnd = pWnd;
    return TRUE;
}

BOOL CSaverApp::StartFullScreen()
{
    CFullScreenSaverWnd* pWnd = new CFullScreenSaverWnd;
    if (!pWnd->CreateFullScreen())
        return FALSE;
    m_pMainWnd = pWnd;
    return TRUE;
}
