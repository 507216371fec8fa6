#pragma once
#include "sys.h"
#include <string>

namespace fw {

// Shows a modal message box with an OK button (UTF-8 text).
int MessageBox(const std::string& text);

}  // namespace fw
