// Linux has no dialogs: the configuration is the settings file, the command line and the screen
// saver daemon's settings panel. A dialog cannot be shown, and nothing reaches its items.
#include "dialog.h"
#include "file_dialog.h"

#include <cstdio>

namespace fw {

int Dialog::DoModal()
{
    return -1;
}

void Dialog::EndDialog(int)
{
}

bool Dialog::HasItem(int) const
{
    return false;
}

std::string Dialog::GetItemText(int) const
{
    return {};
}

void Dialog::SetItemText(int, const std::string&) {}
int Dialog::GetCheck(int) const { return 0; }
void Dialog::SetCheck(int, int) {}
void Dialog::FocusItem(int) {}
void Dialog::TrackbarSetRangeMin(int, int) {}
void Dialog::TrackbarSetRangeMax(int, int) {}
void Dialog::TrackbarSetPos(int, int) {}
int Dialog::TrackbarGetPos(int) const { return 0; }
void Dialog::TrackbarSetTicFreq(int, int) {}

void Dialog::ShowMessage(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

std::string LoadText(UINT, const std::string& fallback)
{
    return fallback;
}

std::optional<std::string> ChooseFileToOpen(HWND, const FileOpenRequest&)
{
    return std::nullopt;
}

std::optional<std::string> ChooseFolder(HWND, const std::string&)
{
    return std::nullopt;
}

}  // namespace fw
