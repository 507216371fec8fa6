/*
 * Answers questions about folders through the wide Win32 file calls: paths arrive in UTF-8 and are
 * widened for each call, and the names found are narrowed again. A listing takes its flags
 * straight from the search results and opens no entry, while an identity needs a handle to the
 * file itself. Nothing is kept from one call to the next.
 */
#include "folder.h"

#include "utf.h"

#include <windows.h>

namespace fw {

bool IsFolder(const std::string& utf8Path)
{
    const DWORD attributes = GetFileAttributesW(Widen(utf8Path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Appends to entries, leaving what the caller already had in it.
bool ListFolder(const std::string& utf8Path, std::vector<FolderEntry>& entries)
{
    const std::wstring pattern = Widen(JoinPath(utf8Path, "*"));
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                   nullptr, FIND_FIRST_EX_LARGE_FETCH);
    // The root of a drive has no "." or ".." entries, so an empty one matches nothing; other
    // errors mean the folder could not be searched.
    if (find == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;   // opened, and empty
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        FolderEntry entry;
        entry.name = Narrow(name);
        entry.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entry.isFile =
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
        entry.hidden =
            (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        entries.push_back(std::move(entry));
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return true;
}

// The volume and the file's index on it, which a junction or a link leads to as well.
std::string FileIdentity(const std::string& utf8Path)
{
    // Asking for no access rights is enough to read the identity, and the backup flag is what lets
    // CreateFileW open a folder.
    HANDLE handle = CreateFileW(Widen(utf8Path).c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return "";
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known)
        return "";
    return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(info.nFileIndexHigh) +
           ":" + std::to_string(info.nFileIndexLow);
}

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

char PathSeparator()
{
    return '\\';
}

}  // namespace fw
