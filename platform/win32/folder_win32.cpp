#include "folder.h"

#include "utf.h"

#include <windows.h>

namespace fw {

bool IsFolder(const std::string& utf8Path)
{
    const DWORD attributes = GetFileAttributesW(Widen(utf8Path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

}  // namespace fw
