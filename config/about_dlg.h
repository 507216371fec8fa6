// The About box: what the program is and who made it. Closed by Escape or the close box.
#pragma once
#include "platform/dialog.h"

class CAboutDlg : public fw::Dialog {
public:
    explicit CAboutDlg(HWND hParent);
    ~CAboutDlg() override = default;

protected:
    void DoDataExchange(fw::DataExchange&) override {}
};
