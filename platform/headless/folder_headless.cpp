// The real file system; paths are parted as on Windows, whose paths the tests use, and a name
// that starts with a dot counts as hidden.
#include "folder.h"

#include <dirent.h>
#include <sys/stat.h>

namespace fw {

bool IsFolder(const std::string& utf8Path)
{
    struct stat st;
    return stat(utf8Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ListFolder(const std::string& utf8Path, std::vector<FolderEntry>& entries)
{
    DIR* dir = opendir(utf8Path.c_str());
    if (!dir)
        return false;
    while (const dirent* d = readdir(dir)) {
        const std::string name = d->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry entry;
        entry.name = name;
        entry.isFolder = IsFolder(JoinPath(utf8Path, name));
        entry.hidden = name[0] == '.';
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    return true;
}

std::string FolderIdentity(const std::string& utf8Path)
{
    struct stat st;
    if (stat(utf8Path.c_str(), &st) != 0)
        return "";
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

char PathSeparator()
{
    return '/';
}

}  // namespace fw
