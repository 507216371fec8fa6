/*
 * Expands the style list in its own order, so one row number fits both this table and kStyles.
 */
#include "style_runs.h"

#define VORLIX_STYLE_RUN(value, on, caption, control, pick, erases, erasable, message, flag,    \
                         option, run)                                                          \
    StyleRun{&CSaverWnd::flag, message, [](CSaverWnd& wnd) { wnd.run; }},
const StyleRun kStyleRuns[kStyleCount] = {VORLIX_STYLES(VORLIX_STYLE_RUN)};
#undef VORLIX_STYLE_RUN

int StyleOfMessage(UINT msg)
{
    // Message 0 finds no row, though the erasing styles carry it.
    for (int i = 0; i < kStyleCount; ++i)
        if (msg != 0 && kStyleRuns[i].message == msg)
            return i;
    return -1;
}
