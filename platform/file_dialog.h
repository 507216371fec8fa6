// The system's dialog for choosing a file to open.
#pragma once
#include "sys.h"
#include <optional>
#include <string>

namespace fw {

struct FileOpenRequest {
    // Pairs of description and pattern, each part ended by '|', the list by a second '|'.
    std::string filter;
    std::string initialName;
    // Added to a typed name that has no extension.
    std::string defaultExt;
    bool fileMustExist = false;
};

// The full path chosen (UTF-8), or nothing when the user cancelled or the dialog failed.
std::optional<std::string> ChooseFileToOpen(HWND owner, const FileOpenRequest& request);

}  // namespace fw
