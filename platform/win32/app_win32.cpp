#include "app.h"

namespace fw {

BOOL App::PumpMessage()
{
    MSG msg;
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
        m_nExitCode = (int)msg.wParam;
        return FALSE;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return TRUE;
}

void App::InitControls()
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
}

}  // namespace fw
