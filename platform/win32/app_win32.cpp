/*
 * Takes and dispatches one message a call, and registers the common control classes.
 */
#include "app.h"
#include "system_dll.h"

namespace fw {

BOOL App::PumpMessage()
{
    MSG msg = {};
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    // Zero means WM_QUIT, whose wParam is the exit code; -1 is an error and ends the loop with
    // code 0.
    if (got <= 0) {
        m_nExitCode = got == 0 ? (int)msg.wParam : 0;
        return FALSE;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return TRUE;
}

void App::InitControls()
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    if (auto* init = SystemFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll",
                                                                    "InitCommonControlsEx"))
        init(&icc);
}

}  // namespace fw
