#include "app/saver_app.h"

#include "config/config_dlg.h"
#include "config/picture_setting.h"
#include "config/settings.h"

// The values are read without asking to write, so that a key the user may only read still
// shows them. Only an accepted OK writes, and then all thirteen, before the dialog ends: a write
// the system refuses is reported and the dialog stays open. A Cancel leaves every stored value
// as it was, even one the dialog could not show or would refuse.
void CSaverApp::RunConfiguration(HWND hOwner)
{
    const std::string section = m_strProfileName;
    const fw::KeyAccess kRead = fw::KeyAccess::kReadOnly;
    CConfigDlg dlg(hOwner);
    dlg.m_nDelay = GetProfileInt(section, "Delay", kDefaultDelay, kRead);
    dlg.m_bDoTessell = GetProfileInt(section, "DoTessell", kDefaultStyleOn, kRead);
    dlg.m_bDoSquare = GetProfileInt(section, "DoSquare", kDefaultStyleOn, kRead);
    dlg.m_bDoPlanarSquare = GetProfileInt(section, "DoPlanarSquare", kDefaultStyleOn, kRead);
    dlg.m_bDoTriangles = GetProfileInt(section, "DoTriangles", kDefaultStyleOn, kRead);
    dlg.m_bDoPlanarTriangles = GetProfileInt(section, "DoPlanarTriangles", kDefaultStyleOn, kRead);
    dlg.m_bDoWipe = GetProfileInt(section, "DoWipe", kDefaultStyleOn, kRead);
    dlg.m_nGranularity = GetProfileInt(section, "Granularity", kDefaultGranularity, kRead);
    dlg.m_bEraseWipe = GetProfileInt(section, "EraseWipe", kDefaultStyleOn, kRead);
    dlg.m_bEraseSquares = GetProfileInt(section, "EraseSquares", kDefaultStyleOn, kRead);
    dlg.m_bEraseTriangles = GetProfileInt(section, "EraseTriangles", kDefaultStyleOn, kRead);
    dlg.m_strGifName = PictureSetting(FindProfileString(section, "GIFName", kRead));
    dlg.m_nFitMode = GetProfileInt(section, "FitMode", kDefaultFitMode, kRead);
    dlg.m_save = [this, section](const CConfigDlg& d, std::string& why) {
        const bool saved =
            WriteProfileInt(section, "Delay", d.m_nDelay) &&
            WriteProfileInt(section, "DoTessell", d.m_bDoTessell) &&
            WriteProfileInt(section, "DoSquare", d.m_bDoSquare) &&
            WriteProfileInt(section, "DoPlanarSquare", d.m_bDoPlanarSquare) &&
            WriteProfileInt(section, "DoTriangles", d.m_bDoTriangles) &&
            WriteProfileInt(section, "DoPlanarTriangles", d.m_bDoPlanarTriangles) &&
            WriteProfileInt(section, "DoWipe", d.m_bDoWipe) &&
            WriteProfileInt(section, "EraseWipe", d.m_bEraseWipe) &&
            WriteProfileInt(section, "EraseSquares", d.m_bEraseSquares) &&
            WriteProfileInt(section, "EraseTriangles", d.m_bEraseTriangles) &&
            WriteProfileInt(section, "Granularity", d.m_nGranularity) &&
            WriteProfileString(section, "GIFName", d.m_strGifName) &&
            WriteProfileInt(section, "FitMode", d.m_nFitMode);
        if (!saved)
            why = m_strProfileError;
        return saved;
    };
    dlg.DoModal();
}
