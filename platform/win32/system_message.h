// The system's own text for an error code.
#pragma once
#include <windows.h>

#include <string>

namespace fw {

// The text the system has for the code (a Win32 error or an HRESULT), in UTF-8 without the
// line break it ends with; empty when it has none.
std::string SystemMessage(DWORD code);

}  // namespace fw
