// Folders of the file system, by full paths that may hold any characters (UTF-8).
#pragma once
#include <string>

namespace fw {

// Whether the path names a folder that exists.
bool IsFolder(const std::string& utf8Path);
// Whether the character parts a path's names from one another.
bool IsPathSeparator(char c);
// The folder a path lies in, as written in it ("C:\a" for "C:\a\b.gif", "C:\" for "C:\b.gif");
// empty when the path names none.
std::string ParentFolder(const std::string& utf8Path);

}  // namespace fw
