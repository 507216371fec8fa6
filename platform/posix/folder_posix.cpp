// Folders by POSIX calls, for the tests' stand-in and the Linux program alike: a name that
// starts with a dot counts as hidden there.
#include "folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace fw {

bool IsFolder(const std::string& utf8Path)
{
    struct stat st;
    return stat(utf8Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Links are followed to what they name, as the caller tells loops apart by FileIdentity.
bool ListFolder(const std::string& utf8Path, std::vector<FolderEntry>& entries)
{
    DIR* dir = opendir(utf8Path.c_str());
    if (!dir)
        return false;
    while (const dirent* d = readdir(dir)) {
        const std::string name = d->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        const bool known = fstatat(dirfd(dir), d->d_name, &st, 0) == 0;
        FolderEntry entry;
        entry.name = name;
        entry.isFolder = known && S_ISDIR(st.st_mode);
        entry.isFile = known && S_ISREG(st.st_mode);
        entry.hidden = name[0] == '.';
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    return true;
}

std::string FileIdentity(const std::string& utf8Path)
{
    struct stat st;
    if (stat(utf8Path.c_str(), &st) != 0)
        return "";
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

}  // namespace fw
