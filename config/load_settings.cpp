/*
 * Fills the saver window's settings from the stored profile, under the value names and defaults
 * the configuration dialog uses, so both agree on a value never stored.
 */
#include "saver/saver_wnd.h"
#include "saver/style_runs.h"

#include "config/picture_setting.h"
#include "config/settings.h"
#include "platform/app.h"
#include "platform/picture_places.h"

void CSaverWnd::LoadSettings()
{
    fw::App& app = *fw::App::Get();
    const std::string section = app.m_strProfileName;
    // A drawing run only reads: it creates no keys and works under a key it may not change.
    const fw::KeyAccess kRead = fw::KeyAccess::kReadOnly;
    m_nDelay = app.GetProfileInt(section, "Delay", kDefaultDelay, kRead);
    // Each flag is reached through a member pointer, so row i of kStyleRuns must be the same style
    // as row i of kStyles.
    for (int i = 0; i < kStyleCount; ++i)
        this->*kStyleRuns[i].on =
            app.GetProfileInt(section, kStyles[i].value, kStyles[i].defaultOn, kRead);
    m_nGranularity = app.GetProfileInt(section, "Granularity", kDefaultGranularity, kRead);
    // Variables are expanded only here, as the dialog stores the path unexpanded.
    m_strGifName = fw::ExpandPath(PictureSetting(app.FindProfileString(section, "GIFName", kRead)));
    m_nFitMode = app.GetProfileInt(section, "FitMode", kDefaultFitMode, kRead);
    m_nMultiMonitor = app.GetProfileInt(section, "MultiMonitor", kDefaultMultiMonitor, kRead);
}
