#include "saver/saver_wnd.h"

#include "config/settings.h"
#include "platform/app.h"

void CSaverWnd::LoadSettings()
{
    fw::App& app = *fw::App::Get();
    const std::string section = app.m_strProfileName;
    m_nDelay = app.GetProfileInt(section, "Delay", kDefaultDelay);
    m_bDoTessell = app.GetProfileInt(section, "DoTessell", kDefaultStyleOn);
    m_bDoSquare = app.GetProfileInt(section, "DoSquare", kDefaultStyleOn);
    m_bDoPlanarSquare = app.GetProfileInt(section, "DoPlanarSquare", kDefaultStyleOn);
    m_bDoTriangles = app.GetProfileInt(section, "DoTriangles", kDefaultStyleOn);
    m_bDoPlanarTriangles = app.GetProfileInt(section, "DoPlanarTriangles", kDefaultStyleOn);
    m_bDoWipe = app.GetProfileInt(section, "DoWipe", kDefaultStyleOn);
    m_bEraseWipe = app.GetProfileInt(section, "EraseWipe", kDefaultStyleOn);
    m_bEraseSquares = app.GetProfileInt(section, "EraseSquares", kDefaultStyleOn);
    m_bEraseTriangles = app.GetProfileInt(section, "EraseTriangles", kDefaultStyleOn);
    m_nGranularity = app.GetProfileInt(section, "Granularity", kDefaultGranularity);
    m_strGifName = app.GetProfileString(section, "GIFName", kDefaultGifName);
}
