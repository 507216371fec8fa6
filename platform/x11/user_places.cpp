#include "user_places.h"

#include "settings_file.h"

#include <sstream>

namespace fw::x11 {

namespace {

// The rest of the last line that starts with the key; empty when none does.
std::string LastValueOf(const std::string& text, const std::string& key)
{
    std::istringstream lines(text);
    std::string line, value;
    while (std::getline(lines, line)) {
        line = Trimmed(line);
        if (line.compare(0, key.size(), key) == 0)
            value = Trimmed(line.substr(key.size()));
    }
    return value;
}

}  // namespace

std::string WithHome(const std::string& path, const std::string& shorthand,
                     const std::string& home)
{
    if (path == shorthand || path.compare(0, shorthand.size() + 1, shorthand + "/") == 0)
        return home + path.substr(shorthand.size());
    return path;
}

std::string ImageDirectory(const std::string& xscreensaverText, const std::string& home)
{
    return WithHome(LastValueOf(xscreensaverText, "imageDirectory:"), "~", home);
}

// The value is quoted, a backslash taking the next letter as it is; it is absolute or starts
// with $HOME.
std::string XdgPicturesDir(const std::string& userDirsText, const std::string& home)
{
    const std::string quoted = LastValueOf(userDirsText, "XDG_PICTURES_DIR=");
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return "";
    std::string path;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 2 < quoted.size())
            ++i;
        path += quoted[i];
    }
    path = WithHome(path, "$HOME", home);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path.empty() || path[0] != '/' || path == home ? "" : path;
}

}  // namespace fw::x11
