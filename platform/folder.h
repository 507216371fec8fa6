// Folders of the file system, by full paths that may hold any characters (UTF-8).
#pragma once
#include <string>
#include <vector>

namespace fw {

struct FolderEntry {
    std::string name;
    bool isFolder = false;   // a link to a folder counts as one
    bool isFile = false;     // a regular file, or a link to one: not a FIFO, a device, a socket
    bool hidden = false;     // hidden, or the system's own
};

// Whether the path names a folder that exists.
bool IsFolder(const std::string& utf8Path);
// The entries of a folder, without "." and ".."; false when it cannot be opened.
bool ListFolder(const std::string& utf8Path, std::vector<FolderEntry>& entries);
// What two paths to the same file or folder share, links followed; empty when it cannot be
// told.
std::string FileIdentity(const std::string& utf8Path);

// Whether the character parts a path's names from one another, and the one put between them.
bool IsPathSeparator(char c);
char PathSeparator();
// The folder a path lies in, as written in it ("C:\a" for "C:\a\b.gif", "C:\" for "C:\b.gif");
// empty when the path names none.
std::string ParentFolder(const std::string& utf8Path);
// The path of a name in a folder.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace fw
