// "read-only-key": lets everyone read a key below HKEY_CURRENT_USER but change none of its values
// or subkeys, as an administrator's setting would. "writable-key" gives everyone full access
// again, so that the next test can delete the key.
#include "driver.h"

#include <sddl.h>

namespace {

LONG SetKeyAccess(const std::wstring& path, const wchar_t* sddl)
{
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, WRITE_DAC, &key);
    if (rc != ERROR_SUCCESS)
        return rc;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd, nullptr))
        rc = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, sd);
    else
        rc = ERROR_INVALID_DATA;
    LocalFree(sd);
    RegCloseKey(key);
    return rc;
}

LONG OpenForWriting(const std::wstring& path)
{
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &key);
    if (key)
        RegCloseKey(key);
    return rc;
}

int ReadOnlyKey(const Args& args)
{
    if (args.empty())
        return 2;
    // A protected list: read the key and change this list, for everyone; nothing else.
    LONG rc = SetKeyAccess(args[0], L"D:P(A;;KRWD;;;WD)");
    LONG write = OpenForWriting(args[0]);
    Say("read-only rc=%ld write-open=%ld", rc, write);
    return rc == ERROR_SUCCESS && write == ERROR_ACCESS_DENIED ? 0 : 1;
}

int WritableKey(const Args& args)
{
    if (args.empty())
        return 2;
    LONG rc = SetKeyAccess(args[0], L"D:P(A;;KA;;;WD)");
    return rc == ERROR_SUCCESS && OpenForWriting(args[0]) == ERROR_SUCCESS ? 0 : 1;
}

DriverCommand readOnlyKey(L"read-only-key", L"KEY_BELOW_HKCU", ReadOnlyKey);
DriverCommand writableKey(L"writable-key", L"KEY_BELOW_HKCU", WritableKey);

}  // namespace
