// Paths parted as on Windows, whose paths the tests use.
#include "folder.h"

namespace fw {

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

char PathSeparator()
{
    return '/';
}

}  // namespace fw
