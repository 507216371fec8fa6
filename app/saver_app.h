// The application object: picks the run from the command line and starts it.
#pragma once
#include "platform/app.h"

class CSaverApp : public fw::App {
public:
    BOOL InitInstance() override;
    // The configuration dialog, owned by the given window when it names one.
    void RunConfiguration(HWND hOwner);

private:
    BOOL StartPreview(HWND hParent);
    BOOL StartFullScreen();
};
