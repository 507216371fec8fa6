/*
 * Keeps settings in the registry as REG_DWORD and REG_SZ values. Each read or write walks the key
 * path from HKEY_CURRENT_USER level by level, works on the last key and closes it before
 * returning. Reads give nullopt for a missing key, a missing value and a value of another type
 * alike, while writes pass on the system's message. Text is UTF-8 outside and wide inside the
 * registry.
 */
#include "profile.h"

#include "backend_sys.h"
#include "system_message.h"
#include "utf.h"

namespace fw {

namespace {

// Opens HKEY_CURRENT_USER\path[0]\path[1]...; with write access it creates what is missing.
// Null on failure, with the system's error code in rc.
HKEY OpenPath(const KeyPath& path, KeyAccess access, LONG& rc)
{
    HKEY key = HKEY_CURRENT_USER;
    for (const std::string& part : path) {
        HKEY sub = nullptr;
        rc = access == KeyAccess::kReadOnly
                      ? RegOpenKeyExW(key, Widen(part).c_str(), 0, KEY_READ, &sub)
                      : RegCreateKeyExW(key, Widen(part).c_str(), 0, nullptr,
                                        REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                                        &sub, nullptr);
        // The parent is no longer needed whether or not the child opened, so at most one opened
        // key is held between levels. The predefined root was not opened here and is left alone.
        if (key != HKEY_CURRENT_USER)
            RegCloseKey(key);
        if (rc != ERROR_SUCCESS)
            return nullptr;
        key = sub;
    }
    return key;
}

HKEY OpenPath(const KeyPath& path, KeyAccess access)
{
    LONG rc = ERROR_SUCCESS;
    return OpenPath(path, access, rc);
}

// Sets one value under the path; false, with the system's words in error, when it cannot.
bool SetValue(const KeyPath& path, const std::string& name, DWORD type, const void* data,
              DWORD size, std::string& error)
{
    // A null key comes with the failing code in rc, so the one test at the end covers both a
    // failed open and a failed write.
    LONG rc = ERROR_SUCCESS;
    HKEY key = OpenPath(path, KeyAccess::kReadWrite, rc);
    if (key) {
        rc = RegSetValueExW(key, Widen(name).c_str(), 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }
    if (rc != ERROR_SUCCESS)
        error = SystemMessage((DWORD)rc);
    return rc == ERROR_SUCCESS;
}

}  // namespace

std::optional<int> ProfileReadInt(const KeyPath& path, const std::string& name, KeyAccess access)
{
    HKEY key = OpenPath(path, access);
    if (!key)
        return std::nullopt;
    DWORD type = 0, value = 0, size = sizeof value;
    LONG rc = RegQueryValueExW(key, Widen(name).c_str(), nullptr, &type,
                               reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // A string or a binary value under this name counts as absent, even one that happens to be
    // four bytes long.
    if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return std::nullopt;
    // Negative numbers survive the trip: -1 is stored as 0xFFFFFFFF and is cast back to -1.
    return (int)value;
}

std::optional<std::string> ProfileReadString(const KeyPath& path, const std::string& name,
                                             KeyAccess access)
{
    HKEY key = OpenPath(path, access);
    if (!key)
        return std::nullopt;
    std::wstring wideName = Widen(name);
    DWORD type = 0, size = 0;
    // Without a buffer the call gives just the type and the size in bytes.
    LONG rc = RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size);
    std::wstring value;
    if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // One character to spare also covers an odd byte count: 7 bytes give 3 + 1 characters,
        // which hold 8.
        value.resize(size / sizeof(wchar_t) + 1);
        DWORD got = (DWORD)(value.size() * sizeof(wchar_t));
        rc = RegQueryValueExW(key, wideName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(value.data()), &got);
        // The stored string need not carry its terminating zero.
        value.resize(got / sizeof(wchar_t));
        // "abc" stored with its zero is 8 bytes, so 4 characters arrive and 3 are left.
        while (!value.empty() && value.back() == L'\0')
            value.pop_back();
    }
    RegCloseKey(key);
    // The second query sets the type anew, so it is tested again; this also turns away values that
    // were not strings to begin with.
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    return Narrow(value);
}

bool ProfileWriteInt(const KeyPath& path, const std::string& name, int value, std::string& error)
{
    const DWORD dword = (DWORD)value;
    return SetValue(path, name, REG_DWORD, &dword, sizeof dword, error);
}

bool ProfileWriteString(const KeyPath& path, const std::string& name, const std::string& value,
                        std::string& error)
{
    const std::wstring wide = Widen(value);
    // The size is in bytes and includes the terminating zero: "ab" is written as 6.
    return SetValue(path, name, REG_SZ, wide.c_str(), (DWORD)((wide.size() + 1) * sizeof(wchar_t)),
                    error);
}

}  // namespace fw
