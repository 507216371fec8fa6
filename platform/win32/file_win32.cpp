/*
 * Opens a file for binary reading from a UTF-8 path.
 */
#include "file.h"

#include "utf.h"

namespace fw {

std::FILE* OpenFileForRead(const std::string& utf8Path)
{
    return _wfopen(Widen(utf8Path).c_str(), L"rb");
}

}  // namespace fw
