// The file-open dialog in folder mode; where the system has none, the older folder browser.
// Both need the component library and the shell, loaded at the first use: the show never does.
#include "folder_dialog.h"

#include "com.h"
#include "system_dll.h"
#include "utf.h"

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace fw {

namespace {

// kNothing ends the choice without a folder; kNoPicker lets ChooseFolder try the older browser.
enum class Picked { kFolder, kNothing, kNoPicker };

// Each pointer may be null and is tested before use, so one absent function rules out only what
// depends on it.
struct Shell {
    decltype(SHCreateItemFromParsingName)* itemFromPath =
        SystemFunction<decltype(SHCreateItemFromParsingName)>(L"shell32.dll",
                                                              "SHCreateItemFromParsingName");
    decltype(SHBrowseForFolderW)* browse =
        SystemFunction<decltype(SHBrowseForFolderW)>(L"shell32.dll", "SHBrowseForFolderW");
    decltype(SHGetPathFromIDListW)* pathFromList =
        SystemFunction<decltype(SHGetPathFromIDListW)>(L"shell32.dll", "SHGetPathFromIDListW");
};

// Sets chosen only when it returns kFolder. The holders release their interfaces on return, which
// is before ChooseFolder shuts the component library down.
Picked PickWithFileDialog(const Ole& ole, const Shell& shell, HWND owner,
                          const std::wstring& initial, std::wstring& chosen)
{
    Com<IFileOpenDialog> dialog;
    FILEOPENDIALOGOPTIONS options = 0;
    // Adds to the dialog's own options instead of replacing them. Restricting the choice to the
    // file system is what lets the result be asked for as a path below.
    if (FAILED(ole.createInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IFileOpenDialog, (void**)dialog.Out())) ||
        FAILED(dialog->GetOptions(&options)) ||
        FAILED(dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM |
                                  FOS_PATHMUSTEXIST)))
        return Picked::kNoPicker;
    Com<IShellItem> start;
    // The starting folder is optional: if it cannot be turned into an item, the dialog opens
    // wherever it would by itself.
    if (!initial.empty() && shell.itemFromPath &&
        SUCCEEDED(shell.itemFromPath(initial.c_str(), nullptr, IID_IShellItem,
                                     (void**)start.Out())))
        dialog->SetFolder(start.Get());
    const HRESULT shown = dialog->Show(owner);
    // Cancelling is an answer, so it must not lead to a second picker; any other failure to show
    // does.
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return Picked::kNothing;
    if (FAILED(shown))
        return Picked::kNoPicker;
    Com<IShellItem> result;
    PWSTR path = nullptr;
    // The user has already chosen by now, so a failure here ends the choice instead of asking
    // again.
    if (FAILED(dialog->GetResult(result.Out())) ||
        FAILED(result->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return Picked::kNothing;
    chosen = path;
    // The path was allocated by the component library and must go back to its allocator, after the
    // copy is made.
    ole.taskMemFree(path);
    return Picked::kFolder;
}

// The browser selects its starting folder once its tree is there.
int CALLBACK SelectAtStart(HWND hwnd, UINT msg, LPARAM, LPARAM folder)
{
    // TRUE says that the last argument is a path, not an item list.
    if (msg == BFFM_INITIALIZED && folder)
        SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, folder);
    return 0;
}

Picked PickWithBrowser(const Ole& ole, const Shell& shell, HWND owner, const std::wstring& initial,
                       std::wstring& chosen)
{
    if (!shell.browse || !shell.pathFromList)
        return Picked::kNoPicker;
    BROWSEINFOW info = {};
    info.hwndOwner = owner;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = SelectAtStart;
    // The callback gets this pointer; initial outlives the browser, which returns only when it is
    // closed.
    info.lParam = initial.empty() ? 0 : (LPARAM)initial.c_str();
    PIDLIST_ABSOLUTE list = shell.browse(&info);
    if (!list)
        return Picked::kNothing;
    wchar_t path[MAX_PATH] = {};   // the most this function gives
    // The list is the caller's to free, so it is released before the result is tested.
    const bool found = shell.pathFromList(list, path);
    ole.taskMemFree(list);
    if (!found)
        return Picked::kNothing;
    chosen = path;
    return Picked::kFolder;
}

}  // namespace

// Cancelling, a failure and an absent component library all give no value.
std::optional<std::string> ChooseFolder(HWND owner, const std::string& initialFolder)
{
    Ole ole;
    if (!ole.Found())
        return std::nullopt;
    // Both pickers need a single-threaded apartment; one started otherwise is used as it is.
    const bool started =
        SUCCEEDED(ole.initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    const Shell shell;
    const std::wstring initial = Widen(initialFolder);
    std::wstring chosen;
    Picked picked = PickWithFileDialog(ole, shell, owner, initial, chosen);
    if (picked == Picked::kNoPicker)
        picked = PickWithBrowser(ole, shell, owner, initial, chosen);
    if (started)
        ole.uninitialize();
    if (picked != Picked::kFolder)
        return std::nullopt;
    return Narrow(chosen);
}

}  // namespace fw
