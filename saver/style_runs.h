// What the saver window needs to run each style of the table in styles.h, row for row.
#pragma once
#include "saver/saver_wnd.h"
#include "saver/styles.h"

struct StyleRun {
    BOOL CSaverWnd::* on;   // the flag that enables it
    UINT message;           // the message that runs it alone; 0 for none
    void (*run)(CSaverWnd& wnd);
};

extern const StyleRun kStyleRuns[kStyleCount];

// The row of the style that the message runs alone; -1 for none.
int StyleOfMessage(UINT msg);
