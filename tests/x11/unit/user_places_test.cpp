// The picture folders named by ~/.xscreensaver and user-dirs.dirs.
#include "user_places.h"

#include <gtest/gtest.h>

using fw::x11::ImageDirectory;
using fw::x11::XdgPicturesDir;

// The last such line wins, with the blanks around its value removed. A "~" alone or before a slash
// becomes the home folder passed in; "~other" is left as it stands. No line, or an empty one,
// gives an empty folder.
TEST(UserPlaces, ImageDirectoryIsTheLastLineOfXScreenSaversFile)
{
    struct Case {
        const char* text;
        const char* folder;
    } cases[] = {
        {"mode: random\nimageDirectory:\t/srv/photos  \nlock: False\n", "/srv/photos"},
        {"imageDirectory:\t~/Bilder\n", "/home/u/Bilder"},
        {"imageDirectory: ~\n", "/home/u"},
        {"imageDirectory:\t/a\nimageDirectory:\t/b\n", "/b"},
        {"imageDirectory:\t\n", ""},   // as XScreenSaver writes it when none is chosen
        {"imageDirectory:\t~other/x\n", "~other/x"},
        {"grabDesktopImages: True\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageDirectory(c.text, "/home/u"), c.folder) << c.text;
}

// Inside the quotes $HOME is replaced and a backslash before a quote is dropped, as is a slash at
// the end. Whatever breaks the form gives an empty folder, not a guess: "Pictures" is not taken as
// relative to the home folder.
TEST(UserPlaces, PicturesDirIsQuotedAndStartsWithHomeOrASlash)
{
    struct Case {
        const char* text;
        const char* folder;
    } cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/u/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/my \\\"photos\\\"/\"\n", "/srv/my \"photos\""},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},   // the home folder itself: none
        {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},   // neither absolute nor from $HOME
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},  // not quoted
        {"XDG_PICTURES_DIR=\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XdgPicturesDir(c.text, "/home/u"), c.folder) << c.text;
}
