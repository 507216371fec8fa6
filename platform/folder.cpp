/*
 * Splits and joins paths purely as text, without asking whether they exist.
 */
#include "folder.h"

namespace fw {

// A root ("\", "C:\" or "/") keeps its separator.
std::string ParentFolder(const std::string& utf8Path)
{
    size_t slash = utf8Path.size();
    while (slash > 0 && !IsPathSeparator(utf8Path[slash - 1]))
        --slash;
    if (slash == 0)
        return "";
    --slash;
    // "C:\b.gif" gives slash 2, so three characters stay; "C:\a\b.gif" gives 4 and loses its
    // separator.
    const bool root = slash == 0 || (slash == 2 && utf8Path[1] == ':');
    return utf8Path.substr(0, root ? slash + 1 : slash);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || IsPathSeparator(folder.back()))
        return folder + name;
    return folder + PathSeparator() + name;
}

}  // namespace fw
