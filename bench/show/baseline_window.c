/* What any Wine program pays before its first frame, for scale beside the show's: a topmost
 * window over the whole screen, painted black with a white square in its first paint, and
 * nothing else. A key or a click ends it. */
#include <windows.h>

static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC hdc = BeginPaint(hwnd, &paint);
        RECT client, square = {100, 100, 200, 200};
        GetClientRect(hwnd, &client);
        FillRect(hdc, &client, (HBRUSH)GetStockObject(BLACK_BRUSH));
        FillRect(hdc, &square, (HBRUSH)GetStockObject(WHITE_BRUSH));
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    (void)previous, (void)commandLine, (void)show;
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"baseline";
    RegisterClassW(&windowClass);
    CreateWindowExW(WS_EX_TOPMOST, L"baseline", L"", WS_POPUP | WS_VISIBLE, 0, 0,
                    GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), NULL, NULL,
                    instance, NULL);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
