// The command that lists the program in XScreenSaver's settings.
#pragma once
#include <string>

namespace fw::x11 {

// Adds the command to the user's ~/.xscreensaver unless the program is listed there, making the
// file from XScreenSaver's defaults when there is none; says what it did on standard output, or
// why it could not on standard error. The exit status.
int AddToUserList(const std::string& program, const std::string& command);

}  // namespace fw::x11
