// The user's picture folders as the desktop's own files name them.
#pragma once
#include <string>

namespace fw::x11 {

// The path with the shorthand ("~", "$HOME") that starts it, alone or before a slash, replaced
// by the home folder.
std::string WithHome(const std::string& path, const std::string& shorthand,
                     const std::string& home);

// XScreenSaver's picture folder from the text of ~/.xscreensaver (its "imageDirectory:" line),
// a leading ~ filled in; empty when the file names none.
std::string ImageDirectory(const std::string& xscreensaverText, const std::string& home);

// XDG_PICTURES_DIR from the text of user-dirs.dirs, $HOME filled in; empty when the file does
// not set it, or sets it to the home folder itself, which the XDG rules take as no folder.
std::string XdgPicturesDir(const std::string& userDirsText, const std::string& home);

}  // namespace fw::x11
