// The system's dialog for choosing a folder.
#pragma once
#include "sys.h"
#include <optional>
#include <string>

namespace fw {

// The full path of the folder chosen (UTF-8), the picker opened at initialFolder (the system's
// choice when empty); nothing when the user cancelled or the system has no picker.
std::optional<std::string> ChooseFolder(HWND owner, const std::string& initialFolder);

}  // namespace fw
