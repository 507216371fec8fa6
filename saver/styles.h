// The drawing and erasing styles as the settings, the dialog and the Linux options see them; the
// rows are in style_list.h. Plain data: it needs no window and no system.
#pragma once
#include "config/dialog_ids.h"
#include "saver/style_list.h"

struct Style {
    const char* value;   // the setting that holds it
    int defaultOn;
    const char* caption;   // as the dialog shows it, within its group
    int control;           // its check box
    int pick;
    bool erases;
    bool erasable;
    const char* option;   // the Linux program's -NAME and -no-NAME
};

#define VORLIX_STYLE_DATA(value, on, caption, control, pick, erases, erasable, message, flag,   \
                          option, run)                                                         \
    Style{value, on, caption, control, pick, erases, erasable, option},
inline constexpr Style kStyles[] = {VORLIX_STYLES(VORLIX_STYLE_DATA)};
#undef VORLIX_STYLE_DATA

inline constexpr int kStyleCount = int(sizeof kStyles / sizeof kStyles[0]);

// The row of the style with that pick number; -1 for none.
constexpr int StyleAtPick(int pick)
{
    for (int i = 0; i < kStyleCount; ++i)
        if (kStyles[i].pick == pick)
            return i;
    return -1;
}
