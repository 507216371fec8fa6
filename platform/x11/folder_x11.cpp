#include "folder.h"

#include <sys/stat.h>

namespace fw {

bool IsFolder(const std::string& utf8Path)
{
    struct stat st;
    return stat(utf8Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A backslash is a letter of a name here.
bool IsPathSeparator(char c)
{
    return c == '/';
}

}  // namespace fw
