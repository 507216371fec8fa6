/*
 * Shows the system's file-open dialog and returns the chosen path in UTF-8. Cancelling, a failure
 * and an absent dialog function all give no value.
 */
#include "file_dialog.h"
#include "system_dll.h"
#include "utf.h"

#include <vector>

namespace fw {

namespace {

// The system wants the parts ended by zeros instead of '|'.
std::wstring SystemFilter(const std::string& filter)
{
    // "A|*.a" becomes "A", zero, "*.a", zero; with the zero that c_str() adds, the list ends in
    // the required two.
    std::wstring out = Widen(filter);
    for (wchar_t& c : out)
        if (c == L'|')
            c = L'\0';
    return out + L'\0';
}

// The system's default extension has no wildcard or period in front.
std::wstring BareExtension(const std::string& ext)
{
    // Cuts after the last '*' or '.': "*.gif" gives "gif", "gif" stays whole, and "*.*" gives an
    // empty string, passed on as null.
    size_t start = ext.find_last_of("*.");
    return Widen(start == std::string::npos ? ext : ext.substr(start + 1));
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(HWND owner, const FileOpenRequest& request)
{
    std::wstring filter = SystemFilter(request.filter);
    std::wstring defExt = BareExtension(request.defaultExt);
    std::vector<wchar_t> name(32768, L'\0');
    std::wstring initial = Widen(request.initialName);
    const std::wstring folder = Widen(request.initialFolder);
    // The strict comparison leaves room for a terminating zero; a longer name is left out, not
    // cut.
    if (initial.size() < name.size())
        initial.copy(name.data(), initial.size());

    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = (DWORD)request.filterIndex;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = (DWORD)name.size();
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();
    ofn.Flags = request.fileMustExist ? OFN_FILEMUSTEXIST : 0;
    auto* open = SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    if (!open || !open(&ofn))
        return std::nullopt;
    return Narrow(name.data());
}

}  // namespace fw
