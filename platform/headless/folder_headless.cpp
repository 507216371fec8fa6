// The real file system; paths are parted as on Windows, whose paths the tests use.
#include "folder.h"

#include <sys/stat.h>

namespace fw {

bool IsFolder(const std::string& utf8Path)
{
    struct stat st;
    return stat(utf8Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

}  // namespace fw
