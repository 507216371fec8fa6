// The Linux program's command line: which window the show goes into, and settings that replace
// the settings file's.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw::x11 {

struct Launch {
    enum Run {
        kOwnWindow,    // a window of its own, ended by closing it, q or Escape
        kWindow,       // the window given (-window-id, $XSCREENSAVER_WINDOW), for as long as it lives
        kRoot,         // the root window
        kFullScreen,   // over every monitor, ended by input
    } run = kOwnWindow;
    unsigned long window = 0;   // kWindow
    std::string display;        // the X display named; empty for $DISPLAY
    bool help = false;
    bool addToXScreenSaver = false;   // list the program in ~/.xscreensaver instead of a show
    std::string error;          // why the command line is refused; empty when it is not
    std::vector<std::pair<std::string, std::string>> settings;   // value name, value
};

// args[0] is the program. The daemon's window, when given, is used unless the command line
// names a window of its own or the full screen.
Launch ParseOptions(const std::vector<std::string>& args, const char* xscreensaverWindow);

// A window id in decimal or in hexadecimal after 0x, as X programs print them.
std::optional<unsigned long> ParseWindowId(const std::string& text);

// What --help prints.
std::string UsageText(const std::string& program);

// One line for each line of the settings file that names no value of the program's, or gives a
// number that cannot be read: "PATH:LINE: what is wrong".
std::vector<std::string> SettingsFileProblems(const std::string& text, const std::string& path);

}  // namespace fw::x11
