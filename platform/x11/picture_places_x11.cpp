/*
 * Gathers the places where a picture may be found, fills in a leading ~ in a path, and words the
 * hint that tells the user where to choose one.
 */
#include "picture_places.h"

#include "app.h"
#include "settings_file.h"
#include "user_places.h"

namespace fw {

PicturePlaces FirstPicturePlaces()
{
    using namespace x11;
    const std::string home = HomeFolder();
    PicturePlaces places;
    places.preset = ImageDirectory(ReadSettingsFile(home + "/.xscreensaver"), home);
    // An empty answer gives way to Pictures in the home folder, so this place is always named.
    places.pictures = XdgPicturesDir(ReadSettingsFile(ConfigFolder() + "/user-dirs.dirs"), home);
    if (places.pictures.empty())
        places.pictures = home + "/Pictures";
    places.sample = VORLIX_SAMPLE_PICTURE;
    return places;
}

std::string ExpandPath(const std::string& utf8Path)
{
    return x11::WithHome(utf8Path, "~", x11::HomeFolder());
}

std::string WhereToChoosePicture()
{
    const App* app = App::Get();
    // The one name serves as both folder and file name, and is "vorlix" while there is no App.
    const std::string name = app ? app->m_strProfileName : "vorlix";
    return "in XScreenSaver's settings,\nwith -picture, or with GIFName= in " +
           x11::SettingsFilePath(name, name);
}

}  // namespace fw
