#include "app/saver_app.h"

// The configuration dialog comes with the dialogs; until then the run ends at once.
void CSaverApp::RunConfiguration(HWND)
{
}
