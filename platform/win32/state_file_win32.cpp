// State files live in the user's local application data, %LOCALAPPDATA%\Vorlix\. A file is
// replaced by writing a temporary one beside it and moving it over the old, so that a run ended
// halfway leaves the old file or the new, whole.
#include "state_file.h"

#include "utf.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fw {

namespace {

// Empty when the system names no such folder.
std::wstring StateFolder()
{
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0)
        return {};
    std::vector<wchar_t> base(size);
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", base.data(), size);
    if (length == 0 || length >= size)
        return {};
    return std::wstring(base.data(), length) + L"\\Vorlix";
}

bool WriteAll(HANDLE file, const std::string& contents)
{
    for (size_t done = 0; done < contents.size();) {
        const DWORD chunk = DWORD(std::min<size_t>(contents.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, contents.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadStateFile(const std::string& name, size_t maxBytes)
{
    const std::wstring folder = StateFolder();
    if (folder.empty())
        return std::nullopt;
    HANDLE file = CreateFileW((folder + L"\\" + Widen(name)).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<std::string> text;
    LARGE_INTEGER size = {};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) &&
        uint64_t(size.QuadPart) <= maxBytes) {
        text.emplace(size_t(size.QuadPart), '\0');
        size_t done = 0;
        DWORD n = 0;
        while (done < text->size() &&
               ReadFile(file, &(*text)[done], DWORD(std::min<size_t>(text->size() - done, 1u << 20)),
                        &n, nullptr) && n > 0)
            done += n;
        if (done < text->size())
            text.reset();
    }
    CloseHandle(file);
    return text;
}

bool WriteStateFile(const std::string& name, const std::string& contents)
{
    const std::wstring folder = StateFolder();
    if (folder.empty())
        return false;
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    const std::wstring path = folder + L"\\" + Widen(name);
    // Another run (the preview beside the full screen) may be writing the same file: each writes
    // a temporary file of its own.
    const std::wstring temporary = path + L".tmp" + std::to_wstring(GetCurrentProcessId());
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool written = WriteAll(file, contents);
    if (!CloseHandle(file) || !written ||
        !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace fw
