// On Linux a backslash is a letter of a name, not a separator.
#include "folder.h"

namespace fw {

bool IsPathSeparator(char c)
{
    return c == '/';
}

char PathSeparator()
{
    return '/';
}

}  // namespace fw
