// XScreenSaver's list of display modes: the "programs" resource of ~/.xscreensaver, one entry
// a "\n" in a value that goes on over the next line after a backslash at a line's end. An entry
// is "[-] [visual:] ["Name"] command"; a leading "-" leaves it out of the random choice.
#pragma once
#include <optional>
#include <string>

namespace fw::x11 {

// Whether an entry of the list, left out of the random choice or not, runs the program of that
// file name.
bool ListsProgram(const std::string& file, const std::string& program);
// The file with the command added as the last entry of its list, every other line as it was
// (so that the entry the user selected keeps its number); with a list of its own when the file
// has none.
std::string WithProgramAdded(const std::string& file, const std::string& command);
// A ~/.xscreensaver holding XScreenSaver's own list, taken from its app-defaults file; nothing
// when that holds none.
std::optional<std::string> ListFromDefaults(const std::string& appDefaults);

}  // namespace fw::x11
