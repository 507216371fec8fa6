#include "app/saver_app.h"

#include "config/config_dlg.h"
#include "config/settings.h"

// Only an accepted OK writes, and then all twelve values: a Cancel leaves every stored value as
// it was, even one the dialog could not show or would refuse.
void CSaverApp::RunConfiguration(HWND hOwner)
{
    const std::string section = m_strProfileName;
    CConfigDlg dlg(hOwner);
    dlg.m_nDelay = GetProfileInt(section, "Delay", kDefaultDelay);
    dlg.m_bDoTessell = GetProfileInt(section, "DoTessell", kDefaultStyleOn);
    dlg.m_bDoSquare = GetProfileInt(section, "DoSquare", kDefaultStyleOn);
    dlg.m_bDoPlanarSquare = GetProfileInt(section, "DoPlanarSquare", kDefaultStyleOn);
    dlg.m_bDoTriangles = GetProfileInt(section, "DoTriangles", kDefaultStyleOn);
    dlg.m_bDoPlanarTriangles = GetProfileInt(section, "DoPlanarTriangles", kDefaultStyleOn);
    dlg.m_bDoWipe = GetProfileInt(section, "DoWipe", kDefaultStyleOn);
    dlg.m_nGranularity = GetProfileInt(section, "Granularity", kDefaultGranularity);
    dlg.m_bEraseWipe = GetProfileInt(section, "EraseWipe", kDefaultStyleOn);
    dlg.m_bEraseSquares = GetProfileInt(section, "EraseSquares", kDefaultStyleOn);
    dlg.m_bEraseTriangles = GetProfileInt(section, "EraseTriangles", kDefaultStyleOn);
    dlg.m_strGifName = GetProfileString(section, "GIFName", kDefaultGifName);

    if (dlg.DoModal() != IDOK)
        return;
    WriteProfileInt(section, "Delay", dlg.m_nDelay);
    WriteProfileInt(section, "DoTessell", dlg.m_bDoTessell);
    WriteProfileInt(section, "DoSquare", dlg.m_bDoSquare);
    WriteProfileInt(section, "DoPlanarSquare", dlg.m_bDoPlanarSquare);
    WriteProfileInt(section, "DoTriangles", dlg.m_bDoTriangles);
    WriteProfileInt(section, "DoPlanarTriangles", dlg.m_bDoPlanarTriangles);
    WriteProfileInt(section, "DoWipe", dlg.m_bDoWipe);
    WriteProfileInt(section, "EraseWipe", dlg.m_bEraseWipe);
    WriteProfileInt(section, "EraseSquares", dlg.m_bEraseSquares);
    WriteProfileInt(section, "EraseTriangles", dlg.m_bEraseTriangles);
    WriteProfileInt(section, "Granularity", dlg.m_nGranularity);
    WriteProfileString(section, "GIFName", dlg.m_strGifName);
}
