#include "saver/saver_wnd.h"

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
    m_bDoTessell = app.GetProfileInt(section, "DoTessell", kDefaultStyleOn, kRead);
    m_bDoSquare = app.GetProfileInt(section, "DoSquare", kDefaultStyleOn, kRead);
    m_bDoPlanarSquare = app.GetProfileInt(section, "DoPlanarSquare", kDefaultStyleOn, kRead);
    m_bDoTriangles = app.GetProfileInt(section, "DoTriangles", kDefaultStyleOn, kRead);
    m_bDoPlanarTriangles = app.GetProfileInt(section, "DoPlanarTriangles", kDefaultStyleOn, kRead);
    m_bDoWipe = app.GetProfileInt(section, "DoWipe", kDefaultStyleOn, kRead);
    m_bEraseWipe = app.GetProfileInt(section, "EraseWipe", kDefaultStyleOn, kRead);
    m_bEraseSquares = app.GetProfileInt(section, "EraseSquares", kDefaultStyleOn, kRead);
    m_bEraseTriangles = app.GetProfileInt(section, "EraseTriangles", kDefaultStyleOn, kRead);
    m_nGranularity = app.GetProfileInt(section, "Granularity", kDefaultGranularity, kRead);
    m_strGifName = PictureSetting(app.FindProfileString(section, "GIFName", kRead));
    m_strGifName = fw::ExpandPath(m_strGifName);
    m_nFitMode = app.GetProfileInt(section, "FitMode", kDefaultFitMode, kRead);
}
