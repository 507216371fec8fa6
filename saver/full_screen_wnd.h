// The full-screen window: top-most over every monitor, no pointer, ended by any input or by
// losing activation.
#pragma once
#include "saver_wnd.h"

class CFullScreenSaverWnd : public CSaverWnd {
public:
    CFullScreenSaverWnd();

    // Gives whether the window was made; when not, the object is gone already.
    BOOL CreateFullScreen();

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Each monitor shows the whole picture.
    std::vector<RECT> PresentAreas() const override;

    POINT m_ptFirstMouse;

private:
    std::vector<RECT> m_monitorAreas;   // client coordinates
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(LPARAM lParam);
    void Dismiss();
};
