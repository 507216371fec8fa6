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
    // The entry of the filter shown first, counted from 1.
    int filterIndex = 1;
    // The folder it opens in; the system's choice when empty.
    std::string initialFolder;
    // Added to a typed name that has no extension.
    std::string defaultExt;
    bool fileMustExist = false;
};

// The full path chosen (UTF-8), or nothing when the user cancelled or the dialog failed.
std::optional<std::string> ChooseFileToOpen(HWND owner, const FileOpenRequest& request);

}  // namespace fw
