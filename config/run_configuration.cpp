#include "app/saver_app.h"

#include "config/config_dlg.h"
#include "config/picture_setting.h"
#include "config/settings.h"

namespace {

void ReadStyles(CSaverApp& app, const std::string& section, CConfigDlg& dlg, bool erasing)
{
    for (int i = 0; i < kStyleCount; ++i)
        if (kStyles[i].erases == erasing)
            dlg.m_bStyleOn[i] = app.GetProfileInt(section, kStyles[i].value, kStyles[i].defaultOn,
                                                  fw::KeyAccess::kReadOnly);
}

}  // namespace

// The values are read without asking to write, so that a key the user may only read still
// shows them. Only an accepted OK writes, and then all of them, before the dialog ends: a write
// the system refuses is reported and the dialog stays open. A Cancel leaves every stored value
// as it was, even one the dialog could not show or would refuse.
void CSaverApp::RunConfiguration(HWND hOwner)
{
    const std::string section = m_strProfileName;
    const fw::KeyAccess kRead = fw::KeyAccess::kReadOnly;
    CConfigDlg dlg(hOwner);
    dlg.m_nDelay = GetProfileInt(section, "Delay", kDefaultDelay, kRead);
    ReadStyles(*this, section, dlg, false);
    dlg.m_nGranularity = GetProfileInt(section, "Granularity", kDefaultGranularity, kRead);
    ReadStyles(*this, section, dlg, true);
    dlg.m_strGifName = PictureSetting(FindProfileString(section, "GIFName", kRead));
    dlg.m_nFitMode = GetProfileInt(section, "FitMode", kDefaultFitMode, kRead);
    dlg.m_nMultiMonitor = GetProfileInt(section, "MultiMonitor", kDefaultMultiMonitor, kRead);
    dlg.m_save = [this, section](const CConfigDlg& d, std::string& why) {
        bool saved = WriteProfileInt(section, "Delay", d.m_nDelay);
        for (int i = 0; i < kStyleCount && saved; ++i)
            saved = WriteProfileInt(section, kStyles[i].value, d.m_bStyleOn[i]);
        saved = saved && WriteProfileInt(section, "Granularity", d.m_nGranularity) &&
                WriteProfileString(section, "GIFName", d.m_strGifName) &&
                WriteProfileInt(section, "FitMode", d.m_nFitMode) &&
                WriteProfileInt(section, "MultiMonitor", d.m_nMultiMonitor);
        if (!saved)
            why = m_strProfileError;
        return saved;
    };
    dlg.DoModal();
}
